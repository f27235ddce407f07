#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelorin {

class DiskAccess;

// The credit line of both exports.
QString CreditLine();

// The lines of a stored multi-line text (comments keep the line breaks of the box they were typed
// in, "\r\n" or "\n"), so that each comes out as a line of its own with the file's line ends.
QStringList StoredLines(const QString &text);

// The file's bytes: every line in UTF-8, ended by a carriage return and a line feed.
QByteArray ExportBytes(const QStringList &lines);

// Replaces the file at `path` by `bytes` atomically, flushed and synced, so a failure (a full disk
// too) leaves an older file whole. Returns the reason when the file cannot be written, nothing
// on success. `disk` is the real disk unless a test hands in another.
std::optional<QString> WriteExportFile(const QString &path, const QByteArray &bytes, DiskAccess *disk = nullptr);

} // namespace pelorin
