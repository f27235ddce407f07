#pragma once

#include "ui/app/filedialogs.h"
#include "ui/app/messageboxes.h"

namespace pelorin {

// What the windows ask of the desktop. main() hands in the real ones; tests hand in scripted ones.
struct UiServices {
    MessageBoxes &messages;
    FileDialogs &files;
};

} // namespace pelorin
