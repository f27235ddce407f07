#pragma once

#include "core/storage/records.h"
#include "core/units/unitsystem.h"

#include <QString>

#include <optional>

namespace pelorin {

struct DiverLog;
class SettingsStore;

// What a measurement slot of a dive measures. Bottom time is minutes in both systems.
enum class Quantity {
    Pressure,    // psi | bar
    TankSize,    // cubic feet of gas at the working pressure | litres of water volume
    Depth,       // feet | metres (maximum depth and visibility)
    Weight,      // pounds | kilograms
    Temperature, // degrees Fahrenheit | degrees Celsius
    Minutes,
};

UnitSystem UnitsOf(const SettingsStore &settings, const QString &logFile);
void WriteUnitsOf(SettingsStore &settings, const QString &logFile, UnitSystem units);

Quantity QuantityOf(int bDataSlot);

// "PSI", "cu ft", "ft", "lb", "°F", "min" or "bar", "l", "m", "kg", "°C", "min": the unit after a number.
QString UnitLabel(Quantity quantity, UnitSystem units);
// The pressure word at the head of a caption: "PSI" or "Bar" ("PSI In", "Bar In:").
QString PressureWord(UnitSystem units);

// Stored numbers to and from SI units (pascal, metre, kilogram, kelvin). Tank size is not one of
// them: see TankWaterLitres.
double ToSi(Quantity quantity, UnitSystem units, double value);
double FromSi(Quantity quantity, UnitSystem units, double si);

inline constexpr double LitresPerCubicFoot = 28.317;

// The tank's water volume in litres. An imperial size is the gas the tank holds at its working
// pressure, for which the dive's start pressure stands in: litres = cubic feet x 28.317 / bar.
// nullopt when that cannot be known: no start pressure (0 or less) or no tank size.
std::optional<double> TankWaterLitres(UnitSystem units, qint16 tankSize, qint16 startPressure);
// A water volume as `units` hold a tank size for a dive started at `startPressureBar`;
// nullopt for an imperial size when the start pressure is 0 or less.
std::optional<double> TankSizeFromLitres(UnitSystem units, double litres, double startPressureBar);

// A measured value as the slot holds it, by the same rules as typing it: rounded half to even;
// nullopt beyond +-32000, which the box would not keep; a visibility above 200 or at or below 0
// is 0, as the visibility box makes it.
std::optional<qint16> StoredMeasurement(int bDataSlot, double value);

// The stored number of `bDataSlot` in the other system. 0 stays 0 (a value never entered), the
// tank size follows the tank rule with the dive's start pressure and stays as it is without one.
// nullopt when the result cannot be held.
std::optional<qint16> ConvertMeasurement(const DiveRecord &dive, int bDataSlot, UnitSystem from, UnitSystem to);

// Every measurement of every dive and every profile's depths into `to`, all or nothing: on failure
// nothing changes and the index of the first dive that cannot be held is returned (0 for a profile).
std::optional<int> ConvertLog(DiverLog &log, UnitSystem from, UnitSystem to);

// Whether any dive holds a measurement or a profile that a change of units would concern.
bool HasMeasurements(const DiverLog &log);

} // namespace pelorin
