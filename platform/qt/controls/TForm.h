#pragma once

#include "FormLoader.h"
#include "TControl.h"

#include <QWidget>

// A window built from its definition by the runtime's LoadForm; this class answers what
// touches Qt: the widget, its child widgets, the font and its metrics. The designed size
// includes the frame, which a window manager adds only once the window is shown.
class TForm : public QWidget, public DefinitionForm<TForm, TControl, PublishedMethods> {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    template <typename Form, typename Control, typename Methods>
    friend void LoadForm(
        Form&, const ObjectDefinition&, const ::PublishedFields<Control>&, const Methods&);

    void CreateFormWindow(
        const ObjectDefinition& definition, SystemColour window, SystemColour text);
    TControl& CreateControl(const ObjectDefinition& definition);
    int ScreenPixelsPerInch() const;
    void ApplyFont(const String& name, int pixelHeight);
    int TextHeight() const;
    void ScaleBy(int numerator, int denominator);
    void OrderTabStops(const std::vector<TControl*>& inTabOrder);

    QList<TControl*> controls() const;
    void fitOuterSize();

    QSize designedOuterSize_;
    bool outerSizeFitted_ = false;
};
