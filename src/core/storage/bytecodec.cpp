#include "core/storage/bytecodec.h"

#include "core/storage/textcodec.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace pelorin {

ByteReader::ByteReader(QByteArray data) : m_data(std::move(data)) {}

ByteReader::ByteReader(QIODevice &device) : m_data(device.readAll()) {}

QByteArrayView ByteReader::takeShort(qsizetype count)
{
    const qsizetype left = m_data.size() - m_pos;
    if (count > left) {
        m_short = true;
        count = left > 0 ? left : 0;
    }
    const QByteArrayView bytes(m_data.constData() + m_pos, count);
    m_pos += count;
    return bytes;
}

qint16 ByteReader::readInt16Short()
{
    // Half a number at the very end reads as 0, like the rest of a short file.
    take(2);
    return 0;
}

void ByteReader::readInt16sShort(qint16 *dest, qsizetype count)
{
    const QByteArrayView bytes = take(2 * count);
    const qsizetype whole = bytes.size() / 2;
    qFromLittleEndian<qint16>(bytes.data(), whole, dest);
    std::fill(dest + whole, dest + count, qint16(0));
}

QString ByteReader::readString()
{
    const auto length = static_cast<quint16>(readInt16());
    const QByteArrayView bytes = take(length);
    if (bytes.isEmpty() || bytes.size() > ShortTextBytes)
        return DecodeWindows1252(bytes);
    return sharedShortText(bytes);
}

QString ByteReader::sharedShortText(QByteArrayView bytes)
{
    std::array<quint64, 2> key{};
    std::memcpy(key.data(), bytes.data(), size_t(bytes.size()));
    key[1] |= quint64(bytes.size()) << 56; // byte 15, never a text's own for 15 bytes or fewer
    const size_t slot = size_t(((key[0] * 0x9E3779B97F4A7C15ULL) ^ (key[1] * 0xC2B2AE3D27D4EB4FULL)) >> 58);
    SharedText &entry = m_shared[slot];
    if (entry.key != key) {
        entry.key = key;
        entry.text = DecodeWindows1252(bytes);
    }
    return entry.text;
}

void ByteReader::skipString()
{
    const auto length = static_cast<quint16>(readInt16());
    take(length);
}

void ByteWriter::grow(qsizetype count) { m_data.resize(std::max(m_used + count, 2 * m_data.size() + 64)); }

void ByteWriter::reserve(qsizetype bytes)
{
    if (bytes > m_data.size())
        m_data.resize(bytes);
}

const QByteArray &ByteWriter::data() const
{
    m_data.resize(m_used); // shrinking keeps the capacity
    return m_data;
}

void ByteWriter::writeString(QStringView text)
{
    // Each UTF-16 unit gives at most one byte; the length field is filled in afterwards.
    const qsizetype start = m_used;
    char *at = extend(2 + text.size());
    bool lossless = true;
    qsizetype length = EncodeWindows1252Into(text, at + 2, &lossless);
    if (length > MaxStoredTextBytes) {
        length = MaxStoredTextBytes;
        lossless = false;
    }
    m_textsStored = m_textsStored && lossless;
    qToLittleEndian(static_cast<quint16>(length), at);
    m_used = start + 2 + length;
}

bool ByteWriter::writeTo(QIODevice &device) const
{
    const QByteArray &bytes = data();
    return device.write(bytes) == bytes.size();
}

bool IsStorableText(QStringView text)
{
    // Each storable character takes one byte, so the UTF-16 length bounds the byte count.
    return IsWindows1252(text) && text.size() <= MaxStoredTextBytes;
}

} // namespace pelorin
