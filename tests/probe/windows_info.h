// Describing the windows of another process as JSON.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "json.h"

namespace probe {

std::wstring class_of(HWND hwnd);
std::wstring text_of(HWND hwnd);

// Top-level windows of the process, in Z order (top first).
std::vector<HWND> top_level_windows(DWORD pid);
// Every descendant window, in EnumChildWindows order.
std::vector<HWND> descendants(HWND hwnd);

// One top-level window with its children; message boxes get a summary too.
void write_window(Json& json, HWND hwnd);
void write_handle(Json& json, const char* key, HWND hwnd);

}  // namespace probe
