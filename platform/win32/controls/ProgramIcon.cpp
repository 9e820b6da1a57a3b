#include "ProgramIcon.h"

namespace {

// Shared: the system loads each size once and keeps it for the life of the process.
HICON programIcon(int widthMetric, int heightMetric)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
        GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric), LR_SHARED));
}

} // namespace

void GiveProgramIcon(WNDCLASSEXW& windowClass)
{
    windowClass.hIcon = programIcon(SM_CXICON, SM_CYICON);
    windowClass.hIconSm = programIcon(SM_CXSMICON, SM_CYSMICON);
}
