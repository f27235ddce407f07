/*
 * Turns records into bytes and back in matching pairs: each writer emits the fields in exactly the
 * sequence its reader takes them. Nothing in the bytes marks a field, so changing the order or an
 * array's size on one side shifts everything after it.
 */
#include "core/storage/recordcodec.h"

namespace pelorin {

namespace {

// The count comes from the array's type, so the enum or constant that sizes a record's array also
// fixes its length in the file.
template <std::size_t N> void readNumbers(ByteReader &in, std::array<qint16, N> &values)
{
    in.readInt16s(values.data(), qsizetype(N));
}

template <std::size_t N> void writeNumbers(ByteWriter &out, const std::array<qint16, N> &values)
{
    out.writeInt16s(values.data(), qsizetype(N));
}

} // namespace

// The pointers lead into `f`, so writing through them fills the struct; they hold only while it
// lives. ReadLogSnapshot pairs them by index with LogFileBytes::all().
std::array<QString *, 6> FileNames(DiverFiles &f)
{
    return {&f.LogFile, &f.LocationFile, &f.TypeFile, &f.BuddyFile, &f.GearFile, &f.ProfileFile};
}

std::array<const QString *, 6> FileNames(const DiverFiles &f)
{
    return {&f.LogFile, &f.LocationFile, &f.TypeFile, &f.BuddyFile, &f.GearFile, &f.ProfileFile};
}

void ReadDive(ByteReader &in, DiveRecord &dive)
{
    readNumbers(in, dive.AData);
    readNumbers(in, dive.BData);
    readNumbers(in, dive.CData);
    dive.Comments = in.readString();
    readNumbers(in, dive.EData);
    dive.Rating = in.readInt16();
    dive.ProfileIndex = in.readInt16();
}

// The four arrays hold 7 + 10 + 4 + 8 = 29 numbers, 58 bytes; rating and profile index make 62,
// and the comment's length takes the other 2.
void WriteDive(ByteWriter &out, const DiveRecord &dive)
{
    writeNumbers(out, dive.AData);
    writeNumbers(out, dive.BData);
    writeNumbers(out, dive.CData);
    out.writeString(dive.Comments);
    writeNumbers(out, dive.EData);
    out.writeInt16(dive.Rating);
    out.writeInt16(dive.ProfileIndex);
}

void ReadLocation(ByteReader &in, LocationRecord &location)
{
    location.Name = in.readString();
    location.Notes = in.readString();
    location.PictureFile = in.readString();
}

void WriteLocation(ByteWriter &out, const LocationRecord &location)
{
    out.writeString(location.Name);
    out.writeString(location.Notes);
    out.writeString(location.PictureFile);
}

void ReadListEntry(ByteReader &in, ListRecord &entry)
{
    entry.Name = in.readString();
    entry.Notes = in.readString();
    // The unused string must still be consumed, or the next entry's name would be read from it.
    in.skipString();
}

void WriteListEntry(ByteWriter &out, const ListRecord &entry)
{
    out.writeString(entry.Name);
    out.writeString(entry.Notes);
    out.writeString(QStringView());
}

void ReadProfile(ByteReader &in, ProfileRecord &profile)
{
    readNumbers(in, profile.Times);
    readNumbers(in, profile.Depths);
    for (QString &text : profile.Texts)
        text = in.readString();
}

// All times come first, then all depths: 2 × 151 numbers are 604 bytes, and seven text lengths add
// 14, giving 618.
void WriteProfile(ByteWriter &out, const ProfileRecord &profile)
{
    writeNumbers(out, profile.Times);
    writeNumbers(out, profile.Depths);
    for (const QString &text : profile.Texts)
        out.writeString(text);
}

void ReadDiver(ByteReader &in, DiverRecord &diver)
{
    diver.DiverName = in.readString();
    for (QString *name : FileNames(diver.Files))
        *name = in.readString();
}

void WriteDiver(ByteWriter &out, const DiverRecord &diver)
{
    out.writeString(diver.DiverName);
    for (const QString *name : FileNames(diver.Files))
        out.writeString(*name);
}

} // namespace pelorin
