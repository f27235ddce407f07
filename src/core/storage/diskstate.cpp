#include "core/storage/diskstate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace pelorin {

namespace {

QString key(const QString &path) { return QDir::cleanPath(path); }

QByteArray hashOf(QByteArrayView bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

} // namespace

// The file's size, time and inode; false when it is not there.
bool DiskStates::statOf(const QString &path, Remembered &out)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    out.folder = S_ISDIR(st.st_mode);
    out.size = qint64(st.st_size);
    out.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    out.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    out.inode = quint64(st.st_ino);
    return true;
}

void DiskStates::remember(const QString &path, bool exists, QByteArrayView bytes)
{
    Remembered r;
    r.exists = exists && statOf(path, r);
    if (r.exists)
        r.hash = hashOf(bytes);
    m_files.insert(key(path), r);
}

bool DiskStates::changed(const QString &path)
{
    const auto it = m_files.find(key(path));
    if (it == m_files.end())
        return false;
    Remembered now;
    if (!statOf(path, now))
        return it->exists;
    if (now.folder)
        return false; // no version of the log to keep: the save itself refuses a folder there
    if (!it->exists || now.size != it->size)
        return true;
    if (now.mtimeNs == it->mtimeNs && now.ctimeNs == it->ctimeNs && now.inode == it->inode)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    now.hash = hashOf(file.readAll());
    if (now.hash != it->hash)
        return true;
    now.exists = true;
    now.hash = it->hash;
    *it = now; // only touched: its times are remembered, so it is not read again
    return false;
}

} // namespace pelorin
