#pragma once

#include "FormLoader.h"
#include "NativeWindow.h"
#include "TControl.h"

#include <memory>
#include <vector>

// A window built from its definition by the runtime's LoadForm; this class answers what
// touches the Windows API: the window, its native controls, the font and its metrics.
class TForm : public TObject,
              public DefinitionForm<TForm, TControl, PublishedMethods>,
              public NativeWindow<TForm> {
public:
    TForm() = default;
    ~TForm() override;

    // The window that owns the forms' windows created from then on, so that only it has a
    // taskbar button; minimising a form minimises it.
    static void OwnedBy(HWND owner) { owner_ = owner; }

    // Runs when the window has been destroyed, as closing it does.
    TNotifyEvent OnDestroy;

private:
    template <typename Form, typename Control, typename Methods>
    friend void LoadForm(
        Form&, const ObjectDefinition&, const ::PublishedFields<Control>&, const Methods&);
    friend NativeWindow;

    void CreateFormWindow(
        const ObjectDefinition& definition, SystemColour window, SystemColour text);
    TControl& CreateControl(const ObjectDefinition& definition);
    int ScreenPixelsPerInch() const;
    void ApplyFont(const String& name, int pixelHeight);
    int TextHeight() const;
    void ScaleBy(int numerator, int denominator);
    void OrderTabStops(const std::vector<TControl*>& inTabOrder);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void focusFirstControl();

    static inline HWND owner_ = nullptr;
    HFONT font_ = nullptr;
    HWND lastFocus_ = nullptr;
    int windowColour_ = COLOR_BTNFACE;
    int textColour_ = COLOR_WINDOWTEXT;
    String name_;
    std::vector<std::unique_ptr<TControl>> controls_;
};
