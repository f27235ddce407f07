#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

namespace pelorin {

// What Pelorin last read from or wrote to each data file of one loaded log, so that its save can
// see a file that another program (a sync of two machines, an editor) changed meanwhile. Keyed by
// the file's path. It belongs to the log it was read for: another log loaded in the same process
// (another diver, a copy for an import) remembers its own reads and cannot vouch for this one's.
class DiskStates {
public:
    // Remembers the file at `path` as holding `bytes` now (or as missing when `exists` is false).
    void remember(const QString &path, bool exists, QByteArrayView bytes);

    // True when the file's bytes differ from what was remembered of it, when it was deleted, or
    // when it appeared after it was remembered as missing. Size, times and inode only decide whether
    // its bytes are read and hashed again: a sync program that touches the time changes nothing.
    // False for a file that nothing was remembered of.
    bool changed(const QString &path);

private:
    struct Remembered {
        bool exists = false;
        qint64 size = 0;
        qint64 mtimeNs = 0;
        qint64 ctimeNs = 0; // no program can set it: a write that keeps the size and time still shows here
        quint64 inode = 0;
        bool folder = false;
        QByteArray hash;
    };
    static bool statOf(const QString &path, Remembered &out);

    QHash<QString, Remembered> m_files;
};

} // namespace pelorin
