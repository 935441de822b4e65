#pragma once
#include "core/click_tracker.h"
#include "core/window_definition.h"
#include "kit/kit.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace gui::win32 {

// What a program window reports to the GUI layer.
class ProgramWindowEvents {
public:
    virtual void DeliverControlEvent(const std::string& window, const std::string& control, int eventIndex) = 0;
    virtual void ProgramWindowDestroyed() = 0;

protected:
    ~ProgramWindowEvents() = default;
};

// A window opened from one of the program's window definitions, with its
// kit controls. It outlives its HWND; the GUI layer drops it at a later opening.
class ProgramWindow final : public kit::Host {
public:
    static constexpr wchar_t kClassName[] = L"HalvenmoorProgramWindow";
    static bool RegisterWindowClass(HINSTANCE instance);

    ProgramWindow(const core::WindowDefinition& definition, ProgramWindowEvents& events, HINSTANCE instance);
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    // The window and all its controls, stacked; false (and nothing left) when any of them fails.
    bool Create(HWND owner);
    void Show();
    // Disables the given windows for as long as this one is open, remembering their state.
    void DisableForModal(std::span<const HWND> others);
    void FocusFirstInput();
    void RestoreOrActivate();

    bool IsOpen() const { return hwnd_ != nullptr; }
    HWND Handle() const { return hwnd_; }
    const core::WindowDefinition& Definition() const { return definition_; }
    std::optional<std::string> ReadContent(const std::string& controlName) const;

    // kit::Host
    void ControlPressed(int control) override;
    std::optional<int> ControlReleased(POINT screenPoint) override;
    void ControlClicked(int control) override;
    void ControlDoubleClicked(int control) override;
    void PressCancelled() override;
    std::optional<int> PressedControl() const override { return clicks_.Pressed(); }

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool CreateFrame(HWND owner);
    bool CreateControls();
    void StackControls();
    void RestoreDisabledWindows();
    void NotePress(std::optional<int> control);
    std::optional<int> ControlAt(POINT screenPoint) const;

    const core::WindowDefinition& definition_;
    ProgramWindowEvents& events_;
    HINSTANCE instance_;
    kit::FontCache fonts_;
    std::vector<std::unique_ptr<kit::Control>> controls_;  // by stored index
    core::ClickTracker clicks_;
    std::vector<std::pair<HWND, bool>> disabledForModal_;
    HWND hwnd_ = nullptr;
};

} // namespace gui::win32
