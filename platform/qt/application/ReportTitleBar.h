#pragma once

#include <QWidget>

// The title bar a report draws itself where the compositor leaves decorations to the program,
// as weston and GNOME do under Wayland: Qt's own offers minimise and maximise whatever the
// window asks. The window's title and one button, which closes it; dragging the bar moves the
// window.
class ReportTitleBar : public QWidget {
    Q_OBJECT

public:
    explicit ReportTitleBar(QWidget& window);

    // Whether a report over that window needs one. Qt asks a Wayland compositor for
    // decorations and draws its own where it gets none, as it did for the window; without a
    // window to go by, the report draws its own.
    static bool NeededOver(const QWidget* window);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
