#pragma once

#include <functional>

// The root of the platform's objects.
class TObject {
public:
    virtual ~TObject() = default;
};

// An event handler; Sender is the control that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Qt's meta-object marker in a window class's declaration has no meaning here.
#define Q_OBJECT
