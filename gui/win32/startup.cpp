#include "tool_window.h"
#include "win32_gui_layer.h"

#include "core/definition_reader.h"

#include <ole2.h>

#include <string>

namespace gui::win32 {
namespace {

// The program folder: the program file's full path up to its last backslash.
void EnterProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.rfind(L'\\');
    if (slash != std::wstring::npos) SetCurrentDirectoryW(path.substr(0, slash).c_str());
}

} // namespace

Win32GuiLayer::Win32GuiLayer(HINSTANCE instance, std::span<const core::ExternalDeclaration> externals)
    : instance_(instance), externals_(externals, loader_, *this) {}

void Win32GuiLayer::CompleteStartup(std::span<const core::NamedHandler> handlers) {
    oleReady_ = SUCCEEDED(OleInitialize(nullptr));
    EnterProgramFolder();
    kit::Start(instance_);
    ProgramWindow::RegisterWindowClass(instance_);
    toolWindow_ = CreateToolWindow(instance_);
    if (!ReadDefinitions()) RaiseRuntimeError(0, "载入窗口模板数据段出错!");
    router_ = core::EventRouter(definitions_, handlers);
}

bool Win32GuiLayer::ReadDefinitions() {
    HRSRC found = FindResourceW(instance_, L"WINDOW_DEFINITIONS", MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL loaded = found ? LoadResource(instance_, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return false;
    const std::string_view data(static_cast<const char*>(bytes), SizeofResource(instance_, found));
    core::DefinitionReadResult read = core::ReadWindowDefinitions(data);
    if (!read.Ok()) return false;
    definitions_ = std::move(read.windows);
    return true;
}

} // namespace gui::win32
