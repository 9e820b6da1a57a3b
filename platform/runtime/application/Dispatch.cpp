/*
 * Stops exceptions at the edge of an event handler and passes each to one process-wide sink, or to
 * standard error while none is installed.
 */
#include "Dispatch.h"

#include "ApplicationTexts.h"
#include "FailureMessage.h"

#include <cstdio>

namespace {

FailureSink installedSink = nullptr;

void reportOnStandardError(std::exception_ptr failure) noexcept
{
    // Building the text can itself throw, which would terminate the program in a noexcept
    // function.
    try {
        if (const auto message = FailureMessage(failure))
            std::fprintf(stderr, "A failure escaped an event handler: %s\n",
                ToUtf8(ReportedMessage(*message)).c_str());
    } catch (...) {
        std::fputs("A failure escaped an event handler.\n", stderr);
    }
}

} // namespace

void SetFailureSink(FailureSink sink) noexcept { installedSink = sink; }

void Dispatch(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        (installedSink ? installedSink : reportOnStandardError)(std::current_exception());
    }
}
