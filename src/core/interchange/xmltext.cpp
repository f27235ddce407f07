#include "core/interchange/xmltext.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pelorin {

namespace {

bool isNonCharacter(char32_t u) { return (u >= 0xFDD0 && u <= 0xFDEF) || (u & 0xFFFE) == 0xFFFE; }
bool isDropped(char16_t u) { return u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r'; }

template <std::size_t N> unsigned char *put(unsigned char *out, const char (&literal)[N])
{
    std::memcpy(out, literal, N - 1);
    return out + N - 1;
}

#if defined(__SSE2__)
// Copies the leading units that are printable ASCII needing no entity, eight at a time, and
// returns how many it copied. It may store up to eight bytes past them: the caller has room.
qsizetype copyPlain(const char16_t *c, const char16_t *end, unsigned char *out)
{
    const __m128i space = _mm_set1_epi16(0x20);
    const __m128i del = _mm_set1_epi16(0x7F);
    const __m128i amp = _mm_set1_epi16('&');
    const __m128i lt = _mm_set1_epi16('<');
    const __m128i gt = _mm_set1_epi16('>');
    const __m128i quot = _mm_set1_epi16('"');
    const char16_t *const from = c;
    while (end - c >= 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(c));
        // Compared as signed: units from 0x8000 up are negative and count as below the blank.
        const __m128i odd = _mm_or_si128(_mm_or_si128(_mm_cmplt_epi16(v, space), _mm_cmpgt_epi16(v, del)),
                                         _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, amp), _mm_cmpeq_epi16(v, lt)),
                                                      _mm_or_si128(_mm_cmpeq_epi16(v, gt), _mm_cmpeq_epi16(v, quot))));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(v, v));
        if (const unsigned mask = unsigned(_mm_movemask_epi8(odd))) {
            const int plain = std::countr_zero(mask) / 2;
            return c - from + plain;
        }
        c += 8;
        out += 8;
    }
    return c - from;
}
#endif

} // namespace

char *WriteXmlText(QStringView text, char *to)
{
    auto *out = reinterpret_cast<unsigned char *>(to);
    const char16_t *c = text.utf16();
    const char16_t *const end = c + text.size();
    while (c < end) {
#if defined(__SSE2__)
        // Each unit left has room for six bytes, so eight stored past a short run still fit.
        const qsizetype plain = copyPlain(c, end, out);
        c += plain;
        out += plain;
        if (c == end)
            break;
#endif
        const char16_t u = *c++;
        if (u < 0x80) {
            switch (u) {
            case u'&':
                out = put(out, "&amp;");
                break;
            case u'<':
                out = put(out, "&lt;");
                break;
            case u'>':
                out = put(out, "&gt;");
                break;
            case u'"':
                out = put(out, "&quot;");
                break;
            case u'\t':
            case u'\n':
                *out++ = static_cast<unsigned char>(u);
                break;
            case u'\r': {
                // Dropped characters between CR and LF do not part them.
                const char16_t *next = c;
                while (next < end && isDropped(*next))
                    ++next;
                if (next < end && *next == u'\n') {
                    *out++ = '\n';
                    c = next + 1;
                } else {
                    out = put(out, "&#13;");
                }
                break;
            }
            default:
                if (u >= 0x20)
                    *out++ = static_cast<unsigned char>(u);
                break; // another control character: XML cannot hold it
            }
        } else if (u < 0x800) {
            *out++ = static_cast<unsigned char>(0xC0 | (u >> 6));
            *out++ = static_cast<unsigned char>(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && c < end && QChar::isLowSurrogate(*c)) {
            const char32_t code = QChar::surrogateToUcs4(u, *c++);
            if (isNonCharacter(code)) {
                out = put(out, "\xEF\xBF\xBD");
            } else {
                *out++ = static_cast<unsigned char>(0xF0 | (code >> 18));
                *out++ = static_cast<unsigned char>(0x80 | ((code >> 12) & 0x3F));
                *out++ = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
                *out++ = static_cast<unsigned char>(0x80 | (code & 0x3F));
            }
        } else if (QChar::isSurrogate(u) || isNonCharacter(u)) {
            out = put(out, "\xEF\xBF\xBD"); // U+FFFD
        } else {
            *out++ = static_cast<unsigned char>(0xE0 | (u >> 12));
            *out++ = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | (u & 0x3F));
        }
    }
    return reinterpret_cast<char *>(out);
}

} // namespace pelorin
