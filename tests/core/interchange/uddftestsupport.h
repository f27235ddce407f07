#pragma once

// What the UDDF tests share: reading bytes as a file, and a new diver's log.

#include "core/interchange/uddfreader.h"
#include "core/logbook/appstate.h"
#include "core/storage/logfiles.h"

#include <QBuffer>

namespace pelorin::test {

inline std::variant<UddfFile, UddfError> ReadUddfBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadUddf(buffer);
}

// A new diver's log: the default set with its one empty dive.
inline AppState DefaultLog(UnitSystem units)
{
    AppState s;
    CreateDefaultLog(s);
    s.Units = units;
    return s;
}

} // namespace pelorin::test
