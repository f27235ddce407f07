#pragma once

class QWidget;

namespace pelorin {

// Ctrl+W (and Esc where the window has no Esc of its own) does what the window's Close does:
// `window`'s close(), which a dialog turns into its reject().
void AddCloseKeys(QWidget *window, bool withEscape);

} // namespace pelorin
