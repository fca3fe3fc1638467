/*
 * Supplies the Clock that reads the computer's current local time.
 */
#include "platform/clock.h"

namespace linjemon {

Clock SystemClock()
{
    return [] { return QDateTime::currentDateTime(); };
}

} // namespace linjemon
