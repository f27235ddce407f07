#pragma once

#include "ui/app/filedialogs.h"
#include "ui/app/messageboxes.h"
#include "ui/app/urlopener.h"
#include "ui/print/printdialogs.h"

namespace pelorin {

// What the windows ask of the desktop. main() hands in the real ones; tests hand in scripted ones.
// The print dialogs and the links default to the desktop's own.
struct UiServices {
    MessageBoxes &messages;
    FileDialogs &files;
    PrintDialogs &printing = DesktopPrintDialogs();
    UrlOpener &urls = DesktopUrlOpener();
};

} // namespace pelorin
