#pragma once

namespace pelorin {

// Sets the program's style on the running QApplication: the desktop's own style, except that a
// push button asks only for the room its caption needs. Many styles widen every button to 80
// pixels or so, which the windows' twip geometry (a 62-pixel "Delete") has no room for; a larger
// font still widens the buttons, as it should.
void InstallAppStyle();

} // namespace pelorin
