#pragma once

#include "String.h"

#include <exception>
#include <optional>

// The message a failure carries: an Exception's own, a standard exception's what(), and
// "Unbekannter Fehler" for anything else; nothing for the silent abort.
std::optional<String> FailureMessage(std::exception_ptr failure);
