#pragma once

#include <QAccessible>

// Whenever Qt's accessibility bridge comes on, tells the screen reader what it would otherwise
// miss or mistake about the windows already there. A workaround for two other programs:
// - Orca 48 records the objects of a program that exits as dead, keyed by the address of its
//   own wrapper object; a program started next gets wrappers at the same addresses, and Orca
//   drops their events, the window's activation included, until its cache clear once a minute.
//   A children-changed event from a window makes Orca clear that record, even from a program
//   that is not active; Orca takes it after an activation waiting beside it, so it has to come
//   before the window is active.
// - Qt's bridge (seen with Qt 6.4) asks for the accessibility bus's address asynchronously and
//   drops every event until it is connected; once connected, it does not announce a window
//   that became active meanwhile, nor its focus. A slow reply leaves the window unpresented.
class ScreenReaderCatchUp : public QAccessible::ActivationObserver {
public:
    ScreenReaderCatchUp();
    ~ScreenReaderCatchUp() override;
    ScreenReaderCatchUp(const ScreenReaderCatchUp&) = delete;
    ScreenReaderCatchUp& operator=(const ScreenReaderCatchUp&) = delete;

    void accessibilityActiveChanged(bool active) override;

private:
    bool active_ = false;
};
