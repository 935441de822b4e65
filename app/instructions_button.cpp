#include "attachment_downloader.h"
#include "texts.h"

namespace app {

void AttachmentDownloader::OnInstructionsButtonClick() {
    gui_.OpenWindow(kInstructionsWindow, /*modal=*/true);
}

} // namespace app
