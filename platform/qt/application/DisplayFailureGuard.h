#pragma once

// While it stands, Qt's abort for want of a window system becomes a German line on stderr
// naming what is missing, followed by Qt's own reason without its advice to reinstall, and exit
// code 1. Qt's other messages meanwhile are held back, and passed on once released.
class DisplayFailureGuard {
public:
    explicit DisplayFailureGuard(const char* programPath);
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

    void Release();
};
