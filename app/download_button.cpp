#include "attachment_downloader.h"
#include "texts.h"

#include <cstring>

namespace app {

// A length check and nothing more: whether the text holds an attachment number
// is for DownloadAttachment to find out.
void AttachmentDownloader::OnDownloadButtonClick() {
    core::Text first = gui_.ReadEditContent(kMainWindow, kAddressEditBox);
    const bool empty = std::strcmp(first.CStr(), "") == 0;
    first.Release();
    if (!empty) {
        core::Text second = gui_.ReadEditContent(kMainWindow, kAddressEditBox);
        const auto length = static_cast<std::int32_t>(std::strlen(second.CStr()));
        second.Release();
        if (length >= kMinimumContentLength) return DownloadAttachment();
    }
    RejectInput();
}

void AttachmentDownloader::RejectInput() {
    gui_.ShowMessageBox(kInputRejectedText, kInputRejectedStyle, kInputRejectedTitle);
}

} // namespace app
