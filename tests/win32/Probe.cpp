// Reads what a running program's windows show, from another process in the same Wine prefix,
// and does what an operator's other programs could do:
//   Probe.exe CAPTION             prints the first visible top-level window of that caption,
//                                 its controls, the focused control and the message boxes it
//                                 owns, as one JSON document; "busy" says that the program did
//                                 not answer in time, so that the controls' part is incomplete,
//                                 "idle" that the program has finished starting, and "taskbar"
//                                 the windows that have a taskbar button
//   Probe.exe --report CAPTION    the same of the first visible dialog box of that caption, such
//                                 as a failure report shown before any window
//   Probe.exe --start SHOW PATH   starts the program with that show command (STARTUPINFO)
//   Probe.exe --clipboard FILE    puts the UTF-8 text of the file on the clipboard
//   Probe.exe --restore CAPTION   restores the minimised window of that caption, as its
//                                 taskbar button does
#include "JsonText.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr UINT timeoutMs = 2000;

// Set by the first message that is not answered in time; no message is sent after it, since
// the document is incomplete anyway.
bool busy = false;

LRESULT send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    DWORD_PTR result = 0;
    if (!busy
        && !SendMessageTimeoutW(
            window, message, wParam, lParam, SMTO_ABORTIFHUNG, timeoutMs, &result))
        busy = true;
    return busy ? 0 : static_cast<LRESULT>(result);
}

// The caption the window manager keeps for a top-level window of another process: read without
// a message, so also while the program is busy.
std::wstring caption(HWND top)
{
    wchar_t buffer[512] = {};
    GetWindowTextW(top, buffer, 512);
    return buffer;
}

// WM_GETTEXT, since GetWindowTextW reads no text of another process's edit box.
std::wstring text(HWND window)
{
    const auto length = static_cast<std::size_t>(send(window, WM_GETTEXTLENGTH));
    std::wstring buffer(length + 1, L'\0');
    send(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(wcsnlen(buffer.c_str(), length));
    return buffer;
}

std::wstring className(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::string rect(RECT r)
{
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + ","
        + std::to_string(r.right) + "," + std::to_string(r.bottom) + "]";
}

std::string clientRect(HWND window)
{
    RECT r {};
    GetWindowRect(window, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return rect(r);
}

std::vector<HWND> children(HWND parent)
{
    std::vector<HWND> found;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        found.push_back(child);
    return found;
}

std::string listItems(HWND list)
{
    std::string out = "[";
    const auto count = static_cast<int>(send(list, LB_GETCOUNT));
    for (int i = 0; i < count; ++i) {
        std::wstring item(static_cast<std::size_t>(send(list, LB_GETTEXTLEN, i)) + 1, L'\0');
        send(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()));
        item.resize(wcsnlen(item.c_str(), item.size()));
        out += (i ? "," : "") + json(item);
    }
    return out + "]";
}

// The pixels of a 32 x 32 square, read from the screen or drawn.
std::vector<COLORREF> square(HDC source, int left, int top)
{
    std::vector<COLORREF> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours.push_back(GetPixel(source, left + x, top + y));
    return colours;
}

// An icon handle is the program's own, so what the control shows on the screen is compared with
// the icon drawn here on the same background.
bool showsIcon(HWND control, HICON expected)
{
    RECT place {};
    GetWindowRect(control, &place);
    HDC screen = GetDC(nullptr);
    const std::vector<COLORREF> shown = square(screen, place.left, place.top);
    HDC drawing = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, 32, 32);
    const HGDIOBJ previous = SelectObject(drawing, canvas);
    RECT all { 0, 0, 32, 32 };
    FillRect(drawing, &all, GetSysColorBrush(COLOR_BTNFACE));
    DrawIconEx(drawing, 0, 0, expected, 32, 32, 0, nullptr, DI_NORMAL);
    const bool same = square(drawing, 0, 0) == shown;
    SelectObject(drawing, previous);
    DeleteObject(canvas);
    DeleteDC(drawing);
    ReleaseDC(nullptr, screen);
    return same;
}

std::string control(HWND window)
{
    const std::wstring kind = className(window);
    std::string out = "{\"hwnd\":" + std::to_string(reinterpret_cast<UINT_PTR>(window))
        + ",\"class\":" + json(kind) + ",\"text\":" + json(text(window)) + ",\"rect\":"
        + clientRect(window) + ",\"enabled\":" + (IsWindowEnabled(window) ? "true" : "false")
        + ",\"visible\":" + (IsWindowVisible(window) ? "true" : "false")
        + ",\"style\":" + std::to_string(GetWindowLongW(window, GWL_STYLE));
    if (_wcsicmp(kind.c_str(), L"ListBox") == 0) {
        RECT client {};
        GetClientRect(window, &client);
        out += ",\"items\":" + listItems(window)
            + ",\"itemHeight\":" + std::to_string(send(window, LB_GETITEMHEIGHT))
            + ",\"topIndex\":" + std::to_string(send(window, LB_GETTOPINDEX))
            + ",\"clientHeight\":" + std::to_string(client.bottom);
    }
    if (_wcsicmp(kind.c_str(), L"Static") == 0 && (GetWindowLongW(window, GWL_STYLE) & SS_ICON))
        out += std::string(",\"stopIcon\":")
            + (showsIcon(window, LoadIconW(nullptr, IDI_HAND)) ? "true" : "false");
    return out + "}";
}

std::string controls(HWND parent)
{
    std::string out = "[";
    bool first = true;
    for (HWND child : children(parent)) {
        out += (first ? "" : ",") + control(child);
        first = false;
    }
    return out + "]";
}

std::string owner(HWND top)
{
    HWND owning = GetWindow(top, GW_OWNER);
    return owning
        ? "{\"caption\":" + json(caption(owning)) + ",\"class\":" + json(className(owning)) + "}"
        : "null";
}

std::string window(HWND top)
{
    RECT outer {};
    RECT client {};
    GetWindowRect(top, &outer);
    GetClientRect(top, &client);
    return "{\"hwnd\":" + std::to_string(reinterpret_cast<UINT_PTR>(top))
        + ",\"caption\":" + json(caption(top)) + ",\"class\":" + json(className(top))
        + ",\"rect\":" + rect(outer) + ",\"client\":" + rect(client)
        + ",\"enabled\":" + (IsWindowEnabled(top) ? "true" : "false") + ",\"zoomed\":"
        + (IsZoomed(top) ? "true" : "false") + ",\"iconic\":" + (IsIconic(top) ? "true" : "false")
        + ",\"foreground\":" + (GetForegroundWindow() == top ? "true" : "false")
        + ",\"exStyle\":" + std::to_string(GetWindowLongW(top, GWL_EXSTYLE))
        + ",\"owner\":" + owner(top) + ",\"controls\":" + controls(top) + "}";
}

struct Search {
    std::wstring caption;
    bool dialog = false;
    HWND found = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> owned;
};

BOOL CALLBACK findByCaption(HWND candidate, LPARAM state)
{
    auto& search = *reinterpret_cast<Search*>(state);
    if (IsWindowVisible(candidate) && (className(candidate) == L"#32770") == search.dialog
        && caption(candidate) == search.caption) {
        search.found = candidate;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK findOwned(HWND candidate, LPARAM state)
{
    auto& search = *reinterpret_cast<Search*>(state);
    if (IsWindowVisible(candidate) && GetWindow(candidate, GW_OWNER) == search.owner)
        search.owned.push_back(candidate);
    return TRUE;
}

// Windows gives a taskbar button to each visible top-level window that is unowned and not a
// tool window, or that asks for one.
BOOL CALLBACK findTaskbarButton(HWND candidate, LPARAM buttons)
{
    const LONG exStyle = GetWindowLongW(candidate, GWL_EXSTYLE);
    if (IsWindowVisible(candidate)
        && ((!GetWindow(candidate, GW_OWNER) && !(exStyle & WS_EX_TOOLWINDOW))
            || (exStyle & WS_EX_APPWINDOW)))
        reinterpret_cast<std::vector<HWND>*>(buttons)->push_back(candidate);
    return TRUE;
}

std::string taskbar()
{
    std::vector<HWND> buttons;
    EnumWindows(findTaskbarButton, reinterpret_cast<LPARAM>(&buttons));
    std::string out = "[";
    for (std::size_t i = 0; i < buttons.size(); ++i)
        out += std::string(i ? "," : "") + "{\"caption\":" + json(caption(buttons[i]))
            + ",\"class\":" + json(className(buttons[i]))
            + ",\"iconic\":" + (IsIconic(buttons[i]) ? "true" : "false") + "}";
    return out + "]";
}

std::string focused(HWND top)
{
    GUITHREADINFO info {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(top, nullptr), &info) || !info.hwndFocus)
        return "null";
    return "{\"class\":" + json(className(info.hwndFocus))
        + ",\"text\":" + json(text(info.hwndFocus))
        + ",\"top\":" + json(caption(GetAncestor(info.hwndFocus, GA_ROOT))) + "}";
}

// Whether the program has finished starting: Wine sets the process's idle event at its first
// wait for input.
bool idle(HWND top)
{
    DWORD id = 0;
    GetWindowThreadProcessId(top, &id);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, id);
    if (!process)
        return false;
    const bool started = WaitForInputIdle(process, 0) == 0;
    CloseHandle(process);
    return started;
}

// The clipboard's text, for what the program copied.
std::wstring clipboardText()
{
    std::wstring copied;
    if (!OpenClipboard(nullptr))
        return copied;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            copied = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return copied;
}

} // namespace

int start(int showCommand, const wchar_t* path)
{
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION process {};
    std::wstring commandLine = L"\"" + std::wstring(path) + L"\"";
    if (!CreateProcessW(path, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
            &startup, &process))
        return 1;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

// As a click on a minimised window's taskbar button does.
int restore(const wchar_t* caption)
{
    HWND button = FindWindowW(nullptr, caption);
    if (!button)
        return 1;
    SetForegroundWindow(button);
    return PostMessageW(button, WM_SYSCOMMAND, SC_RESTORE, 0) ? 0 : 1;
}

int putOnClipboard(const wchar_t* file)
{
    FILE* in = _wfopen(file, L"rb");
    if (!in)
        return 1;
    std::string bytes;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        bytes.append(buffer, got);
    std::fclose(in);
    const int length
        = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    HGLOBAL memory
        = GlobalAlloc(GMEM_MOVEABLE, (static_cast<std::size_t>(length) + 1) * sizeof(wchar_t));
    auto* text = static_cast<wchar_t*>(GlobalLock(memory));
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text, length);
    text[length] = L'\0';
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr))
        return 1;
    EmptyClipboard();
    const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    return put ? 0 : 1;
}

int wmain(int argc, wchar_t** argv)
{
    // Places in the screen's own pixels, as the program (which is DPI-aware) has them: otherwise
    // Windows, and Wine 10, show this process a screen scaled down to 96 dpi.
    SetProcessDPIAware();
    if (argc == 4 && std::wstring(argv[1]) == L"--start")
        return start(_wtoi(argv[2]), argv[3]);
    if (argc == 3 && std::wstring(argv[1]) == L"--clipboard")
        return putOnClipboard(argv[2]);
    if (argc == 3 && std::wstring(argv[1]) == L"--restore")
        return restore(argv[2]);
    const bool report = argc == 3 && std::wstring(argv[1]) == L"--report";
    if (argc != 2 && !report) {
        std::fputs("usage: Probe.exe CAPTION | --report CAPTION | --start SHOW PATH | --clipboard "
                   "FILE | --restore CAPTION\n",
            stderr);
        return 2;
    }
    Search search;
    search.caption = argv[argc - 1];
    search.dialog = report;
    EnumWindows(findByCaption, reinterpret_cast<LPARAM>(&search));
    if (!search.found) {
        std::printf("{\"window\":null,\"taskbar\":%s,\"busy\":false}\n", taskbar().c_str());
        return 0;
    }
    search.owner = search.found;
    EnumWindows(findOwned, reinterpret_cast<LPARAM>(&search));
    const std::string shown = window(search.found);
    const std::string focus = focused(search.found);
    std::string boxes = "[";
    for (std::size_t i = 0; i < search.owned.size(); ++i)
        boxes += (i ? "," : "") + window(search.owned[i]);
    std::printf(
        "{\"window\":%s,\"focus\":%s,\"boxes\":%s],\"taskbar\":%s,\"clipboard\":%s,\"idle\":%s,"
        "\"busy\":%s}\n",
        shown.c_str(), focus.c_str(), boxes.c_str(), taskbar().c_str(),
        json(clipboardText()).c_str(), idle(search.found) ? "true" : "false",
        busy ? "true" : "false");
    return 0;
}
