#pragma once

#include "ErrorMessageBox.h"

#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <functional>

// What one failure report showed, read back from its widgets.
struct Report {
    QString caption;
    QString text; // as shown, without its line breaks
    QStringList lines; // as shown
    bool stopIcon = false;
    QStringList buttons;
    bool applicationModal = false;
    bool othersBlocked = false;
    bool mouseGrabbed = true;
    const QWindow* attachedTo = nullptr; // the window it is transient for
    bool fitsScreen = false;
    bool linesFitTheWidth = false; // no line runs out of the box, which never scrolls sideways
    bool allLinesVisible = false; // every line in view without scrolling
    bool scrolls = false; // a scroll bar reaches the lines out of view
    bool leftToRight = false; // every line starts at its left, whatever letters it holds
    // All lines in view if they fit half the screen's height; otherwise that height, scrolling.
    bool heightAsPlanned = false;
};

// Answers the failure reports that open while it lives, the way `answer` says, after noting
// what each one showed.
class ReportAnswerer {
public:
    explicit ReportAnswerer(std::function<void(ErrorMessageBox&)> answer);

    QList<Report> reports;

private:
    QTimer timer_;
};

void pressOk(ErrorMessageBox& box);

// What the report of a count that does not convert shows, without its line breaks.
QString conversionReport(const QString& text);

QString withoutLineBreaks(QString text);
