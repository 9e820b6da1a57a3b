#pragma once

// While it stands, Qt's abort for want of a window system becomes one German line on stderr
// naming what is missing, and exit code 1. Qt's other messages meanwhile are held back, and
// passed on once released: the only line a failed start prints is ours.
class DisplayFailureGuard {
public:
    explicit DisplayFailureGuard(const char* programPath);
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

    void Release();
};
