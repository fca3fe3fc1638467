#pragma once
// Runs the built program (LINJEMON_BINARY, set by ctest) as a terminal user without a display
// would: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are taken out of its environment.

#include <QByteArray>
#include <QStringList>

struct ProgramRun {
    int exitCode = -1; // -1 when it did not end normally within 30 s
    QByteArray out;
    QByteArray err;
};

// `env` holds NAME=value pairs set for this run.
ProgramRun RunProgram(const QStringList &args, const QStringList &env = {});
