/*
 * Both properties read and write the widget's own state and keep no copy.
 */
#include "TEdit.h"

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
    , Text([this] { return text(); }, [this](const QString& value) { setText(value); })
    , Enabled([this] { return isEnabled(); }, [this](const bool& value) { setEnabled(value); })
{
}
