#pragma once

class QString;
class QWidget;

// Tells screen readers of a line new in a list, politely and without moving their focus: on
// Qt 6.8 and later by an announcement, before that by a notification of no size shown anew
// for each line, which is what Orca 43 speaks.
class LineAnnouncer {
public:
    explicit LineAnnouncer(QWidget& list);

    void Announce(const QString& line);

private:
    // Where screen readers hear the line from.
    QWidget& source_;
};
