#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtEndian>
#include <QtGlobal>

#include <array>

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

    qint16 readInt16()
    {
        if (m_data.size() - m_pos >= 2) {
            const auto v = qFromLittleEndian<qint16>(m_data.constData() + m_pos);
            m_pos += 2;
            return v;
        }
        return readInt16Short();
    }
    // `count` numbers in a row into `dest`.
    void readInt16s(qint16 *dest, qsizetype count)
    {
        if (m_data.size() - m_pos >= 2 * count) {
            qFromLittleEndian<qint16>(m_data.constData() + m_pos, count, dest);
            m_pos += 2 * count;
            return;
        }
        readInt16sShort(dest, count);
    }
    // A length past the end gives the bytes that are there. A short text read before by this
    // reader comes back shared, not allocated again: they repeat (pressure groups, times, notes).
    QString readString();
    void skipString();

    bool atEnd() const { return m_pos >= m_data.size(); }
    bool ranShort() const { return m_short; }
    qsizetype position() const { return m_pos; }

private:
    qint16 readInt16Short();
    void readInt16sShort(qint16 *dest, qsizetype count);
    // The next `count` bytes, or as many as are left (marking the data short).
    QByteArrayView take(qsizetype count)
    {
        if (count <= m_data.size() - m_pos) {
            const QByteArrayView bytes(m_data.constData() + m_pos, count);
            m_pos += count;
            return bytes;
        }
        return takeShort(count);
    }
    QByteArrayView takeShort(qsizetype count);
    QString sharedShortText(QByteArrayView bytes);

    // Texts of up to 15 bytes, keyed by their bytes with the length in the last one.
    static constexpr qsizetype ShortTextBytes = 15;
    struct SharedText {
        std::array<quint64, 2> key{};
        QString text;
    };

    QByteArray m_data;
    qsizetype m_pos = 0;
    bool m_short = false;
    std::array<SharedText, 64> m_shared;
};

// Writes the same encoding into memory; the caller commits the bytes in one write.
// A character Windows-1252 cannot hold is written as '?', and a text longer than the length
// field can count is cut at MaxStoredTextBytes bytes, so that what is written always reads back.
class ByteWriter {
public:
    void writeInt16(qint16 value) { qToLittleEndian(value, extend(2)); }
    // Inline, so that a record's fixed count of numbers is one copy of known size.
    void writeInt16s(const qint16 *values, qsizetype count)
    {
        qToLittleEndian<qint16>(values, count, extend(2 * count));
    }
    void writeString(QStringView text);
    void reserve(qsizetype bytes);

    // What was written so far.
    const QByteArray &data() const;
    // False once a string was written with a '?' in place of a character, or cut short.
    bool textsStoredAsTyped() const { return m_textsStored; }
    // False when the device did not take every byte.
    bool writeTo(QIODevice &device) const;

private:
    // Room for `count` more bytes; the buffer grows ahead of the content and data() trims it.
    char *extend(qsizetype count)
    {
        if (m_used + count > m_data.size())
            grow(count);
        char *at = m_data.data() + m_used;
        m_used += count;
        return at;
    }
    void grow(qsizetype count);

    mutable QByteArray m_data;
    qsizetype m_used = 0;
    bool m_textsStored = true;
};

// True when `text` stores as typed: every character has a Windows-1252 byte and the text fits
// the 16-bit length field.
bool IsStorableText(QStringView text);

} // namespace pelorin
