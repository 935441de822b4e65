#pragma once
#include "process_heap.h"
#include "program_window.h"
#include "system_library_loader.h"

#include "core/event_router.h"
#include "core/external_function_table.h"
#include "core/hold_back.h"
#include "gui/gui_layer.h"
#include "winapi/handles.h"

#include <memory>
#include <vector>

namespace gui::win32 {

// The GUI run time on Win32: start-up, window definitions, message loops,
// event delivery, the run-time error and the external function table.
class Win32GuiLayer final : public GuiLayer, private ProgramWindowEvents {
public:
    Win32GuiLayer(HINSTANCE instance, std::span<const core::ExternalDeclaration> externals);
    Win32GuiLayer(const Win32GuiLayer&) = delete;
    Win32GuiLayer& operator=(const Win32GuiLayer&) = delete;

    void CompleteStartup(std::span<const core::NamedHandler> handlers) override;
    void RegisterEndRoutine(EndRoutine routine) override { endRoutine_ = routine; }
    void OpenStartWindow(std::string_view definition) override;
    bool OpenWindow(std::string_view definition, bool modal) override;
    void RunMainLoop() override;
    core::Text ReadEditContent(std::string_view window, std::string_view control) override;
    void ShowMessageBox(const char* text, unsigned style, const char* title) override;
    std::uintptr_t CallExternal(std::size_t entry, std::span<const std::uintptr_t> args) override;
    core::Heap& TextHeap() override { return heap_; }
    [[noreturn]] void RaiseRuntimeError(int number, std::string_view text) override;

    // After the program's own loop has ended: clean up and exit with the quit value.
    [[noreturn]] void EndNormally();

private:
    void DeliverControlEvent(const std::string& window, const std::string& control, int eventIndex) override;
    void ProgramWindowDestroyed() override;

    bool ReadDefinitions();
    void DispatchPending();
    bool PreTranslate(const MSG& message);
    void RunModalLoop(const ProgramWindow& window);
    void EndProgramCleanup();
    ProgramWindow* FindOpen(std::string_view definition) const;
    ProgramWindow* FindOpen(HWND hwnd) const;
    std::vector<HWND> TopLevelProgramWindowsExcept(const ProgramWindow& window) const;
    bool AnyProgramWindowOpen() const;

    HINSTANCE instance_;
    ProcessHeap heap_{*this};
    core::HoldBack holdBack_;
    std::vector<core::WindowDefinition> definitions_;
    core::EventRouter router_;
    EndRoutine endRoutine_ = nullptr;
    bool mainLoopBegun_ = false;
    bool oleReady_ = false;
    bool raisingError_ = false;
    WPARAM quitValue_ = 0;
    SystemLibraryLoader loader_;
    core::ExternalFunctionTable externals_;
    winapi::UniqueWindow toolWindow_;
    std::vector<std::unique_ptr<ProgramWindow>> windows_;
};

} // namespace gui::win32
