#include "LiveRegion.h"

#include "WinString.h"

namespace {

// Windows 8 and later; Debian 12's mingw-w64 declares neither, and the program is built for
// Windows 7.
constexpr DWORD eventLiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED
constexpr GUID liveSettingProperty
    = { 0xc12bcd8e, 0x2a8e, 0x4950, { 0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb } };
constexpr LONG polite = 1;

// COM from ole32.dll, loaded on the first draw rather than imported, so that start-up does not
// wait for it; from System32 only, as every DLL the program loads.
struct Com {
    HRESULT(WINAPI* initialize)(void*, DWORD) = nullptr;
    HRESULT(WINAPI* create)(REFCLSID, IUnknown*, DWORD, REFIID, void**) = nullptr;
    void(WINAPI* uninitialize)() = nullptr;
};

template <typename Function> void lookUp(HMODULE library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

const Com* com()
{
    static const Com functions = [] {
        Com found;
        if (HMODULE library = LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            lookUp(library, "CoInitializeEx", found.initialize);
            lookUp(library, "CoCreateInstance", found.create);
            lookUp(library, "CoUninitialize", found.uninitialize);
        }
        return found;
    }();
    return functions.initialize && functions.create && functions.uninitialize ? &functions
                                                                               : nullptr;
}

} // namespace

LiveRegion::LiveRegion(HWND parent)
    : parent_(parent)
{
}

LiveRegion::~LiveRegion()
{
    if (!properties_)
        return;
    properties_->ClearHwndProps(handle_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
        &liveSettingProperty, 1);
    properties_->Release();
    com()->uninitialize();
}

// The window is made with the first line rather than with its parent, so that the first frame
// does not wait for it. The name changes before the event: a hook in the program's own process
// (in context) reads it while the event is raised.
void LiveRegion::Announce(const String& line)
{
    if (!made_) {
        made_ = true;
        handle_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
            0, 0, 0, 0, parent_, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (handle_)
            makePolite();
    }
    if (!handle_)
        return;
    SetWindowTextW(handle_, WideOf(line));
    NotifyWinEvent(eventLiveRegionChanged, handle_, OBJID_CLIENT, CHILDID_SELF);
}

// Where this fails (Windows 7 knows no live setting, Wine answers E_NOTIMPL), the region stays a
// static text whose event screen readers still receive.
void LiveRegion::makePolite()
{
    const Com* functions = com();
    if (!functions || FAILED(functions->initialize(nullptr, COINIT_APARTMENTTHREADED)))
        return;
    IAccPropServices* properties = nullptr;
    VARIANT value {};
    value.vt = VT_I4;
    value.lVal = polite;
    if (SUCCEEDED(functions->create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
            IID_IAccPropServices, reinterpret_cast<void**>(&properties)))
        && SUCCEEDED(properties->SetHwndProp(handle_, static_cast<DWORD>(OBJID_CLIENT),
            CHILDID_SELF, liveSettingProperty, value))) {
        properties_ = properties;
        return;
    }
    if (properties)
        properties->Release();
    functions->uninitialize();
}
