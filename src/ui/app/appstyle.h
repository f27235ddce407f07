#pragma once

class QPushButton;

namespace pelorin {

// For buttons whose width comes from a window's twips: they ask only for the room their caption
// needs. Many styles widen every button to 80 pixels or so, which such a window (a 62-pixel
// "Delete") has no room for; a larger font still widens them, as it should. Buttons in layouts
// keep the desktop's style unchanged.
void SizeToCaption(QPushButton *button);

} // namespace pelorin
