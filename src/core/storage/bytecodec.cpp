#include "core/storage/bytecodec.h"

#include "core/storage/textcodec.h"

#include <QIODevice>
#include <QtEndian>

namespace pelorin {

ByteReader::ByteReader(QByteArray data) : m_data(std::move(data)) {}

ByteReader::ByteReader(QIODevice &device) : m_data(device.readAll()) {}

QByteArrayView ByteReader::take(qsizetype count)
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

qint16 ByteReader::readInt16()
{
    const QByteArrayView bytes = take(2);
    // Half a number at the very end reads as 0, like the rest of a short file.
    return bytes.size() == 2 ? qFromLittleEndian<qint16>(bytes.data()) : qint16(0);
}

QString ByteReader::readString()
{
    const auto length = static_cast<quint16>(readInt16());
    return DecodeWindows1252(take(length));
}

void ByteReader::skipString()
{
    const auto length = static_cast<quint16>(readInt16());
    take(length);
}

void ByteWriter::writeInt16(qint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    m_data.append(bytes, 2);
}

void ByteWriter::writeString(QStringView text)
{
    QByteArray bytes = EncodeWindows1252(text);
    if (bytes.size() > MaxStoredTextBytes)
        bytes.truncate(MaxStoredTextBytes);
    writeInt16(static_cast<qint16>(static_cast<quint16>(bytes.size())));
    m_data.append(bytes);
}

bool ByteWriter::writeTo(QIODevice &device) const { return device.write(m_data) == m_data.size(); }

bool IsStorableText(QStringView text)
{
    // Each storable character takes one byte, so the UTF-16 length bounds the byte count.
    return IsWindows1252(text) && text.size() <= MaxStoredTextBytes;
}

} // namespace pelorin
