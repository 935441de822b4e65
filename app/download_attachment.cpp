#include "attachment_downloader.h"
#include "external_functions.h"
#include "hosts.h"
#include "texts.h"

#include "core/wide_text_buffer.h"

#include <utility>

namespace app {

void AttachmentDownloader::DownloadAttachment() {
    core::Heap& heap = gui_.TextHeap();
    core::PieceList pieces;
    core::Text content = gui_.ReadEditContent(kMainWindow, kAddressEditBox);
    core::PieceList split = core::PieceList::Split(heap, content.View(), kAttachmentDelimiter);
    content.Release();
    pieces = std::move(split);

    // A pasted text without an attachment number is a user's slip, not a reason
    // to end the program: it is turned away like a too short one.
    if (pieces.Count() < 2) {
        pieces.Release();
        return RejectInput();
    }
    core::Text address =
        core::Text::Concat(heap, {kAddressScheme, kFileHost, kDownloadPath, pieces.Piece(2).View()});
    HandOff(pieces, address);
}

// Converts the address to UTF-16 and hands it to the system's file download.
void AttachmentDownloader::HandOff(core::PieceList& pieces, core::Text& address) {
    core::WideTextBuffer buffer(gui_.TextHeap(), kWideBufferUnits);
    const std::uintptr_t convertArgs[] = {
        kOemCodePage, kComposite, reinterpret_cast<std::uintptr_t>(address.CStr()),
        kUpToTerminatingZero, reinterpret_cast<std::uintptr_t>(buffer.Data()), buffer.Units()};
    const auto converted = static_cast<std::int32_t>(gui_.CallExternal(kMultiByteToWideChar, convertArgs));

    // An address that does not fit is never handed over cut short or unterminated.
    const bool fits = converted != 0;
    if (fits) {
        const std::uintptr_t downloadArgs[] = {reinterpret_cast<std::uintptr_t>(buffer.Data())};
        gui_.CallExternal(kDoFileDownload, downloadArgs);
    }
    pieces.Release();
    address.Release();
    buffer.Release();
    if (!fits) RejectInput();
}

} // namespace app
