#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>

class QIODevice;

namespace pelorin {

// The largest byte count a string's 16-bit length field can hold.
inline constexpr qsizetype MaxStoredTextBytes = 0xFFFF;

// Reads the data files' encoding: little-endian Int16, and strings as an unsigned 16-bit byte
// count followed by that many Windows-1252 characters. Reading past the end gives 0 and empty
// strings, never an error; ranShort() then tells that the data was damaged or cut off.
class ByteReader {
public:
    explicit ByteReader(QByteArray data);
    // Reads everything the device still holds, then decodes from memory.
    explicit ByteReader(QIODevice &device);

    qint16 readInt16();
    QString readString(); // a length past the end gives the bytes that are there
    void skipString();

    bool atEnd() const { return m_pos >= m_data.size(); }
    bool ranShort() const { return m_short; }
    qsizetype position() const { return m_pos; }

private:
    // The next `count` bytes, or as many as are left (marking the data short).
    QByteArrayView take(qsizetype count);

    QByteArray m_data;
    qsizetype m_pos = 0;
    bool m_short = false;
};

// Writes the same encoding into memory; the caller commits the bytes in one write.
// A character Windows-1252 cannot hold is written as '?', and a text longer than the length
// field can count is cut at MaxStoredTextBytes bytes, so that what is written always reads back.
class ByteWriter {
public:
    void writeInt16(qint16 value);
    void writeString(QStringView text);
    void reserve(qsizetype bytes) { m_data.reserve(bytes); }

    const QByteArray &data() const { return m_data; }
    // False when the device did not take every byte.
    bool writeTo(QIODevice &device) const;

private:
    QByteArray m_data;
};

// True when `text` stores as typed: every character has a Windows-1252 byte and the text fits
// the 16-bit length field.
bool IsStorableText(QStringView text);

} // namespace pelorin
