#include "core/print/exportfile.h"

#include "core/storage/diskaccess.h"
#include "core/storage/filesetsave.h"

namespace pelorin {

QString CreditLine()
{
    return QStringLiteral("Written by the Pelorin developers");
}

void ExportWriter::add(QStringView text)
{
    // Most texts are plain ASCII: copy those without a conversion of their own.
    const qsizetype start = m_bytes.size();
    m_bytes.resize(start + text.size());
    char *out = m_bytes.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) {
            m_bytes.resize(start + i);
            m_bytes += text.mid(i).toUtf8();
            return;
        }
        out[i] = char(c);
    }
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
