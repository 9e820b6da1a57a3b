#pragma once

#include "NotifyEvent.h"

#include <QWidget>

#include <map>

// A window built from its stored definition. The definition's setupUi creates the controls and
// stores the design values; Loaded then applies them the way the original platform did: the
// designed font and colours, scaling for a font of another text height, the designed place and
// outer size, and the event handlers bound by the names the definition gives.
class TForm : public QWidget {
public:
    explicit TForm(QWidget* parent = nullptr);

protected:
    // The form's event methods by name, for binding what the definition names.
    using PublishedMethods = std::map<QString, TNotifyEvent>;

    void Loaded(const PublishedMethods& methods);

    bool event(QEvent* event) override;

private:
    void applyFont(int pixelsPerInch);
    void applyColours();
    void scaleToTextHeight(int designTextHeight);
    void bindEvents(const PublishedMethods& methods);
    void fitOuterSize();

    QSize designedOuterSize_;
    bool outerSizeFitted_ = false;
};
