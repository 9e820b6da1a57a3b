/*
 * Every write to Caption also fits the label to its new text.
 */
#include "TLabel.h"

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
    , Caption([this] { return text(); },
          [this](const QString& caption) {
              setText(caption);
              AutoSize();
          })
{
    // Shows markup characters literally; Qt would otherwise guess the format from the text.
    setTextFormat(Qt::PlainText);
}

void TLabel::AutoSize() { resize(sizeHint()); }
