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

// Qt's meta-object marker in a window class's declaration has no meaning on a backend without
// Qt; this header is the root of the objects of those backends only.
#define Q_OBJECT
