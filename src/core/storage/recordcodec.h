#pragma once

#include "core/storage/bytecodec.h"
#include "core/storage/records.h"

#include <array>

namespace pelorin {

// The six file names in the order the divers file and the settings list them:
// dive, location, type, buddy, gear, profile file.
std::array<QString *, 6> FileNames(DiverFiles &files);
std::array<const QString *, 6> FileNames(const DiverFiles &files);

// The file form of each record: members in order, no padding. Readers fill a record in place,
// so that tables can be read without moving records around.

void ReadDive(ByteReader &in, DiveRecord &record);
void WriteDive(ByteWriter &out, const DiveRecord &dive); // 64 bytes + the comment's length

void ReadLocation(ByteReader &in, LocationRecord &record);
void WriteLocation(ByteWriter &out, const LocationRecord &location);

// List records carry a third string that is skipped on reading and written empty.
void ReadListEntry(ByteReader &in, ListRecord &record);
void WriteListEntry(ByteWriter &out, const ListRecord &entry);

void ReadProfile(ByteReader &in, ProfileRecord &record);
void WriteProfile(ByteWriter &out, const ProfileRecord &profile); // 618 bytes + the texts' lengths

void ReadDiver(ByteReader &in, DiverRecord &record);
void WriteDiver(ByteWriter &out, const DiverRecord &diver); // seven strings

} // namespace pelorin
