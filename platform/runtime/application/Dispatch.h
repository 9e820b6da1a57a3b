#pragma once

#include <exception>
#include <functional>

// Runs an event handler. A toolkit's event loop is not exception-safe, so every handler runs
// through here: whatever it throws stops here and goes to the failure sink.
void Dispatch(const std::function<void()>& handler) noexcept;

// Where Dispatch hands failures: the application object installs its failure report while it
// lives. With none installed, a failure is described on standard error.
using FailureSink = void (*)(std::exception_ptr failure) noexcept;
void SetFailureSink(FailureSink sink) noexcept;
