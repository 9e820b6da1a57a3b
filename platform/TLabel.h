#pragma once

#include "Property.h"

#include <QLabel>

// A caption that sizes itself to its text and keeps its top-left corner.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent = nullptr);

    Property<QString> Caption;

    void AutoSize();
};
