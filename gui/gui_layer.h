#pragma once
#include "core/event_router.h"
#include "core/heap.h"
#include "core/runtime_error.h"
#include "core/text.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace gui {

using EndRoutine = void (*)();

// What the program asks of the GUI run time. The Win32 back end implements it
// for the real program; unit tests drive the program's routines through a fake.
class GuiLayer : public core::RuntimeErrorSink {
public:
    // Start-up guarantees: OLE ready, working directory = program folder, the
    // external function table empty, window definitions read and bound.
    virtual void CompleteStartup(std::span<const core::NamedHandler> handlers) = 0;
    virtual void RegisterEndRoutine(EndRoutine routine) = 0;
    // Opens the start window, not modal and without an owner; a failure is a run-time error.
    virtual void OpenStartWindow(std::string_view definition) = 0;
    // Opens a window with no owner given; a modal one returns when it has closed.
    virtual bool OpenWindow(std::string_view definition, bool modal) = 0;
    virtual void RunMainLoop() = 0;

    // The content of an edit box as a new Text; the empty Text when it is empty.
    virtual core::Text ReadEditContent(std::string_view window, std::string_view control) = 0;
    // A message box without owner, modal for the whole program (MB_TASKMODAL is added).
    virtual void ShowMessageBox(const char* text, unsigned style, const char* title) = 0;

    // Calls entry n of the external function table with the arguments as
    // prepared; the lookup and the stack check may raise run-time errors.
    virtual std::uintptr_t CallExternal(std::size_t entry, std::span<const std::uintptr_t> args) = 0;

    virtual core::Heap& TextHeap() = 0;

protected:
    ~GuiLayer() = default;
};

} // namespace gui
