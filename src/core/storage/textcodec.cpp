#include "core/storage/textcodec.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

qsizetype AsciiPrefix(const QChar *c, const QChar *end, char *out)
{
    const QChar *const start = c;
#if defined(__SSE2__)
    const __m128i highBits = _mm_set1_epi16(short(0xFF80));
    while (end - c >= 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(c));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(units, highBits), _mm_setzero_si128())) != 0xFFFF)
            break;
        if (out) {
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(units, units));
            out += 8;
        }
        c += 8;
    }
#endif
    for (; c < end && c->unicode() < 0x80; ++c) {
        if (out)
            *out++ = char(c->unicode());
    }
    return c - start;
}

QString DecodeWindows1252(QByteArrayView bytes)
{
    // Latin-1 everywhere but 0x80..0x9F: convert fast, then mend the few bytes in that range.
    QString text = QString::fromLatin1(bytes);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const char *in = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i top3 = _mm_set1_epi8(char(0xE0));
    const __m128i c1 = _mm_set1_epi8(char(0x80));
    for (; i + 16 <= size; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        // Bytes 0x80..0x9F are those whose top three bits are 100.
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(chunk, top3), c1)));
        while (mask) {
            const int k = std::countr_zero(mask);
            out[i + k] = HighTable[static_cast<unsigned char>(in[i + k]) - 0x80];
            mask &= mask - 1;
        }
    }
#endif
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
    while (c < end) {
        const qsizetype ascii = AsciiPrefix(c, end, out);
        out += ascii;
        c += ascii;
        if (c == end)
            break;
        const char16_t u = c->unicode();
        const int b = byteOf(u);
        ++c;
        if (b >= 0) {
            *out++ = char(b);
            continue;
        }
        allKept = false;
        *out++ = '?';
        // One '?' per character, not per half of a surrogate pair.
        if (QChar::isHighSurrogate(u) && c < end && c->isLowSurrogate())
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
    const QChar *c = text.data();
    const QChar *const end = c + text.size();
    while (c < end) {
        c += AsciiPrefix(c, end, nullptr);
        if (c < end && byteOf((c++)->unicode()) < 0)
            return false;
    }
    return true;
}

} // namespace pelorin
