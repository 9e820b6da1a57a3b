/*
 * Catches whatever a handler throws, since an exception leaving this noexcept function would
 * terminate the program.
 */
#include "Dispatch.h"

#include "TApplication.h"

#include <cstdio>

void Dispatch(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        if (Application)
            Application->HandleException(std::current_exception());
        else
            std::fputs(
                "A failure escaped an event handler before the application existed.\n", stderr);
    }
}
