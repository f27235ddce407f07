#pragma once

class QStyle;

namespace pelorin {

// Puts a layer over the application's style that keeps the edges of boxes, check boxes and
// option buttons readable under any palette (ReadableEdge). Fusion draws them a shade darker than
// Window, which on a black window is black: a high-contrast desktop would show text boxes and
// check boxes as nothing. Styles other than Fusion are left as they are.
void KeepEdgesReadable();

// A new instance of that layer over the desktop's style, for a widget with a style of its own.
QStyle *NewReadableStyle();

} // namespace pelorin
