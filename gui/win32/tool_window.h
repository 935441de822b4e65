#pragma once
#include "winapi/handles.h"

namespace gui::win32 {

// The GUI layer's hidden window: owner of modal windows and of windows kept
// out of the taskbar. It is not a program window.
winapi::UniqueWindow CreateToolWindow(HINSTANCE instance);

} // namespace gui::win32
