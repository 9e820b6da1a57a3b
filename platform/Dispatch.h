#pragma once

#include <functional>

// Runs an event handler. Qt's event loop is not exception-safe, so every handler runs through
// here: whatever it throws stops here and goes to the application object's failure report.
void Dispatch(const std::function<void()>& handler) noexcept;
