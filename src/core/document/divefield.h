#pragma once

#include "core/storage/records.h"
#include "core/units/unitsystem.h"

#include <QString>

#include <variant>

namespace pelorin {

// One stored field of a dive: the record's array and the slot in it.
struct DiveField {
    enum Group : quint8 { DateTime, Measurement, List, Comments, Condition, Rating, Profile };
    Group group = Comments;
    int slot = 0; // ADataSlot, BDataSlot, CDataSlot or EDataSlot; 0 for the others

    static DiveField dateTime(int s) { return {DateTime, s}; }
    static DiveField measurement(int s) { return {Measurement, s}; }
    static DiveField list(int s) { return {List, s}; }
    static DiveField condition(int s) { return {Condition, s}; }
    static DiveField comments() { return {Comments, 0}; }
    static DiveField rating() { return {Rating, 0}; }
    static DiveField profile() { return {Profile, 0}; }

    friend bool operator==(const DiveField &, const DiveField &) = default;
};

// A field's value: the comments are text, every other field a number.
using FieldValue = std::variant<qint16, QString>;

FieldValue ReadField(const DiveRecord &dive, DiveField field);
void WriteField(DiveRecord &dive, DiveField field, const FieldValue &value);

// The caption beside the field's box, as an undo step names it: "Maximum Depth", "Date", "Surf".
QString FieldCaption(DiveField field, UnitSystem units);

} // namespace pelorin
