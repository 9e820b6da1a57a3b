#pragma once

#include <QObject>

#include <functional>

// The root of the platform's objects on Qt: Qt's own.
using TObject = QObject;

// An event handler; Sender is the control that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A window class's declaration marks it as a platform object: Qt's meta-object marker, which
// moc expands.
#define PLATFORM_OBJECT Q_OBJECT
