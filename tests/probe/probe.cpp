// Test probe: run inside the tool's WINEPREFIX by the end-to-end harness, so
// it shares the tool's wineserver and can look at its windows and process.
// Every command prints one JSON document per line on stdout.
//
//   launch <exe> [working-dir]   start the tool; prints {"pid"} at once, {"exit_code"} when it ends
//   windows <pid>                top-level windows of the process with their children
//   wait-window <pid> <class|*> <timeout-ms>
//                                first visible top-level window of that class, or {"found": false}
//   focus <pid>                  foreground, active and focus window of the process's GUI thread
//   cwd <pid>                    the process's current directory
//   resources <pid>              live windows, GDI objects, private bytes, working set,
//                                whether it is a 32-bit (WoW64) process
//   screen                       screen size as GetSystemMetrics reports it
//   activate <hwnd>              bring a top-level window to the foreground

#include <windows.h>
#include <psapi.h>
#include <shellapi.h>

#include <cwchar>
#include <string>
#include <vector>

#include "json.h"
#include "remote.h"
#include "windows_info.h"

using namespace probe;

namespace {

int fail(const std::string& message) {
    Json json;
    json.begin_object().field("error", message).end_object().emit();
    return 2;
}

DWORD to_pid(const std::wstring& s) { return static_cast<DWORD>(std::wcstoul(s.c_str(), nullptr, 10)); }

// Window handles as the other commands print them: decimal numbers.
HWND to_hwnd(const std::wstring& s) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::wcstoull(s.c_str(), nullptr, 10)));
}

int cmd_launch(const std::wstring& exe, const std::wstring& cwd) {
    std::wstring command_line = L"\"" + exe + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(exe.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        cwd.empty() ? nullptr : cwd.c_str(), &si, &pi))
        return fail("CreateProcessW failed: " + std::to_string(GetLastError()));
    Json json;
    json.begin_object().field("pid", static_cast<unsigned long>(pi.dwProcessId)).end_object().emit();
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    json.begin_object().field("exit_code", static_cast<unsigned long>(code)).end_object().emit();
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return 0;
}

int cmd_windows(DWORD pid) {
    Json json;
    json.begin_object().field("pid", static_cast<unsigned long>(pid)).key("windows").begin_array();
    for (HWND hwnd : top_level_windows(pid)) write_window(json, hwnd);
    json.end_array().end_object().emit();
    return 0;
}

int cmd_wait_window(DWORD pid, const std::wstring& cls, DWORD timeout_ms) {
    const ULONGLONG deadline = GetTickCount64() + timeout_ms;
    Json json;
    for (;;) {
        for (HWND hwnd : top_level_windows(pid)) {
            if (IsWindowVisible(hwnd) && (cls == L"*" || class_of(hwnd) == cls)) {
                json.begin_object().field("found", true).key("window");
                write_window(json, hwnd);
                json.end_object().emit();
                return 0;
            }
        }
        if (GetTickCount64() >= deadline) break;
        Sleep(50);
    }
    json.begin_object().field("found", false).end_object().emit();
    return 1;
}

int cmd_focus(DWORD pid) {
    Json json;
    json.begin_object();
    HWND fg = GetForegroundWindow();
    DWORD fg_pid = 0;
    GetWindowThreadProcessId(fg, &fg_pid);
    write_handle(json, "foreground", fg);
    json.field("foreground_class", fg ? class_of(fg) : std::wstring());
    json.field("foreground_pid", static_cast<unsigned long>(fg_pid));
    std::vector<HWND> tops = top_level_windows(pid);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!tops.empty() && GetGUIThreadInfo(GetWindowThreadProcessId(tops.front(), nullptr), &info)) {
        write_handle(json, "active", info.hwndActive);
        write_handle(json, "focus", info.hwndFocus);
        json.field("focus_class", info.hwndFocus ? class_of(info.hwndFocus) : std::wstring());
        HWND focus_parent = info.hwndFocus ? GetAncestor(info.hwndFocus, GA_PARENT) : nullptr;
        json.field("focus_parent_class", focus_parent ? class_of(focus_parent) : std::wstring());
    }
    json.end_object().emit();
    return 0;
}

int cmd_cwd(DWORD pid) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!process) return fail("OpenProcess failed: " + std::to_string(GetLastError()));
    std::string error;
    auto dir = current_directory(process, error);
    CloseHandle(process);
    if (!dir) return fail(error);
    Json json;
    json.begin_object().field("cwd", *dir).end_object().emit();
    return 0;
}

std::uint64_t count_windows(DWORD pid) {
    std::uint64_t n = 0;
    for (HWND top : top_level_windows(pid)) n += 1 + descendants(top).size();
    // Message-only windows are USER objects too but invisible to EnumWindows.
    for (HWND h = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); h;
         h = FindWindowExW(HWND_MESSAGE, h, nullptr, nullptr)) {
        DWORD owner_pid = 0;
        GetWindowThreadProcessId(h, &owner_pid);
        if (owner_pid == pid) n += 1 + descendants(h).size();
    }
    return n;
}

int cmd_resources(DWORD pid) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!process) return fail("OpenProcess failed: " + std::to_string(GetLastError()));
    Json json;
    BOOL wow64 = FALSE;
    IsWow64Process(process, &wow64);
    // A 32-bit process on 64-bit Windows (or Wine) runs under WoW64.
    json.begin_object().field("windows", count_windows(pid)).field("wow64", wow64 != FALSE);
    std::string error;
    if (auto gdi = gdi_objects(process, error)) {
        json.field("gdi_objects", gdi->total).key("gdi_by_type").begin_object();
        for (const auto& [type, n] : gdi->by_type) json.field(type.c_str(), n);
        json.end_object();
    } else {
        json.key("gdi_objects").null().field("gdi_error", error);
    }
    if (auto bytes = private_committed_bytes(process)) json.field("private_bytes", *bytes);
    // Wine 8 reports PrivateUsage, the handle count and GetGuiResources as 0,
    // so of these counters only the working set (the Linux RSS) is given.
    PROCESS_MEMORY_COUNTERS mem{};
    if (GetProcessMemoryInfo(process, &mem, sizeof mem))
        json.field("working_set", static_cast<std::uint64_t>(mem.WorkingSetSize));
    json.end_object().emit();
    CloseHandle(process);
    return 0;
}

// A user brings a covered window back through the taskbar, which Wine's
// virtual desktop does not have.
int cmd_activate(HWND hwnd) {
    if (!IsWindow(hwnd)) return fail("no such window");
    const bool done = SetForegroundWindow(hwnd) != FALSE;
    Json json;
    json.begin_object().field("activated", done);
    write_handle(json, "foreground", GetForegroundWindow());
    json.end_object().emit();
    return 0;
}

int cmd_screen() {
    Json json;
    json.begin_object()
        .field("width", GetSystemMetrics(SM_CXSCREEN))
        .field("height", GetSystemMetrics(SM_CYSCREEN))
        .field("acp", static_cast<unsigned long>(GetACP()))
        .end_object()
        .emit();
    return 0;
}

}  // namespace

int main() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::wstring> args(argv + 1, argv + argc);
    LocalFree(argv);
    if (args.empty()) return fail("usage: probe <command> [args...]");
    const std::wstring& cmd = args[0];
    auto arg = [&](size_t i) { return i < args.size() ? args[i] : std::wstring(); };

    if (cmd == L"launch" && args.size() >= 2) return cmd_launch(args[1], arg(2));
    if (cmd == L"windows" && args.size() == 2) return cmd_windows(to_pid(args[1]));
    if (cmd == L"wait-window" && args.size() == 4)
        return cmd_wait_window(to_pid(args[1]), args[2], static_cast<DWORD>(std::wcstoul(args[3].c_str(), nullptr, 10)));
    if (cmd == L"focus" && args.size() == 2) return cmd_focus(to_pid(args[1]));
    if (cmd == L"cwd" && args.size() == 2) return cmd_cwd(to_pid(args[1]));
    if (cmd == L"resources" && args.size() == 2) return cmd_resources(to_pid(args[1]));
    if (cmd == L"screen") return cmd_screen();
    if (cmd == L"activate" && args.size() == 2) return cmd_activate(to_hwnd(args[1]));
    return fail("unknown command or wrong arguments");
}
