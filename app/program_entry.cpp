#include "attachment_downloader.h"
#include "texts.h"

namespace app {

// The program keeps no program-wide state, so there is nothing to set up or release.
void AttachmentDownloader::InitGlobals() {}
void AttachmentDownloader::ReleaseGlobals() {}

int AttachmentDownloader::ProgramEntry() {
    const core::NamedHandler handlers[] = {
        {"OnDownloadButtonClick", [this] { OnDownloadButtonClick(); }},
        {"OnInstructionsButtonClick", [this] { OnInstructionsButtonClick(); }},
    };
    gui_.CompleteStartup(handlers);
    InitGlobals();
    gui_.RegisterEndRoutine(&ReleaseGlobals);
    gui_.OpenStartWindow(kMainWindow);
    gui_.RunMainLoop();
    return 0;
}

} // namespace app
