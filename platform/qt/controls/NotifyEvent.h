#pragma once

#include <QObject>

#include <functional>

using TObject = QObject;

// An event handler; Sender is the control that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;
