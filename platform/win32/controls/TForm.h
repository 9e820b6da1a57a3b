#pragma once

#include "TControl.h"

#include <functional>
#include <memory>
#include <vector>

// A window built from its stored definition: Load creates the controls in the definition's
// order, fills the form's fields by name, applies the designed font and, for a font of another
// text height, scales the controls; then it binds the events by the names the definition gives.
class TForm : public TObject {
public:
    TForm() = default;
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    HWND Handle() const { return handle_; }

    // Runs when the window has been destroyed, as closing it does.
    TNotifyEvent OnDestroy;

protected:
    // Fills one field with the control of that name if it has the field's class.
    using FieldSetter = std::function<bool(TControl&)>;
    using PublishedFields = std::map<String, FieldSetter>;

    template <typename Control> static FieldSetter Field(Control*& field)
    {
        return [&field](TControl& control) {
            field = dynamic_cast<Control*>(&control);
            return field != nullptr;
        };
    }

    void Load(
        const String& resourceName, const PublishedFields& fields, const PublishedMethods& methods);
    void Load(const ObjectDefinition& definition, const PublishedFields& fields,
        const PublishedMethods& methods);

private:
    static LRESULT CALLBACK windowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void createWindow(const ObjectDefinition& definition);
    void createControls(const ObjectDefinition& definition, const PublishedFields& fields);
    void applyFont(const ObjectDefinition& definition);
    void scaleToTextHeight(int designTextHeight);
    void orderTabStops();
    void focusFirstControl();

    HWND handle_ = nullptr;
    HFONT font_ = nullptr;
    HWND lastFocus_ = nullptr;
    std::vector<std::unique_ptr<TControl>> controls_;
};
