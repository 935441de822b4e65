// Starts two programs in turn, round after round, and compares them: time
// from launch to a visible 611x229 window, peak working set, file size.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Sample {
    double launchToVisibleMs;
    double peakWorkingSetKb;
};

struct FindVisible {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK NoteVisibleWindow(HWND hwnd, LPARAM context) {
    auto* find = reinterpret_cast<FindVisible*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    RECT rect;
    if (owner == find->processId && IsWindowVisible(hwnd) && GetWindowRect(hwnd, &rect) &&
        rect.right - rect.left == 611 && rect.bottom - rect.top == 229) {
        find->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

bool RunOnce(const std::wstring& exe, Sample& sample) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + exe + L"\"";
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    FindVisible find{process.dwProcessId, nullptr};
    LARGE_INTEGER now = start;
    while (!find.found && Seconds(start, now) < 30.0) {
        EnumWindows(NoteVisibleWindow, reinterpret_cast<LPARAM>(&find));
        QueryPerformanceCounter(&now);
        if (!find.found) Sleep(1);
    }
    sample.launchToVisibleMs = Seconds(start, now) * 1000.0;
    Sleep(300);  // let the first paint finish before reading the peak
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory));
    sample.peakWorkingSetKb = static_cast<double>(memory.PeakWorkingSetSize) / 1024.0;
    if (find.found) PostMessageW(find.found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return find.found != nullptr;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

double FileSizeKb(const wchar_t* path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return 0;
    return static_cast<double>(data.nFileSizeLow) / 1024.0;
}

} // namespace

// startup_benchmark <tool.exe> <minimal.exe> <rounds> [<tool i686.exe> <minimal i686.exe>]
int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_benchmark tool.exe minimal.exe rounds [tool32.exe minimal32.exe]\n");
        return 2;
    }
    const int rounds = _wtoi(argv[3]);
    std::vector<double> toolMs, minimalMs, toolKb, minimalKb;
    for (int round = 0; round < rounds; ++round) {
        Sample tool{}, minimal{};
        if (!RunOnce(argv[1], tool) || !RunOnce(argv[2], minimal)) {
            std::fprintf(stderr, "round %d: a window did not appear\n", round + 1);
            return 1;
        }
        toolMs.push_back(tool.launchToVisibleMs);
        minimalMs.push_back(minimal.launchToVisibleMs);
        toolKb.push_back(tool.peakWorkingSetKb);
        minimalKb.push_back(minimal.peakWorkingSetKb);
    }
    const auto line = [](const char* what, double tool, double minimal, const char* unit) {
        std::printf("%-34s tool %9.1f %s   minimal %9.1f %s   ratio %.2f\n", what, tool, unit, minimal, unit,
                    minimal > 0 ? tool / minimal : 0.0);
    };
    std::printf("%d rounds, alternating, medians\n", rounds);
    line("launch to main window visible", Median(toolMs), Median(minimalMs), "ms");
    line("peak working set", Median(toolKb), Median(minimalKb), "KB");
    line("exe size (this build)", FileSizeKb(argv[1]), FileSizeKb(argv[2]), "KB");
    if (argc >= 6) line("exe size (i686, shipped)", FileSizeKb(argv[4]), FileSizeKb(argv[5]), "KB");
    return 0;
}
