#pragma once
// The stand-ins a main window is made with, in one bundle: a test keeps (or derives from) a
// FakeServices and makes its MainWindow with `services()`.

#include "monitor/ui/main_window.h"
#include "support/fake_platform.h"

namespace linjemon {

struct FakeServices {
    FakeWindowSystem windows;
    FakeTrayIcon tray;
    FakeBeeper beeper;
    FakeWavPlayer player;
    FakeMessageBoxes boxes;
    FakeClock clock {QDateTime(QDate(1996, 9, 17), QTime(12, 0))};

    MainWindowServices services()
    {
        MainWindowServices s;
        s.windows = &windows;
        s.tray = &tray;
        s.beeper = &beeper;
        s.wavPlayer = &player;
        s.boxes = &boxes;
        s.clock = clock.clock();
        return s;
    }
};

} // namespace linjemon
