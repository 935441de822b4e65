#pragma once
#include "recording_heap.h"
#include "throwing_errors.h"

#include "gui/gui_layer.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fakes {

// A GUI layer that records what the program asks of it. The two external
// functions behave like their Windows originals as far as the program can tell.
class FakeGui final : public gui::GuiLayer {
public:
    struct ShownMessageBox {
        std::string text;
        unsigned style;
        std::string title;
    };
    struct ExternalCall {
        std::size_t entry;
        std::vector<std::uintptr_t> args;
        std::string source;               // MultiByteToWideChar: the text at its source argument
        bool destinationWasZero = false;  // MultiByteToWideChar: every destination unit was 0
        std::u16string received;          // DoFileDownload: the text at its argument
        std::size_t freesBefore = 0;      // blocks the heap had taken back when the call was made
    };
    struct OpenedWindow {
        std::string definition;
        bool modal;
    };

    FakeGui();

    // What the edit box 编辑框EX1 of the main window holds.
    std::string editContent;
    bool openWindowResult = true;
    // Raised by CompleteStartup or OpenStartWindow, as the GUI layer does for
    // damaged definitions or a start window that cannot be made.
    std::string startupErrorText;
    std::string startWindowErrorText;

    RecordingHeap heap;
    // Every call, in order, by operation name ("ShowMessageBox", "CallExternal 1", ...).
    // Each operation notes itself here first, so an operation that changes the
    // windows (the program's only way to touch the edit box) always shows.
    std::vector<std::string> journal;
    int editReads = 0;
    std::vector<ShownMessageBox> messageBoxes;
    std::vector<ExternalCall> externalCalls;
    std::vector<OpenedWindow> openedWindows;
    std::map<std::string, core::Handler> boundHandlers;
    std::vector<std::string> boundHandlerNames;  // in the order they were handed over
    gui::EndRoutine endRoutine = nullptr;

    void CompleteStartup(std::span<const core::NamedHandler> handlers) override;
    void RegisterEndRoutine(gui::EndRoutine routine) override;
    void OpenStartWindow(std::string_view definition) override;
    bool OpenWindow(std::string_view definition, bool modal) override;
    void RunMainLoop() override;
    core::Text ReadEditContent(std::string_view window, std::string_view control) override;
    void ShowMessageBox(const char* text, unsigned style, const char* title) override;
    std::uintptr_t CallExternal(std::size_t entry, std::span<const std::uintptr_t> args) override;
    core::Heap& TextHeap() override { return heap; }
    [[noreturn]] void RaiseRuntimeError(int number, std::string_view text) override;

    std::size_t CallsOf(std::size_t entry) const;
};

} // namespace fakes
