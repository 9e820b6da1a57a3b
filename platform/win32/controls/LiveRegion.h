#pragma once

#include "String.h"

#include <windows.h>

#include <oleacc.h>

// A polite live region for screen readers: a static text of no size inside its parent, so that
// nothing on the screen changes, whose MSAA name is the last line announced. On
// EVENT_OBJECT_LIVEREGIONCHANGED screen readers speak that name without moving their focus.
class LiveRegion {
public:
    explicit LiveRegion(HWND parent);
    ~LiveRegion();
    LiveRegion(const LiveRegion&) = delete;
    LiveRegion& operator=(const LiveRegion&) = delete;

    void Announce(const String& line);

private:
    void makePolite();

    HWND parent_;
    HWND handle_ = nullptr;
    bool made_ = false;
    // Held, with COM, while the window carries the live setting (Windows 8 and later).
    IAccPropServices* properties_ = nullptr;
};
