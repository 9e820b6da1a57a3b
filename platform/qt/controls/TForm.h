#pragma once

#include "FormDesign.h"
#include "TControl.h"
#include "TObject.h"

#include <QWidget>

#include <memory>
#include <vector>

// A window built from its definition by the runtime's FormLoader; this class answers what
// touches Qt: the widget, its child widgets, the font and its metrics. The designed size
// includes the frame, which a window manager adds only once the window is shown.
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    // What FormLoader asks of the form (LoadableForm).
    void CreateFormWindow(const FormDesign& design);
    int ScreenPixelsPerInch() const;
    void ApplyFont(const String& name, int pixelHeight);
    int TextHeight() const;
    void ScaleBy(int numerator, int denominator);
    void Adopt(std::unique_ptr<TControl> control);
    void Loaded(const std::vector<TControl*>& inTabOrder);

signals:
    // Every control of the definition is made, and the tab stops are in their order.
    void controlsMade();

protected:
    bool event(QEvent* event) override;

private:
    void resizeUnframed();
    void fitOuterSize();

    QSize designedOuterSize_;
    bool outerSizeFitted_ = false;
};
