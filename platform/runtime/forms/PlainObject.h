#pragma once

#include <functional>

// The root of the platform's objects on the backends that are not Qt's, where the Qt backend
// has QObject.
class TObject {
public:
    virtual ~TObject() = default;
};

// An event handler; Sender is the control that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A window class's declaration marks it as a platform object; the marker means nothing on
// these backends (Qt's meta-object marker on Qt's).
#define PLATFORM_OBJECT
