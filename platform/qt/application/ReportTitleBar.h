#pragma once

#include <QWidget>

// The title bar a report draws itself where the desktop leaves decorations to the program, as
// Wayland does: Qt's own offers minimise and maximise whatever the window asks. The window's
// title and one button, which closes it; dragging the bar moves the window.
class ReportTitleBar : public QWidget {
    Q_OBJECT

public:
    explicit ReportTitleBar(QWidget& window);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
