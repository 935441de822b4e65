// Stands in for shdocvw.dll in the end-to-end tests: Wine's own DoFileDownload
// does nothing, so this one writes down what it is handed. Each line of the log
// (named by an environment variable) is "attach" when the library is loaded,
// or "download <address as UTF-8>" for each call.
#include <windows.h>

#include <string>

namespace {

void AppendLine(const std::string& line) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(LOG_VARIABLE, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    HANDLE log = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE) return;
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(log, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(log);
}

[[maybe_unused]] std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(size) - 1);
    return utf8;
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) AppendLine("attach");
    if (reason == DLL_PROCESS_DETACH) AppendLine("detach");
    return TRUE;
}

#if defined(REMOVES_NO_ARGUMENT)
// A cdecl function leaves its one argument on the stack for the caller.
extern "C" HRESULT __cdecl DoFileDownload(const wchar_t* address) {
    AppendLine("download " + Utf8(address));
    return S_OK;
}
#elif defined(REMOVES_TWO_ARGUMENTS)
// Declared with a second parameter, it removes one argument more than it is passed.
extern "C" HRESULT WINAPI DoFileDownload(const wchar_t* address, void*) {
    AppendLine("download " + Utf8(address));
    return S_OK;
}
#elif !defined(WITHOUT_EXPORT)
extern "C" HRESULT WINAPI DoFileDownload(const wchar_t* address) {
    AppendLine("download " + Utf8(address));
    return S_OK;
}
#endif
