#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace pelorin {

// Text in the data files is Windows-1252, the code page the log files were first written in.
// The five bytes that code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// characters of the same value, so every byte sequence reads back and writes out unchanged.

QString DecodeWindows1252(QByteArrayView bytes);

// A character Windows-1252 cannot hold becomes '?'; `lossless` (when given) turns false then.
QByteArray EncodeWindows1252(QStringView text, bool *lossless = nullptr);

// Writes the bytes of `text` to `out`, which must have room for text.size() bytes; returns how
// many were written (fewer when a surrogate pair became one '?').
qsizetype EncodeWindows1252Into(QStringView text, char *out, bool *lossless = nullptr);

// How many UTF-16 units from the start of [c, end) are plain ASCII, the common case in a log,
// looked at sixteen at a time; they are copied to `out` as bytes unless it is null. `out` needs
// room for end - c bytes: the bytes after the ASCII ones may be written too, for the caller to
// write over.
qsizetype AsciiPrefix(const QChar *c, const QChar *end, char *out);

// True when every character of `text` has a Windows-1252 byte.
bool IsWindows1252(QStringView text);

} // namespace pelorin
