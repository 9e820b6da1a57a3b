#pragma once

#include "String.h"

#include <exception>

// The root of the failures the application object reports in a message box.
class Exception : public std::exception {
public:
    explicit Exception(String message);

    const String& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    String message_;
    std::string utf8_;
};

// A text that is not a valid integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A window definition that cannot be loaded as stored.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// The silent abort: unwinds out of a handler without any report.
class EAbort : public Exception {
public:
    EAbort();
};
