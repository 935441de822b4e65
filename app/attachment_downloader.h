#pragma once
#include "core/piece_list.h"
#include "core/text.h"
#include "gui/gui_layer.h"

namespace app {

// The program's own routines: start, the two button handlers and the download.
class AttachmentDownloader {
public:
    explicit AttachmentDownloader(gui::GuiLayer& gui) : gui_(gui) {}

    int ProgramEntry();
    void OnDownloadButtonClick();
    void OnInstructionsButtonClick();

private:
    static void InitGlobals();
    static void ReleaseGlobals();
    void DownloadAttachment();
    void HandOff(core::PieceList& pieces, core::Text& address);
    void RejectInput();

    gui::GuiLayer& gui_;
};

} // namespace app
