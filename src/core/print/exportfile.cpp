/*
 * Collects the bytes of an export in one buffer and puts them on disk as a replacement of the
 * target. The add methods ask for room through extend(), which turns to makeRoom() when the buffer
 * is full: with a file, that hands over the piece and starts the buffer again; without one, the
 * buffer grows until take(). Escaping and line ends are settled before the text is encoded as
 * UTF-8.
 */
#include "core/print/exportfile.h"

#include "core/storage/diskaccess.h"
#include "core/storage/filesetsave.h"
#include "core/storage/textcodec.h"

#include <QCoreApplication>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pelorin {

namespace {

bool isEscaped(char16_t c) { return c == u'&' || c == u'<' || c == u'>' || c == u'"'; }

// The position of the first character at or after `from` that the page writes as an entity, or
// the size: comments are long and rarely hold one, so they are scanned eight units a step.
qsizetype nextEscaped(QStringView text, qsizetype from)
{
    const char16_t *const p = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i amp = _mm_set1_epi16('&');
    const __m128i lt = _mm_set1_epi16('<');
    const __m128i gt = _mm_set1_epi16('>');
    const __m128i quot = _mm_set1_epi16('"');
    for (; i + 8 <= size; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, amp), _mm_cmpeq_epi16(v, lt)),
                                         _mm_or_si128(_mm_cmpeq_epi16(v, gt), _mm_cmpeq_epi16(v, quot)));
        // The mask has two bits for each 16-bit unit, so the count of zero bits below the first
        // hit is halved: a hit in unit 3 sets bits 6 and 7, and 6 / 2 gives 3.
        if (const unsigned mask = unsigned(_mm_movemask_epi8(hit)))
            return i + std::countr_zero(mask) / 2;
    }
#endif
    // Scans the last units, fewer than eight, where a full load would read past the end; without
    // SSE2 it scans everything.
    for (; i < size; ++i) {
        if (isEscaped(p[i]))
            return i;
    }
    return size;
}

} // namespace

QString CreditLine() { return QCoreApplication::translate("ExportFile", "Written by the Pelorin developers"); }

ExportWriter::ExportWriter(FileReplacement &file, qsizetype pieceBytes) : m_file(&file) { resize(pieceBytes); }

void ExportWriter::makeRoom(qsizetype count)
{
    // After flush() m_used is 0, so extend() places the new bytes at the start of the buffer. Only
    // a single request larger than the whole buffer makes it grow.
    if (m_file) {
        flush();
        if (count > m_size)
            resize(count);
    } else {
        // More than doubling keeps repeated copying cheap: an empty buffer asked for 10 bytes gets
        // 256, and the next small request beyond that gives 768.
        resize(std::max(m_used + count, 2 * m_size + 256));
    }
}

bool ExportWriter::flush()
{
    if (!m_file)
        return true; // the bytes stay for take()
    const bool written = m_file->write(QByteArrayView(m_bytes.constData(), m_used));
    // The buffer is emptied whether or not the write succeeded, because makeRoom() counts on the
    // room.
    m_used = 0;
    return written;
}

void ExportWriter::add(QStringView text)
{
    // UTF-8 straight into the buffer: at most three bytes for each UTF-16 unit.
    auto *out = reinterpret_cast<unsigned char *>(extend(3 * text.size()));
    const char16_t *c = text.utf16();
    const char16_t *const end = c + text.size();
    while (c < end) {
        const qsizetype ascii = AsciiPrefix(reinterpret_cast<const QChar *>(c), reinterpret_cast<const QChar *>(end),
                                            reinterpret_cast<char *>(out));
        c += ascii;
        out += ascii;
        if (c == end)
            break;
        // Taking one unit here moves the loop on even when AsciiPrefix() copies nothing. For
        // example 0xE9 becomes the two bytes 0xC3 0xA9.
        const char32_t u = *c++;
        if (u < 0x80) {
            *out++ = static_cast<unsigned char>(u);
        } else if (u < 0x800) {
            *out++ = static_cast<unsigned char>(0xC0 | (u >> 6));
            *out++ = static_cast<unsigned char>(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && c < end && QChar::isLowSurrogate(*c)) {
            // Two units give four bytes, within the six reserved for them: U+1F600 becomes F0 9F
            // 98 80.
            const char32_t code = QChar::surrogateToUcs4(char16_t(u), *c++);
            *out++ = static_cast<unsigned char>(0xF0 | (code >> 18));
            *out++ = static_cast<unsigned char>(0x80 | ((code >> 12) & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | (code & 0x3F));
        } else if (QChar::isSurrogate(u)) {
            *out++ = '?'; // a lone half of a surrogate pair, as toUtf8() writes it
        } else {
            *out++ = static_cast<unsigned char>(0xE0 | (u >> 12));
            *out++ = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | (u & 0x3F));
        }
    }
    // Gives back the part of the reserve that was not needed, so the next add follows directly.
    m_used = reinterpret_cast<char *>(out) - m_data;
}

void ExportWriter::addEscaped(QStringView text)
{
    qsizetype from = 0;
    // Copies the runs between entities whole. For "a<b" it adds "a", then the entity at 1, and
    // goes on from 2; the "b" is added after the loop.
    for (qsizetype i = nextEscaped(text, 0); i < text.size(); i = nextEscaped(text, from)) {
        add(text.mid(from, i - from));
        switch (text[i].unicode()) {
        case '&':
            add("&amp;");
            break;
        case '<':
            add("&lt;");
            break;
        case '>':
            add("&gt;");
            break;
        default:
            add("&quot;");
            break;
        }
        from = i + 1;
    }
    add(text.mid(from));
}

void ExportWriter::addStored(QStringView text, bool escaped, QLatin1String lineEnd)
{
    qsizetype from = 0;
    for (qsizetype i = text.indexOf(u'\n'); i >= 0; i = text.indexOf(u'\n', from)) {
        // The test against `from` keeps the look back inside the current line, and inside the text
        // when it starts with a line feed. In "a\r\nb" the feed is at 2 and the line ends at 1.
        const qsizetype end = i > from && text[i - 1] == u'\r' ? i - 1 : i;
        escaped ? addEscaped(text.mid(from, end - from)) : add(text.mid(from, end - from));
        add(lineEnd);
        endLine();
        from = i + 1;
    }
    escaped ? addEscaped(text.mid(from)) : add(text.mid(from));
}

std::optional<QString> WriteExportFile(const QString &path, const QByteArray &bytes, DiskAccess *disk)
{
    return ReplaceFile(disk ? *disk : RealDisk(), path, bytes);
}

std::optional<QString> WriteExportFile(const QString &path, const std::function<void(ExportWriter &)> &write,
                                       DiskAccess *disk, const std::function<std::optional<QString>()> &check)
{
    // A quarter megabyte stays in the processor's cache between the writer and the system's copy.
    constexpr qsizetype PieceBytes = qsizetype(256) * 1024;
    FileReplacement file(disk ? *disk : RealDisk(), path);
    ExportWriter out(file, PieceBytes);
    write(out);
    out.flush();
    // The check runs after the last flush, when the file has been handed every byte, and before
    // commit(), while the old file can still be kept.
    if (check) {
        if (std::optional<QString> refused = check())
            return refused; // the temporary file goes with `file`; the old one stands
    }
    return file.commit();
}

} // namespace pelorin
