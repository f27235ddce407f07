#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

namespace pelorin {

class DiskAccess;
class FileReplacement;

// The credit line of both exports.
QString CreditLine();

// Builds an export file's bytes: texts in UTF-8, every line ended by a carriage return and a line
// feed. Either in one buffer, taken whole at the end, or handed to a file in pieces of one
// reused buffer, so that a large export costs no more memory than a piece (and no page faults).
class ExportWriter {
public:
    explicit ExportWriter(qsizetype expectedBytes = 0) { m_bytes.resize(expectedBytes); }
    ExportWriter(FileReplacement &file, qsizetype pieceBytes);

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

    // The bytes of a writer without a file.
    QByteArray take()
    {
        m_bytes.truncate(m_used);
        m_used = 0;
        return std::move(m_bytes);
    }
    // Hands what is buffered to the file; false once a piece could not be written.
    bool flush();

private:
    void addBytes(const char *bytes, qsizetype count) { std::memcpy(extend(count), bytes, size_t(count)); }
    // Room for `count` more bytes; the buffer runs ahead of what was written, and take() trims it.
    char *extend(qsizetype count)
    {
        if (m_used + count > m_bytes.size())
            makeRoom(count);
        char *at = m_bytes.data() + m_used;
        m_used += count;
        return at;
    }
    void makeRoom(qsizetype count);

    QByteArray m_bytes;
    qsizetype m_used = 0;
    FileReplacement *m_file = nullptr;
};

// Replaces the file at `path` by `bytes` atomically, flushed and synced, so a failure (a full disk
// too) leaves an older file whole. Returns the reason when the file cannot be written, nothing
// on success. `disk` is the real disk unless a test hands in another.
std::optional<QString> WriteExportFile(const QString &path, const QByteArray &bytes, DiskAccess *disk = nullptr);

// The same for an export written by `write` into the writer it is handed, piece by piece.
std::optional<QString> WriteExportFile(const QString &path, const std::function<void(ExportWriter &)> &write,
                                       DiskAccess *disk = nullptr);

} // namespace pelorin
