#pragma once
#include "control.h"
#include "font_cache.h"

#include <memory>

namespace kit {

// An edit box (EditboxEx): a skinned field around a native edit control, which
// brings typing, paste, selection and IME with it.
class EditBox : public Control {
public:
    static std::unique_ptr<Control> Create(const core::ControlDefinition& definition, HWND parent, int index,
                                           Host& host, FontCache& fonts);

    bool HoldsContent() const override { return true; }
    std::optional<std::string> Content() const override;
    void TakeFocus() override;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const RECT& client) override;

private:
    EditBox(Host& host, int index, HFONT font);
    bool CreateEdit();

    HFONT font_;
    HWND edit_ = nullptr;
    bool focused_ = false;
    winapi::UniqueBrush fieldBrush_;
};

} // namespace kit
