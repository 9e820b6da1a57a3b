#include "TForm.h"

#include "ControlClasses.h"
#include "Dispatch.h"
#include "Exceptions.h"
#include "FontContext.h"
#include "Scaled.h"
#include "WinString.h"

#include <algorithm>

namespace {

void expectSystemColour(
    const ObjectDefinition& definition, const String& property, const String& expected)
{
    if (definition.Value(property) != expected)
        throw EReadError(u"Unbekannte Systemfarbe '" + definition.Value(property) + u"'");
}

void registerClass(const String& className)
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    if (GetClassInfoExW(GetModuleHandleW(nullptr), WideOf(className), &windowClass))
        return;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, L"MAINICON");
    windowClass.lpszClassName = WideOf(className);
    if (!RegisterClassExW(&windowClass))
        throw EReadError(className + u": Fensterklasse kann nicht registriert werden");
}

} // namespace

TForm::~TForm()
{
    controls_.clear();
    if (handle_ && IsWindow(handle_)) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
    if (font_)
        DeleteObject(font_);
}

void TForm::Load(
    const String& resourceName, const PublishedFields& fields, const PublishedMethods& methods)
{
    Load(LoadFormDefinition(resourceName), fields, methods);
}

void TForm::Load(const ObjectDefinition& definition, const PublishedFields& fields,
    const PublishedMethods& methods)
{
    expectSystemColour(definition, u"Color", u"clBtnFace");
    expectSystemColour(definition, u"Font.Color", u"clWindowText");
    createWindow(definition);
    createControls(definition, fields);
    applyFont(definition);
    scaleToTextHeight(definition.Integer(u"TextHeight"));
    for (const auto& control : controls_)
        control->Loaded(methods);
    orderTabStops();
}

void TForm::createWindow(const ObjectDefinition& definition)
{
    registerClass(definition.className);
    handle_ = CreateWindowExW(0, WideOf(definition.className), WideOf(definition.Value(u"Caption")),
        WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, definition.Integer(u"Left"),
        definition.Integer(u"Top"), definition.Integer(u"Width"), definition.Integer(u"Height"),
        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!handle_)
        throw EReadError(definition.name + u": das Fenster kann nicht erzeugt werden");
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProcedure));
}

void TForm::createControls(const ObjectDefinition& definition, const PublishedFields& fields)
{
    const FormWindow form { handle_, definition.name };
    for (const ObjectDefinition& child : definition.children) {
        controls_.push_back(CreateControl(form, child));
        const auto field = fields.find(child.name);
        if (field == fields.end())
            throw EReadError(definition.name + u": kein Feld für " + child.name);
        if (!field->second(*controls_.back()))
            throw EReadError(definition.name + u"." + child.name
                + u": Feld hat eine andere Klasse als " + child.className);
    }
    for (const auto& [name, setter] : fields)
        if (std::none_of(definition.children.begin(), definition.children.end(),
                [&name](const ObjectDefinition& child) { return child.name == name; }))
            throw EReadError(definition.name + u"." + name + u" fehlt in der Fensterdefinition");
}

// The definition's font height is in pixels at its own pixels per inch; a screen of another
// resolution scales it.
void TForm::applyFont(const ObjectDefinition& definition)
{
    HDC screen = GetDC(nullptr);
    const int screenPixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    const int height = Scaled(definition.Integer(u"Font.Height"), screenPixelsPerInch,
        definition.Integer(u"PixelsPerInch"));
    font_ = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
        WideOf(definition.Value(u"Font.Name")));
    for (const auto& control : controls_)
        SendMessageW(control->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

// Positions and sizes were designed for a font whose text height is designTextHeight; a font
// of another height scales them, the window's client area with them so nothing is cut off.
void TForm::scaleToTextHeight(int designTextHeight)
{
    const int height = FontContext(handle_, font_).Metrics().tmHeight;
    if (height == designTextHeight)
        return;
    for (const auto& control : controls_)
        control->ChangeScale(height, designTextHeight);
    RECT window {};
    RECT client {};
    GetWindowRect(handle_, &window);
    GetClientRect(handle_, &client);
    const int frameWidth = (window.right - window.left) - client.right;
    const int frameHeight = (window.bottom - window.top) - client.bottom;
    SetWindowPos(handle_, nullptr, 0, 0,
        Scaled(client.right, height, designTextHeight) + frameWidth,
        Scaled(client.bottom, height, designTextHeight) + frameHeight,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The dialog manager tabs through the controls in their z-order.
void TForm::orderTabStops()
{
    std::vector<TControl*> tabbed;
    for (const auto& control : controls_)
        if (control->TabOrder() >= 0)
            tabbed.push_back(control.get());
    std::stable_sort(tabbed.begin(), tabbed.end(),
        [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (const TControl* control : tabbed)
        SetWindowPos(
            control->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// No active control is stored: the first control in tab order that can take the focus.
void TForm::focusFirstControl()
{
    if (lastFocus_ && IsWindow(lastFocus_) && IsWindowEnabled(lastFocus_)) {
        SetFocus(lastFocus_);
        return;
    }
    if (HWND first = GetNextDlgTabItem(handle_, nullptr, FALSE))
        SetFocus(first);
}

LRESULT CALLBACK TForm::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    return form->handle(message, wParam, lParam);
}

LRESULT TForm::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        for (const auto& control : controls_)
            if (control->Handle() == reinterpret_cast<HWND>(lParam))
                control->Notify(HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC: {
        HDC context = reinterpret_cast<HDC>(wParam);
        SetBkColor(context, GetSysColor(COLOR_BTNFACE));
        SetTextColor(context,
            GetSysColor(IsWindowEnabled(reinterpret_cast<HWND>(lParam)) ? COLOR_WINDOWTEXT
                                                                        : COLOR_GRAYTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(handle_, focus))
                lastFocus_ = focus;
        } else if (!HIWORD(wParam)) {
            focusFirstControl();
        }
        return 0;
    case WM_SETFOCUS:
        focusFirstControl();
        return 0;
    case WM_CLOSE:
        DestroyWindow(handle_);
        return 0;
    case WM_DESTROY:
        if (OnDestroy)
            Dispatch([this] { OnDestroy(this); });
        return 0;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}
