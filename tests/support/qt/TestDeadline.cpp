/*
 * Scales a deadline of 60000 ms by the environment; a missing, unreadable or non-positive scale
 * counts as 1.
 */
#include "TestDeadline.h"

#include <QString>

#include <cmath>

int TestDeadlineMs()
{
    constexpr double deadlineMs = 60000;
    bool valid = false;
    const double scale = qEnvironmentVariable("AUSLOSUNG_TEST_TIME_SCALE").toDouble(&valid);
    return static_cast<int>(std::lround(deadlineMs * (valid && scale > 0 ? scale : 1)));
}
