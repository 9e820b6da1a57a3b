#pragma once

#include "FormDefinition.h"
#include "String.h"
#include "TObject.h"

#include <windows.h>

#include <map>

// The form a control is created in.
struct FormWindow {
    HWND handle;
    String name;
};

// A form's event methods by name, for binding the names its definition gives.
using PublishedMethods = std::map<String, TNotifyEvent>;

// A native child window of a form, created from its object in the definition with the
// stored place and size.
class TControl : public TObject {
public:
    TControl(const FormWindow& form, const ObjectDefinition& definition, const wchar_t* windowClass,
        DWORD style, DWORD extendedStyle = 0);
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    HWND Handle() const { return handle_; }
    const String& Name() const { return name_; }
    const String& FormName() const { return formName_; }
    // The place in the keyboard's tab order, or -1 for a control that takes no focus.
    int TabOrder() const { return tabOrder_; }

    // Positions and sizes were designed for another text height: multiply them by
    // numerator / denominator.
    virtual void ChangeScale(int numerator, int denominator);
    // Applies the design values that need the form's font and the bound methods.
    virtual void Loaded(const PublishedMethods& methods);
    // A notification (WM_COMMAND code) the control sent its form.
    virtual void Notify(WORD code);

protected:
    RECT Geometry() const; // in the form's client coordinates

private:
    HWND handle_;
    String formName_;
    String name_;
    int tabOrder_;
};
