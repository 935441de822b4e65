#pragma once
#include "host.h"

#include "core/window_definition.h"

#include <windows.h>

#include <optional>
#include <string>

namespace kit {

// Style bits a control takes from its definition's flags. The kit keeps its
// controls' visibility and enabled state itself, so only the tab stop counts.
inline DWORD StyleFromFlags(const core::ControlDefinition& definition) {
    return definition.tabStop ? WS_TABSTOP : 0;
}

// Base of the kit's controls: each is a child window of its own whose messages
// reach a virtual handler. Mouse presses and releases go to the host, which
// decides what is a click.
class Control {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    HWND Handle() const { return hwnd_; }
    int Index() const { return index_; }
    virtual bool RaisesClick() const { return false; }
    // The content as ANSI (GBK) bytes, for the kinds that hold one.
    virtual bool HoldsContent() const { return false; }
    virtual std::optional<std::string> Content() const { return std::nullopt; }
    virtual void TakeFocus() {}

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    Control(Host& host, int index) : host_(host), index_(index) {}
    bool CreateChild(const wchar_t* className, HWND parent, const core::Rect& rect, const std::wstring& text,
                     DWORD extraStyle);
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void Paint(HDC dc, const RECT& client) = 0;
    Host& host() { return host_; }
    bool Hovered() const { return hovered_; }

private:
    void OnMouseMove();
    void OnPaint();

    Host& host_;
    int index_;
    HWND hwnd_ = nullptr;
    bool hovered_ = false;
};

} // namespace kit
