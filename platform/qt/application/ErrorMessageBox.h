#pragma once

#include <QDialog>

class QPlainTextEdit;

// A modal message box with the stop icon and a single OK button. Its text wraps anywhere, so
// even one unbroken word of thousands of characters fits the screen; beyond half the screen's
// height it scrolls.
class ErrorMessageBox : public QDialog {
    Q_OBJECT

public:
    ErrorMessageBox(const QString& caption, const QString& text, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showWrapped();

    QString message_;
    QPlainTextEdit* text_;
};

// Shows the box over the active window, or else over the window given, and waits for OK,
// keeping the program's other windows blocked meanwhile; then the window that was active is
// active again.
void ShowErrorMessage(const QString& caption, const QString& text, QWidget* otherwiseOver);
