#include "core/storage/textcodec.h"

#include <array>
#include <cstring>

namespace pelorin {

namespace {

// The characters of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> HighTable = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021', // 80..87
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F', // 88..8F
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', // 90..97
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178', // 98..9F
};

// The byte of one UTF-16 unit, or -1 when the code page has none.
int byteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < int(HighTable.size()); ++i) {
        if (HighTable[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

QString DecodeWindows1252(QByteArrayView bytes)
{
    // Latin-1 everywhere but 0x80..0x9F: convert fast, then mend the few bytes with the high bit.
    QString text = QString::fromLatin1(bytes);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const char *in = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 chunk;
        std::memcpy(&chunk, in + i, 8);
        if ((chunk & 0x8080808080808080ULL) == 0)
            continue;
        for (qsizetype k = i; k < i + 8; ++k) {
            const auto b = static_cast<unsigned char>(in[k]);
            if (b >= 0x80 && b < 0xA0)
                out[k] = HighTable[b - 0x80];
        }
    }
    for (; i < size; ++i) {
        const auto b = static_cast<unsigned char>(in[i]);
        if (b >= 0x80 && b < 0xA0)
            out[i] = HighTable[b - 0x80];
    }
    return text;
}

qsizetype EncodeWindows1252Into(QStringView text, char *out, bool *lossless)
{
    char *const start = out;
    bool allKept = true;
    const QChar *c = text.data();
    const QChar *const end = c + text.size();
    for (; c < end; ++c) {
        // Four plain ASCII characters at a time: the common case in a log.
        while (end - c >= 4) {
            quint64 units;
            std::memcpy(&units, c, 8);
            if (units & 0xFF80FF80FF80FF80ULL)
                break;
            out[0] = char(c[0].unicode());
            out[1] = char(c[1].unicode());
            out[2] = char(c[2].unicode());
            out[3] = char(c[3].unicode());
            out += 4;
            c += 4;
        }
        if (c == end)
            break;
        const char16_t u = c->unicode();
        const int b = byteOf(u);
        if (b >= 0) {
            *out++ = char(b);
            continue;
        }
        allKept = false;
        *out++ = '?';
        // One '?' per character, not per half of a surrogate pair.
        if (QChar::isHighSurrogate(u) && c + 1 < end && c[1].isLowSurrogate())
            ++c;
    }
    if (lossless)
        *lossless = allKept;
    return out - start;
}

QByteArray EncodeWindows1252(QStringView text, bool *lossless)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bytes.truncate(EncodeWindows1252Into(text, bytes.data(), lossless));
    return bytes;
}

bool IsWindows1252(QStringView text)
{
    for (QChar c : text) {
        if (byteOf(c.unicode()) < 0)
            return false;
    }
    return true;
}

} // namespace pelorin
