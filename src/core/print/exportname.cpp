#include "core/print/exportname.h"

namespace pelorin {

QString MakeExportName(const QString &text)
{
    QString name;
    // One "_" per character, not per UTF-16 unit, so a character outside the BMP is one "_".
    for (uint u : text.toUcs4()) {
        char32_t c = u;
        if (c >= U'A' && c <= U'Z')
            c += U'a' - U'A';
        name.append(c >= U'a' && c <= U'z' ? QChar(char16_t(c)) : QLatin1Char('_'));
    }
    return name.isEmpty() ? QStringLiteral("default") : name;
}

QString ExportNameForDiver(const QString &diverName)
{
    QList<uint> characters = diverName.toUcs4();
    if (characters.size() > ExportNameLength)
        characters.resize(ExportNameLength);
    return MakeExportName(
        QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), characters.size()));
}

} // namespace pelorin
