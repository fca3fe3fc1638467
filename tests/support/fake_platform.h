#pragma once
// Stand-ins for the window system, tray, sound and message boxes, used by the tests of the
// forms: they record what the program asked of them and answer as the test says.

#include "platform/clock.h"
#include "platform/desktop_notifications.h"
#include "desktop/message_boxes.h"
#include "platform/sound.h"
#include "desktop/tray_icon.h"
#include "platform/window_list.h"

#include <QStringList>

namespace linjemon {

class FakeWindowSystem : public WindowSystem {
public:
    QList<WindowEntry> windows;
    int calls = 0;
    void setTitles(const QStringList &titles)
    {
        windows.clear();
        quint32 h = 0x400001;
        for (const QString &t : titles)
            windows.append(WindowEntry {t, TWindowInfo {h++}});
    }
    QList<WindowEntry> topLevelWindows() override
    {
        ++calls;
        return windows;
    }
};

class FakeTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    using TrayIcon::TrayIcon;
    bool available = true;
    bool shown = false;
    QIcon icon;
    int iconChanges = 0;
    QString toolTip;
    QMenu *menu = nullptr;
    QStringList messages; // "title: text"

    bool isAvailable() const override { return available; }
    void setIcon(const QIcon &i) override
    {
        icon = i;
        ++iconChanges;
    }
    void setToolTip(const QString &text) override { toolTip = text; }
    void setContextMenu(QMenu *m) override { menu = m; }
    void show() override { shown = true; }
    void hide() override { shown = false; }
    void showMessage(const QString &title, const QString &text, bool) override
    {
        messages.append(title + QStringLiteral(": ") + text);
    }
};

class FakeBeeper : public Beeper {
public:
    int beeps = 0;
    void beep() override { ++beeps; }
};

// A player whose plays end when the test says so (`endPlay`), or that fails every play.
class FakeWavPlayer : public WavPlayer {
    Q_OBJECT
public:
    using WavPlayer::WavPlayer;
    QString path;
    int plays = 0;
    bool playing = false;
    bool broken = false;

    void setFile(const QString &p) override { path = p; }
    QString file() const override { return path; }
    void play() override
    {
        if (broken) {
            emit failed();
            return;
        }
        ++plays;
        playing = true;
    }
    void stop() override { playing = false; }
    void endPlay()
    {
        playing = false;
        emit finished();
    }
};

class FakeMessageBoxes : public MessageBoxes {
public:
    bool answer = false;
    QStringList asked;      // "caption|text"
    QList<Default> presets; // the default button of each question asked
    QStringList warned;     // "caption|text"
    QStringList informed;   // "caption|text"
    using MessageBoxes::askYesNo;
    bool askYesNo(QWidget *, const QString &caption, const QString &text, Default preset) override
    {
        asked.append(caption + QLatin1Char('|') + text);
        presets.append(preset);
        return answer;
    }
    Answer threeWay = Answer::Cancel; // the answer of a Yes/No/Cancel question
    Answer askYesNoCancel(QWidget *, const QString &caption, const QString &text) override
    {
        asked.append(caption + QLatin1Char('|') + text);
        return threeWay;
    }
    void warn(QWidget *, const QString &caption, const QString &text) override
    {
        warned.append(caption + QLatin1Char('|') + text);
    }
    void inform(QWidget *, const QString &caption, const QString &text) override
    {
        informed.append(caption + QLatin1Char('|') + text);
    }
};

// A clock that stands still until the test moves it.
struct FakeClock {
    QDateTime now;
    Clock clock()
    {
        return [this] { return now; };
    }
};

// The desktop's notification daemon, there or not; what it was sent, as "title: text".
class FakeNotifications : public DesktopNotifications {
public:
    bool daemon = true;
    QStringList sent;
    void notify(const QString &title, const QString &text, bool, std::function<void()> undelivered) override
    {
        if (!daemon) {
            undelivered();
            return;
        }
        sent << title + QStringLiteral(": ") + text;
    }
};

} // namespace linjemon
