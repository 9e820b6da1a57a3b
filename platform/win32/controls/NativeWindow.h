#pragma once

#include "ProgramIcon.h"

#include <windows.h>

// A top-level window whose messages go to Derived::HandleMessage, which hands on what it does
// not answer to DefWindowProcW. One procedure per Derived: it finds its object from
// WM_NCCREATE on, through the window's user data.
template <typename Derived> class NativeWindow {
public:
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    HWND Handle() const { return handle_; }

protected:
    NativeWindow() = default;
    ~NativeWindow() = default;

    // Registers the class once per process, with the program's icon; false if it cannot be.
    static bool Register(const wchar_t* className, HCURSOR cursor, HBRUSH background)
    {
        WNDCLASSEXW windowClass {};
        windowClass.cbSize = sizeof windowClass;
        if (GetClassInfoExW(GetModuleHandleW(nullptr), className, &windowClass))
            return true;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = cursor;
        windowClass.hbrBackground = background;
        GiveProgramIcon(windowClass);
        windowClass.lpszClassName = className;
        return RegisterClassExW(&windowClass) != 0;
    }

    // Handle() is null if the window cannot be created.
    void Create(const wchar_t* className, const wchar_t* caption, DWORD style, int left, int top,
        int width, int height, HWND owner)
    {
        handle_ = CreateWindowExW(0, className, caption, style, left, top, width, height, owner,
            nullptr, GetModuleHandleW(nullptr), static_cast<Derived*>(this));
    }

    // The messages of the destruction no longer reach an object that is going away.
    void Destroy()
    {
        if (handle_ && IsWindow(handle_)) {
            SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
            DestroyWindow(handle_);
        }
    }

    HWND handle_ = nullptr;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            auto* created
                = static_cast<Derived*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            created->handle_ = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
        }
        auto* self = reinterpret_cast<Derived*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (!self)
            return DefWindowProcW(window, message, wParam, lParam);
        return self->HandleMessage(message, wParam, lParam);
    }
};
