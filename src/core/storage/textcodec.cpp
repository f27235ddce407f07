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
    const qsizetype size = end - c;
#if defined(__SSE2__)
    const __m128i highBits = _mm_set1_epi16(short(0xFF80));
    // Two mask bits for each ASCII unit of eight.
    const auto asciiBits = [&](__m128i units) {
        return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(units, highBits), _mm_setzero_si128())));
    };
    const auto load = [](const QChar *at) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at)); };
    // The units at `at` written to `to` as bytes, a whole step at once (past the first unit that is
    // not ASCII too: the caller writes over those); returns how many lead the step as ASCII.
    const auto sixteen = [&](qsizetype at) -> qsizetype {
        const __m128i low = load(c + at);
        const __m128i high = load(c + at + 8);
        if (out)
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at), _mm_packus_epi16(low, high));
        return std::countr_one(asciiBits(low) | asciiBits(high) << 16) / 2;
    };
    const auto eight = [&](qsizetype at) -> qsizetype {
        const __m128i units = load(c + at);
        if (out)
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out + at), _mm_packus_epi16(units, units));
        return std::countr_one(asciiBits(units)) / 2;
    };
    // A step that ends the run, or the last step over the final units, which overlaps the one
    // before: those units are known ASCII, and their bytes are written again with the same values.
    if (size >= 16) {
        qsizetype at = 0;
        for (; at + 16 <= size; at += 16) {
            if (const qsizetype n = sixteen(at); n < 16)
                return at + n;
        }
        return at == size ? size : size - 16 + sixteen(size - 16);
    }
    if (size >= 8) {
        const qsizetype n = eight(0);
        return n < 8 || size == 8 ? n : size - 8 + eight(size - 8);
    }
#endif
    qsizetype n = 0;
    for (; n < size && c[n].unicode() < 0x80; ++n) {
        if (out)
            out[n] = char(c[n].unicode());
    }
    return n;
}

QString DecodeWindows1252(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    if (size == 0)
        return QString::fromLatin1(bytes); // null stays null, empty stays empty
    // Latin-1 everywhere but 0x80..0x9F: widen each byte, mending those of that range, in one pass
    // into a string of the known size.
    QString text(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const char *in = bytes.data();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i top3 = _mm_set1_epi8(char(0xE0));
    const __m128i c1 = _mm_set1_epi8(char(0x80));
    const __m128i zero = _mm_setzero_si128();
    const auto widen16 = [&](qsizetype at) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + at));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at + 8), _mm_unpackhi_epi8(chunk, zero));
        // Bytes 0x80..0x9F are those whose top three bits are 100.
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(chunk, top3), c1)));
        while (mask) {
            const int k = std::countr_zero(mask);
            out[at + k] = HighTable[static_cast<unsigned char>(in[at + k]) - 0x80];
            mask &= mask - 1;
        }
    };
    for (; i + 16 <= size; i += 16)
        widen16(i);
    // The last bytes in one step that overlaps the one before: each unit is written from its own
    // byte, so writing one twice changes nothing.
    if (size >= 16 && i < size) {
        widen16(size - 16);
        i = size;
    }
#endif
    for (; i < size; ++i) {
        const auto b = static_cast<unsigned char>(in[i]);
        out[i] = (b >= 0x80 && b < 0xA0) ? HighTable[b - 0x80] : char16_t(b);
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
