#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <optional>

namespace pelorin {

class DiskAccess;

// The credit line of both exports.
QString CreditLine();

// Builds an export file's bytes in one buffer: texts in UTF-8, every line ended by a carriage
// return and a line feed.
class ExportWriter {
public:
    explicit ExportWriter(qsizetype expectedBytes = 0) { m_bytes.resize(expectedBytes); }

    void add(QStringView text);
    void add(const char *ascii) { addBytes(ascii, qsizetype(qstrlen(ascii))); }
    void add(char ascii) { *extend(1) = ascii; }
    void add(QLatin1String ascii) { addBytes(ascii.data(), ascii.size()); }
    // The text with &, <, > and " written as entities, so no text from the log can break a page.
    void addEscaped(QStringView text);
    // A stored multi-line text (comments keep the line breaks of the box they were typed in,
    // "\r\n" or "\n"): each of its lines ended as a line of the file, the last one left open.
    void addStored(QStringView text, bool escaped);
    void endLine() { addBytes("\r\n", 2); }
    template <typename... Parts> void line(const Parts &...parts)
    {
        (add(parts), ...);
        endLine();
    }

    QByteArray take()
    {
        m_bytes.truncate(m_used);
        m_used = 0;
        return std::move(m_bytes);
    }

private:
    void addBytes(const char *bytes, qsizetype count) { std::memcpy(extend(count), bytes, size_t(count)); }
    // Room for `count` more bytes; the buffer runs ahead of what was written, and take() trims it.
    char *extend(qsizetype count)
    {
        if (m_used + count > m_bytes.size())
            m_bytes.resize(std::max(m_used + count, 2 * m_bytes.size() + 256));
        char *at = m_bytes.data() + m_used;
        m_used += count;
        return at;
    }

    QByteArray m_bytes;
    qsizetype m_used = 0;
};

// Replaces the file at `path` by `bytes` atomically, flushed and synced, so a failure (a full disk
// too) leaves an older file whole. Returns the reason when the file cannot be written, nothing
// on success. `disk` is the real disk unless a test hands in another.
std::optional<QString> WriteExportFile(const QString &path, const QByteArray &bytes, DiskAccess *disk = nullptr);

} // namespace pelorin
