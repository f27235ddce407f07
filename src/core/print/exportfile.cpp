#include "core/print/exportfile.h"

#include "core/storage/diskaccess.h"
#include "core/storage/filesetsave.h"
#include "core/storage/textcodec.h"

namespace pelorin {

QString CreditLine()
{
    return QStringLiteral("Written by the Pelorin developers");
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
        const char32_t u = *c++;
        if (u < 0x80) {
            *out++ = static_cast<unsigned char>(u);
        } else if (u < 0x800) {
            *out++ = static_cast<unsigned char>(0xC0 | (u >> 6));
            *out++ = static_cast<unsigned char>(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && c < end && QChar::isLowSurrogate(*c)) {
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
    m_used = reinterpret_cast<char *>(out) - m_bytes.data();
}

void ExportWriter::addEscaped(QStringView text)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char *entity = nullptr;
        switch (text[i].unicode()) {
        case '&':
            entity = "&amp;";
            break;
        case '<':
            entity = "&lt;";
            break;
        case '>':
            entity = "&gt;";
            break;
        case '"':
            entity = "&quot;";
            break;
        default:
            continue;
        }
        add(text.mid(from, i - from));
        add(entity);
        from = i + 1;
    }
    add(text.mid(from));
}

void ExportWriter::addStored(QStringView text, bool escaped)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n')
            continue;
        const qsizetype end = i > from && text[i - 1] == u'\r' ? i - 1 : i;
        escaped ? addEscaped(text.mid(from, end - from)) : add(text.mid(from, end - from));
        endLine();
        from = i + 1;
    }
    escaped ? addEscaped(text.mid(from)) : add(text.mid(from));
}

std::optional<QString> WriteExportFile(const QString &path, const QByteArray &bytes, DiskAccess *disk)
{
    return ReplaceFile(disk ? *disk : RealDisk(), path, bytes);
}

} // namespace pelorin
