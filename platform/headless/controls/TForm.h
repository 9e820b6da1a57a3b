#pragma once

#include "FormDesign.h"
#include "FormLoader.h"
#include "TControl.h"

#include <memory>
#include <vector>

// A window held in memory, built from its definition by the runtime's LoadForm. Its font has
// a fixed metric: a text height of 13 for a character height of 11 pixels, as the design font
// has, and in that proportion for any other.
class TForm : public TObject, public DefinitionForm<TForm, TControl, TNotifyEvent> {
public:
    TForm() = default;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    const String& Caption() const { return caption_; }
    const Bounds& Geometry() const { return geometry_; }
    SystemColour Colour() const { return colour_; }
    SystemColour FontColour() const { return fontColour_; }
    const String& FontName() const { return fontName_; }
    int FontHeight() const { return fontHeight_; }
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    // The controls that take the focus, in the order Tab moves through them.
    const std::vector<TControl*>& TabStops() const { return tabStops_; }

    // Whether the application object has shown the form.
    bool Visible = false;

    // What LoadForm asks of the form (LoadableForm).
    void CreateFormWindow(const FormDesign& design);
    int ScreenPixelsPerInch() const { return 96; }
    void ApplyFont(const String& name, int pixelHeight);
    int TextHeight() const;
    void ScaleBy(int numerator, int denominator);
    void Adopt(std::unique_ptr<TControl> control) { controls_.push_back(std::move(control)); }
    void Loaded(const std::vector<TControl*>& inTabOrder) { tabStops_ = inTabOrder; }

private:
    String caption_;
    Bounds geometry_;
    SystemColour colour_ = SystemColour::BtnFace;
    SystemColour fontColour_ = SystemColour::WindowText;
    String fontName_;
    int fontHeight_ = 11;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::vector<TControl*> tabStops_;
};
