#pragma once

namespace pelorin::bench {

// In a process of its own: the log window on the large log of `dives` dives, then the print
// window's preview laid out to its end while the event loop runs, a few pages shown, and the
// window closed. Prints the resident memory in bytes before, at its highest while previewing, and
// after closing, on one line.
int MeasurePreviewMemory(int dives);

} // namespace pelorin::bench
