#pragma once

#include "Property.h"

#include <QLineEdit>

// A single-line edit box that takes any characters.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent = nullptr);

    Property<QString> Text;
    Property<bool> Enabled;
};
