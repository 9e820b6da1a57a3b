#pragma once

#include "FormDesign.h"
#include "NativeWindow.h"
#include "TControl.h"

#include <memory>
#include <vector>

// A window built from its definition by the runtime's FormLoader; this class answers what
// touches the Windows API: the window, its native controls, the font and its metrics.
class TForm : public TObject, public NativeWindow<TForm> {
public:
    TForm() = default;
    ~TForm() override;

    // The font of the controls, none before ApplyFont.
    HFONT Font() const { return font_; }

    // The window that owns the forms' windows created from then on, so that only it has a
    // taskbar button; minimising a form minimises it.
    static void OwnedBy(HWND owner) { owner_ = owner; }

    // Runs when the window has been destroyed, as closing it does.
    TNotifyEvent OnDestroy;

    // What FormLoader asks of the form (LoadableForm).
    void CreateFormWindow(const FormDesign& design);
    int ScreenPixelsPerInch() const;
    void ApplyFont(const String& name, int pixelHeight);
    int TextHeight() const;
    void ScaleBy(int numerator, int denominator);
    void Adopt(std::unique_ptr<TControl> control) { controls_.push_back(std::move(control)); }
    void Loaded(const std::vector<TControl*>& inTabOrder);

private:
    friend NativeWindow;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void focusFirstControl();
    bool createdInTabOrder(const std::vector<TControl*>& inTabOrder) const;

    static inline HWND owner_ = nullptr;
    HFONT font_ = nullptr;
    HWND lastFocus_ = nullptr;
    int windowColour_ = COLOR_BTNFACE;
    int textColour_ = COLOR_WINDOWTEXT;
    std::vector<std::unique_ptr<TControl>> controls_;
};
