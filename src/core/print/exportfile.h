#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>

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
    // A string literal: its length is known when the program is built.
    template <std::size_t N> void add(const char (&literal)[N])
    {
        Q_ASSERT(literal[N - 1] == '\0');
        addBytes(literal, qsizetype(N - 1));
    }
    void add(std::string_view ascii) { addBytes(ascii.data(), qsizetype(ascii.size())); }
    void add(char ascii) { *extend(1) = ascii; }
    void add(QLatin1String ascii) { addBytes(ascii.data(), ascii.size()); }
    // The text with &, <, > and " written as entities, so no text from the log can break a page.
    void addEscaped(QStringView text);
    // A stored multi-line text (comments keep the line breaks of the box they were typed in,
    // "\r\n" or "\n"): each of its lines ended as a line of the file, the last one left open.
    // `lineEnd` goes before each of those ends: a web page's "<br>", which a browser shows.
    void addStored(QStringView text, bool escaped, QLatin1String lineEnd = {});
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
    // `watch` sees every piece before the file does, e.g. to check what is written as it goes.
    void watchPieces(std::function<void(QByteArrayView)> watch) { m_watch = std::move(watch); }

private:
    void addBytes(const char *bytes, qsizetype count)
    {
        char *to = extend(count);
        // Most parts are a few bytes (a label, a tag, digits): two overlapping copies of fixed size
        // cost less than a call.
        if (count >= 8 && count <= 16) {
            std::memcpy(to, bytes, 8);
            std::memcpy(to + count - 8, bytes + count - 8, 8);
        } else if (count >= 4 && count < 8) {
            std::memcpy(to, bytes, 4);
            std::memcpy(to + count - 4, bytes + count - 4, 4);
        } else if (count < 4) {
            for (qsizetype i = 0; i < count; ++i)
                to[i] = bytes[i];
        } else {
            std::memcpy(to, bytes, size_t(count));
        }
    }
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
    std::function<void(QByteArrayView)> m_watch;
};

// Replaces the file at `path` by `bytes` atomically, flushed and synced, so a failure (a full disk
// too) leaves an older file whole. Returns the reason when the file cannot be written, nothing
// on success. `disk` is the real disk unless a test hands in another.
std::optional<QString> WriteExportFile(const QString &path, const QByteArray &bytes, DiskAccess *disk = nullptr);

// The same for an export written by `write` into the writer it is handed, piece by piece. When
// `check` is given it runs after the last piece: a reason it returns stops the file from replacing
// the old one, and is returned.
std::optional<QString> WriteExportFile(const QString &path, const std::function<void(ExportWriter &)> &write,
                                       DiskAccess *disk = nullptr,
                                       const std::function<std::optional<QString>()> &check = {});

} // namespace pelorin
