#pragma once
#include "control.h"
#include "font_cache.h"

#include <memory>

namespace kit {

// An image button with a caption (ButtonEx). Its click is decided by the host:
// a press and a release of the left button over this same button.
class Button : public Control {
public:
    static std::unique_ptr<Control> Create(const core::ControlDefinition& definition, HWND parent, int index,
                                           Host& host, FontCache& fonts);
    bool RaisesClick() const override { return true; }

protected:
    void Paint(HDC dc, const RECT& client) override;

private:
    Button(Host& host, int index, const core::LookData& look, HFONT font);

    std::wstring caption_;
    HFONT font_;
    bool secondary_;
};

} // namespace kit
