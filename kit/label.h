#pragma once
#include "control.h"
#include "font_cache.h"

#include <memory>

namespace kit {

// A fixed text (LabelEx), drawn over whatever lies behind it.
class Label : public Control {
public:
    static std::unique_ptr<Control> Create(const core::ControlDefinition& definition, HWND parent, int index,
                                           Host& host, FontCache& fonts);

protected:
    void Paint(HDC dc, const RECT& client) override;

private:
    Label(Host& host, int index, const core::LookData& look, HFONT font);

    std::wstring caption_;
    HFONT font_;
    COLORREF colour_;
    bool centred_;
    bool wrap_;
};

} // namespace kit
