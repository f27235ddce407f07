#pragma once

#include "core/storage/bytecodec.h"
#include "core/storage/records.h"

#include <array>

namespace pelorin {

// The six file names in the order the divers file and the settings list them:
// dive, location, type, buddy, gear, profile file.
std::array<QString *, 6> FileNames(DiverFiles &files);
std::array<const QString *, 6> FileNames(const DiverFiles &files);

// The file form of each record: members in order, no padding.

DiveRecord ReadDive(ByteReader &in);
void WriteDive(ByteWriter &out, const DiveRecord &dive); // 64 bytes + the comment's length

LocationRecord ReadLocation(ByteReader &in);
void WriteLocation(ByteWriter &out, const LocationRecord &location);

// List records carry a third string that is skipped on reading and written empty.
ListRecord ReadListEntry(ByteReader &in);
void WriteListEntry(ByteWriter &out, const ListRecord &entry);

ProfileRecord ReadProfile(ByteReader &in);
void WriteProfile(ByteWriter &out, const ProfileRecord &profile); // 618 bytes + the texts' lengths

DiverRecord ReadDiver(ByteReader &in);
void WriteDiver(ByteWriter &out, const DiverRecord &diver); // seven strings

} // namespace pelorin
