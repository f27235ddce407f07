/*
 * Maps a DiveField, a group with a slot, to the member of a DiveRecord it stands for, so that
 * callers can read, write and name a field through one small type. ReadField and WriteField share
 * numberOf for the numeric fields and handle the comments, the one text field, themselves.
 * FieldCaption chooses its text by the same group and slot. The slot must lie within its group's
 * array.
 */
#include "core/document/divefield.h"

#include <QCoreApplication>

namespace pelorin {

namespace {

// Points into `dive` itself, so writing through the result changes the record. The comments have
// no number and give null, which is why both callers branch on that group first.
qint16 *numberOf(DiveRecord &dive, DiveField field)
{
    switch (field.group) {
    case DiveField::DateTime:
        return &dive.AData[field.slot];
    case DiveField::Measurement:
        return &dive.BData[field.slot];
    case DiveField::List:
        return &dive.CData[field.slot];
    case DiveField::Condition:
        return &dive.EData[field.slot];
    case DiveField::Rating:
        return &dive.Rating;
    case DiveField::Profile:
        return &dive.ProfileIndex;
    case DiveField::Comments:
        break;
    }
    return nullptr;
}

} // namespace

FieldValue ReadField(const DiveRecord &dive, DiveField field)
{
    if (field.group == DiveField::Comments)
        return dive.Comments;
    // The const_cast lets one lookup serve reading and writing; here the number is only copied
    // out.
    return *numberOf(const_cast<DiveRecord &>(dive), field);
}

// The value must hold the type that belongs to the field: std::get throws on a mismatch, before
// anything is assigned.
void WriteField(DiveRecord &dive, DiveField field, const FieldValue &value)
{
    if (field.group == DiveField::Comments)
        dive.Comments = std::get<QString>(value);
    else
        *numberOf(dive, field) = std::get<qint16>(value);
}

QString FieldCaption(DiveField field, UnitSystem units)
{
    // Indexed directly by slot, so the order of these entries must follow the slot order. The
    // macro only marks the texts for translation; they are translated at each call.
    static const char *const measurements[BDataCount] = {
        QT_TRANSLATE_NOOP("DiveField", "PSI In"),        QT_TRANSLATE_NOOP("DiveField", "Out"),
        QT_TRANSLATE_NOOP("DiveField", "Tank Sz."),      QT_TRANSLATE_NOOP("DiveField", "Bottom Time"),
        QT_TRANSLATE_NOOP("DiveField", "Maximum Depth"), QT_TRANSLATE_NOOP("DiveField", "Weight"),
        QT_TRANSLATE_NOOP("DiveField", "Air"),           QT_TRANSLATE_NOOP("DiveField", "Surface"),
        QT_TRANSLATE_NOOP("DiveField", "Bottom"),        QT_TRANSLATE_NOOP("DiveField", "Visibility")};
    static const char *const lists[CDataCount] = {
        QT_TRANSLATE_NOOP("DiveField", "Location"), QT_TRANSLATE_NOOP("DiveField", "Type"),
        QT_TRANSLATE_NOOP("DiveField", "Buddies"), QT_TRANSLATE_NOOP("DiveField", "Gear")};
    static const char *const conditions[EDataCount] = {
        QT_TRANSLATE_NOOP("DiveField", "Freshwater"), QT_TRANSLATE_NOOP("DiveField", "Saltwater"),
        QT_TRANSLATE_NOOP("DiveField", "Boat"),       QT_TRANSLATE_NOOP("DiveField", "Shore"),
        QT_TRANSLATE_NOOP("DiveField", "Waves"),      QT_TRANSLATE_NOOP("DiveField", "Current"),
        QT_TRANSLATE_NOOP("DiveField", "Surf"),       QT_TRANSLATE_NOOP("DiveField", "Surge")};
    switch (field.group) {
    case DiveField::DateTime:
        // Relies on the slot order: the date slots up to Year come first, then the entry time up
        // to EntryMinute, then the exit time. Several slots thus share one caption.
        if (field.slot <= Year)
            return QCoreApplication::translate("DiveField", "Date");
        return field.slot <= EntryMinute ? QCoreApplication::translate("DiveField", "Entry")
                                         : QCoreApplication::translate("DiveField", "Exit");
    case DiveField::Measurement:
        // This is the one caption that names a unit, so it alone depends on the unit system.
        if (field.slot == PressureIn && units == UnitSystem::Metric)
            return QCoreApplication::translate("DiveField", "Bar In");
        return QCoreApplication::translate("DiveField", measurements[field.slot]);
    case DiveField::List:
        return QCoreApplication::translate("DiveField", lists[field.slot]);
    case DiveField::Condition:
        return QCoreApplication::translate("DiveField", conditions[field.slot]);
    case DiveField::Comments:
        return QCoreApplication::translate("DiveField", "Comments");
    case DiveField::Rating:
        return QCoreApplication::translate("DiveField", "Rating");
    case DiveField::Profile:
        return QCoreApplication::translate("DiveField", "Profile");
    }
    // Reached only by a group value outside the enum, since the switch handles each named one.
    return {};
}

} // namespace pelorin
