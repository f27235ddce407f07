#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelorin {

class DiskAccess;

// The credit line of both exports.
QString CreditLine();

// Builds an export file's bytes in one buffer: texts in UTF-8, every line ended by a carriage
// return and a line feed.
class ExportWriter {
public:
    explicit ExportWriter(qsizetype expectedBytes = 0) { m_bytes.reserve(expectedBytes); }

    void add(QStringView text);
    void add(const char *ascii) { m_bytes.append(ascii); }
    void add(char ascii) { m_bytes.append(ascii); }
    // The text with &, <, > and " written as entities, so no text from the log can break a page.
    void addEscaped(QStringView text);
    // A stored multi-line text (comments keep the line breaks of the box they were typed in,
    // "\r\n" or "\n"): each of its lines ended as a line of the file, the last one left open.
    void addStored(QStringView text, bool escaped);
    void endLine() { m_bytes.append("\r\n", 2); }
    template <typename... Parts> void line(const Parts &...parts)
    {
        (add(parts), ...);
        endLine();
    }

    QByteArray take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

// Replaces the file at `path` by `bytes` atomically, flushed and synced, so a failure (a full disk
// too) leaves an older file whole. Returns the reason when the file cannot be written, nothing
// on success. `disk` is the real disk unless a test hands in another.
std::optional<QString> WriteExportFile(const QString &path, const QByteArray &bytes, DiskAccess *disk = nullptr);

} // namespace pelorin
