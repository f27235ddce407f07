#pragma once

// The six log files in one fuzz input: the files' bytes one after the other, each ended by
// FileSeparator; a file that is only MissingMarker does not exist, and files the input does not
// reach are missing too. The separator is in the target's dictionary, so mutations find it.

#include "core/storage/logfiles.h"

#include <QByteArray>
#include <QByteArrayView>

namespace pelorin::fuzz {

inline constexpr QByteArrayView FileSeparator = "#PELFILE#";
inline constexpr QByteArrayView MissingMarker = "#MISSING#";

inline LogFileBytes SplitLogInput(QByteArrayView input)
{
    LogFileBytes files;
    qsizetype at = 0;
    for (FileBytes *file : files.all()) {
        if (at > input.size())
            break;
        qsizetype end = input.indexOf(FileSeparator, at);
        if (end < 0)
            end = input.size();
        const QByteArrayView bytes = input.sliced(at, end - at);
        if (bytes != MissingMarker)
            *file = FileBytes{true, bytes.toByteArray()};
        at = end + FileSeparator.size();
    }
    return files;
}

inline QByteArray JoinLogInput(const LogFileBytes &files)
{
    QByteArray input;
    for (const FileBytes *file : files.all()) {
        input += file->exists ? file->bytes : MissingMarker.toByteArray();
        input += FileSeparator.toByteArray();
    }
    return input;
}

} // namespace pelorin::fuzz
