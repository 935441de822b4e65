#include "fake_gui.h"
#include "fake_conversion.h"

#include "app/external_functions.h"
#include "app/texts.h"
#include "core/error_box_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fakes {

FakeGui::FakeGui() {
    // Out of memory is a run-time error in the real GUI layer.
    heap.OnExhausted([this](std::size_t bytes) { RaiseRuntimeError(0, core::AllocationFailureText(bytes)); });
}

void FakeGui::CompleteStartup(std::span<const core::NamedHandler> handlers) {
    journal.push_back("CompleteStartup");
    if (!startupErrorText.empty()) RaiseRuntimeError(0, startupErrorText);
    // The handlers outlive the span only as copies, as in the real layer.
    for (const core::NamedHandler& handler : handlers) {
        boundHandlerNames.emplace_back(handler.name);
        boundHandlers[std::string(handler.name)] = handler.call;
    }
}

void FakeGui::RegisterEndRoutine(gui::EndRoutine routine) {
    journal.push_back("RegisterEndRoutine");
    endRoutine = routine;
}

void FakeGui::OpenStartWindow(std::string_view definition) {
    journal.push_back("OpenStartWindow " + std::string(definition));
    if (!startWindowErrorText.empty()) RaiseRuntimeError(0, startWindowErrorText);
}

bool FakeGui::OpenWindow(std::string_view definition, bool modal) {
    journal.push_back("OpenWindow " + std::string(definition));
    openedWindows.push_back({std::string(definition), modal});
    return openWindowResult;
}

void FakeGui::RunMainLoop() { journal.push_back("RunMainLoop"); }

core::Text FakeGui::ReadEditContent(std::string_view window, std::string_view control) {
    journal.push_back("ReadEditContent");
    ++editReads;
    EXPECT_EQ(window, app::kMainWindow);
    EXPECT_EQ(control, "编辑框EX1");
    // Up to the first zero byte; an empty box gives no Text at all.
    return core::Text::Copy(heap, std::string_view(editContent.c_str()));
}

void FakeGui::ShowMessageBox(const char* text, unsigned style, const char* title) {
    journal.push_back("ShowMessageBox");
    messageBoxes.push_back({text ? text : "", style, title ? title : ""});
}

std::uintptr_t FakeGui::CallExternal(std::size_t entry, std::span<const std::uintptr_t> args) {
    journal.push_back("CallExternal " + std::to_string(entry));
    ExternalCall call{entry, {args.begin(), args.end()}, {}, false, {}, heap.Frees().size()};
    std::uintptr_t result = 0;
    if (entry == app::kMultiByteToWideChar && args.size() == 6) {
        const auto* source = reinterpret_cast<const char*>(args[2]);
        auto* destination = reinterpret_cast<char16_t*>(args[4]);
        const auto units = static_cast<int>(args[5]);
        call.source = source;
        call.destinationWasZero =
            std::all_of(destination, destination + units, [](char16_t unit) { return unit == 0; });
        const int converted = ConvertBytesToUnits(source, static_cast<int>(args[3]), destination, units);
        result = static_cast<std::uintptr_t>(converted);
    } else if (entry == app::kDoFileDownload && args.size() == 1) {
        // Read up to the terminator: an unterminated buffer shows up as an overrun.
        call.received = reinterpret_cast<const char16_t*>(args[0]);
    }
    externalCalls.push_back(std::move(call));
    return result;
}

void FakeGui::RaiseRuntimeError(int number, std::string_view text) {
    journal.push_back("RaiseRuntimeError");
    throw RuntimeErrorRaised{number, std::string(text)};
}

std::size_t FakeGui::CallsOf(std::size_t entry) const {
    return static_cast<std::size_t>(std::count_if(externalCalls.begin(), externalCalls.end(),
                                                  [&](const ExternalCall& call) { return call.entry == entry; }));
}

} // namespace fakes
