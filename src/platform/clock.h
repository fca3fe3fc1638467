#pragma once
// The present moment, behind one type so that the forms and the wiring are handed a clock
// (tests hand them a fixed one) and only this file's SystemClock reads the real one.

#include <QDateTime>

#include <functional>

namespace linjemon {

using Clock = std::function<QDateTime()>;

// The computer's clock, local time.
Clock SystemClock();

// `clock` when it is set, else the computer's clock.
inline Clock OrSystemClock(const Clock &clock) { return clock ? clock : SystemClock(); }

} // namespace linjemon
