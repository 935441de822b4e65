#include "win32_gui_layer.h"

#include "app/attachment_downloader.h"
#include "app/external_functions.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    gui::win32::Win32GuiLayer gui(instance, app::kExternalFunctions);
    app::AttachmentDownloader program(gui);
    // The result of the entry routine only says that its loop has ended; the
    // exit code is the quit request's value.
    program.ProgramEntry();
    gui.EndNormally();
}
