#pragma once

#include <QString>

class QListWidget;

// The lines of a list box, in the order they were added.
class TStrings {
public:
    explicit TStrings(QListWidget& list);

    void Add(const QString& line);
    int Count() const;
    QString operator[](int index) const;

private:
    QListWidget& list_;
};
