#pragma once
// The stand-ins a tray is made with, in one bundle: a test keeps (or derives from) a
// FakeServices and makes its tray with `TestTray(dataDir, fakes)`.

#include "gui/tray/tray_controller.h"
#include "support/fake_platform.h"

namespace linjemon {

struct FakeServices {
    FakeWindowSystem windows;
    FakeTrayIcon tray;
    FakeBeeper beeper;
    FakeWavPlayer player;
    FakeMessageBoxes boxes;
    FakeClock clock {QDateTime(QDate(1996, 9, 17), QTime(12, 0))};

    RecordingParts recordingParts()
    {
        RecordingParts p;
        p.windows = &windows;
        p.beeper = &beeper;
        p.wavPlayer = &player;
        p.clock = clock.clock();
        return p;
    }
    TrayParts trayParts() { return TrayParts {&tray, &boxes}; }
};

// The recording service a TestTray observes, made before it.
struct TestRecordingService {
    TestRecordingService(const QString &dataDir, const RecordingParts &parts)
        : service(dataDir, parts)
    {
    }
    RecordingService service;
};

// A tray on its own recording service, put together as the tray program does, on the fakes.
class TestTray : private TestRecordingService, public TrayController {
public:
    TestTray(const QString &dataDir, FakeServices &fakes)
        : TestRecordingService(dataDir, fakes.recordingParts())
        , TrayController(TestRecordingService::service, fakes.trayParts())
    {
    }
};

} // namespace linjemon
