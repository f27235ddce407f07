#include "core/document/divefield.h"

namespace pelorin {

namespace {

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
    return *numberOf(const_cast<DiveRecord &>(dive), field);
}

void WriteField(DiveRecord &dive, DiveField field, const FieldValue &value)
{
    if (field.group == DiveField::Comments)
        dive.Comments = std::get<QString>(value);
    else
        *numberOf(dive, field) = std::get<qint16>(value);
}

QString FieldCaption(DiveField field, UnitSystem units)
{
    static const char *const measurements[BDataCount] = {"PSI In", "Out", "Tank Sz.", "Bottom Time", "Maximum Depth",
                                                         "Weight", "Air", "Surface",  "Bottom",      "Visibility"};
    static const char *const lists[CDataCount] = {"Location", "Type", "Buddies", "Gear"};
    static const char *const conditions[EDataCount] = {"Freshwater", "Saltwater", "Boat", "Shore",
                                                       "Waves",      "Current",   "Surf", "Surge"};
    switch (field.group) {
    case DiveField::DateTime:
        if (field.slot <= Year)
            return QStringLiteral("Date");
        return field.slot <= EntryMinute ? QStringLiteral("Entry") : QStringLiteral("Exit");
    case DiveField::Measurement:
        if (field.slot == PressureIn && units == UnitSystem::Metric)
            return QStringLiteral("Bar In");
        return QLatin1String(measurements[field.slot]);
    case DiveField::List:
        return QLatin1String(lists[field.slot]);
    case DiveField::Condition:
        return QLatin1String(conditions[field.slot]);
    case DiveField::Comments:
        return QStringLiteral("Comments");
    case DiveField::Rating:
        return QStringLiteral("Rating");
    case DiveField::Profile:
        return QStringLiteral("Profile");
    }
    return {};
}

} // namespace pelorin
