// Listens as a screen reader does, from a process of its own in the program's Wine prefix: a
// WinEvent hook out of context for every event of every process, each event's MSAA name and role
// read in the callback, where a screen reader reads them.
//   EventProbe.exe    prints {"ready":...} once the hook is set, with the Windows version this
//                     prefix reports, then one JSON line per event until it is ended
// A callback runs again inside one that waits for the program's answer, so the lines may come
// out of order: "seq" numbers the events as they arrived.
#include "JsonText.h"

#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

std::string className(HWND window)
{
    wchar_t name[256] = {};
    return json(std::wstring_view(name, static_cast<std::size_t>(GetClassNameW(window, name, 256))));
}

std::string handle(HWND window) { return std::to_string(reinterpret_cast<UINT_PTR>(window)); }

std::string nameAndRole(IAccessible* object, VARIANT item)
{
    std::string out = "{\"name\":";
    BSTR name = nullptr;
    if (object->get_accName(item, &name) == S_OK && name) {
        out += json(std::wstring_view(name, SysStringLen(name)));
        SysFreeString(name);
    } else {
        out += "null";
    }
    VARIANT role;
    VariantInit(&role);
    out += ",\"role\":";
    out += object->get_accRole(item, &role) == S_OK && role.vt == VT_I4
        ? std::to_string(role.lVal)
        : "null";
    VariantClear(&role);
    return out + "}";
}

// The object a client gets for the event: null where there is none.
std::string ofEvent(HWND window, LONG object, LONG child)
{
    IAccessible* found = nullptr;
    VARIANT item;
    VariantInit(&item);
    if (FAILED(AccessibleObjectFromEvent(window, object, child, &found, &item)) || !found)
        return "null";
    const std::string read = nameAndRole(found, item);
    VariantClear(&item);
    found->Release();
    return read;
}

// A window's content, as a screen reader reads a dialog's texts: Wine names no window object.
std::string clientOf(HWND window)
{
    IAccessible* found = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
            IID_IAccessible, reinterpret_cast<void**>(&found)))
        || !found)
        return "null";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const std::string read = nameAndRole(found, self);
    found->Release();
    return read;
}

int arrived = 0;

void CALLBACK onEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
    DWORD /*thread*/, DWORD /*time*/)
{
    std::string line = "{\"seq\":" + std::to_string(arrived++) + ",\"event\":"
        + std::to_string(event) + ",\"hwnd\":" + handle(window) + ",\"object\":"
        + std::to_string(object) + ",\"child\":" + std::to_string(child);
    if (window && IsWindow(window)) {
        HWND top = GetAncestor(window, GA_ROOT);
        RECT place {};
        GetWindowRect(window, &place);
        line += ",\"class\":" + className(window) + ",\"top\":" + handle(top)
            + ",\"topClass\":" + className(top) + ",\"size\":["
            + std::to_string(place.right - place.left) + ","
            + std::to_string(place.bottom - place.top)
            + "],\"visible\":" + (IsWindowVisible(window) ? "true" : "false")
            + ",\"read\":" + ofEvent(window, object, child);
        if (object == OBJID_WINDOW)
            line += ",\"client\":" + clientOf(window);
    }
    std::printf("%s}\n", line.c_str());
    std::fflush(stdout);
}

} // namespace

int wmain()
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (!SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, onEvent, 0, 0, WINEVENT_OUTOFCONTEXT))
        return 1;
    // The version as the system has it: GetVersionExW tells a program without a manifest 6.2.
    using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    const auto getVersion = reinterpret_cast<GetVersion>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    OSVERSIONINFOW version {};
    version.dwOSVersionInfoSize = sizeof version;
    getVersion(&version);
    std::printf("{\"ready\":true,\"version\":\"%lu.%lu.%lu\"}\n", version.dwMajorVersion,
        version.dwMinorVersion, version.dwBuildNumber);
    std::fflush(stdout);
    MSG message {};
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
