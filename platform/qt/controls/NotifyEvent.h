#pragma once

#include <QObject>

#include <functional>

using TObject = QObject;

// The marker of a platform object's class in a shared declaration: Qt's meta-object, which
// moc expands it to.
#define PLATFORM_OBJECT Q_OBJECT

// An event handler; Sender is the control that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;
