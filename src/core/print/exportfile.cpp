#include "core/print/exportfile.h"

#include "core/storage/diskaccess.h"
#include "core/storage/filesetsave.h"

#include <QRegularExpression>

namespace pelorin {

QString CreditLine()
{
    return QStringLiteral("Written by the Pelorin developers");
}

QStringList StoredLines(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n"));
    return text.split(lineBreak);
}

QByteArray ExportBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<QString> WriteExportFile(const QString &path, const QByteArray &bytes, DiskAccess *disk)
{
    return ReplaceFile(disk ? *disk : RealDisk(), path, bytes);
}

} // namespace pelorin
