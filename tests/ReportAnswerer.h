#pragma once

#include "ErrorMessageBox.h"

#include <QStringList>
#include <QTimer>

#include <functional>

// What one failure report showed.
struct Report {
    QString caption;
    QString text;
    bool stopIcon = false;
    QStringList buttons;
    bool applicationModal = false;
    bool othersBlocked = false;
    bool mouseGrabbed = true;
    bool fitsScreen = false;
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

// The report of a count that does not convert.
QString conversionReport(const QString& text);
