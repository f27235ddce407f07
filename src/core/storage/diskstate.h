#pragma once

#include <QByteArrayView>
#include <QString>

namespace pelorin {

// What Pelorin last read from or wrote to each data file, so that a save can see a file that
// another program (a sync of two machines, an editor) changed meanwhile. Keyed by the file's path;
// load and save run on one thread.

// Remembers the file at `path` as holding `bytes` now (or as missing when `exists` is false).
void RememberFileBytes(const QString &path, bool exists, QByteArrayView bytes);

// True when the file's bytes differ from what was remembered of it, when it was deleted, or when
// it appeared after it was remembered as missing. Size, times and inode only decide whether its bytes
// are read and hashed again: a sync program that touches the time changes nothing. False for a
// file that nothing was remembered of.
bool ChangedOnDisk(const QString &path);

// Drops what was remembered of `path` (a file Pelorin deleted itself).
void ForgetFileBytes(const QString &path);

} // namespace pelorin
