#pragma once

#include <QDialog>

class QTextEdit;

// A modal message box with the stop icon and a single OK button. Its text wraps anywhere, so
// even one unbroken word of thousands of characters fits the screen; beyond half the screen's
// height it scrolls.
class ErrorMessageBox : public QDialog {
public:
    ErrorMessageBox(const QString& caption, const QString& text);

    QString Text() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitText();

    QTextEdit* text_;
};

// Shows the box and waits for OK, keeping the program's other windows blocked meanwhile;
// then the window that was active is active again.
void ShowErrorMessage(const QString& caption, const QString& text);
