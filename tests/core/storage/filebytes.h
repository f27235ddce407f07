#pragma once

// Small builders for hand-made data files: every fixture in these tests is spelt out byte by
// byte with them, so a test never depends on the writer it checks.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

namespace pelorin::test {

inline QByteArray le16(int value)
{
    const auto v = static_cast<quint16>(value);
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char(v >> 8));
}

// A stored string: its 16-bit length, then the bytes as they are.
inline QByteArray str(const QByteArray &bytes) { return le16(int(bytes.size())) + bytes; }

inline QByteArray zeros(int count) { return QByteArray(count, '\0'); }

// A dive record with the given list positions, comment bytes and profile index; the other
// numbers zero.
inline QByteArray diveBytes(const QByteArray &comment = {}, int location = 0, int type = 0, int buddy = 0, int gear = 0,
                            int profileIndex = 0)
{
    return zeros(14 + 20) + le16(location) + le16(type) + le16(buddy) + le16(gear) + str(comment) + zeros(16 + 2)
           + le16(profileIndex);
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file of the folder with its bytes, to see that something changed nothing.
inline QMap<QString, QByteArray> folderContents(const QString &path)
{
    QMap<QString, QByteArray> all;
    for (const QString &name : QDir(path).entryList(QDir::Files | QDir::Hidden))
        all.insert(name, readFile(QDir(path).filePath(name)));
    return all;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace pelorin::test
