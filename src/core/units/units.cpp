/*
 * Converts the numbers of a dive log between imperial and metric, with SI units as the meeting
 * point. QuantityOf turns a slot number into a quantity, ToSi and FromSi carry the value across,
 * and StoredMeasurement rounds and range-checks the result for its 16-bit slot. Tank size takes
 * its own route through litres of water volume, because its imperial form depends on the dive's
 * start pressure. ConvertLog applies this to dives and profile depths on copies, which replace the
 * log's own lists only at the end.
 */
#include "core/units/units.h"

#include "core/logbook/numbers.h"
#include "core/storage/diverlog.h"
#include "core/storage/settingsstore.h"

#include <algorithm>
#include <cmath>

namespace pelorin {

namespace {

constexpr double PascalPerPsi = 6894.757293168;
constexpr double PascalPerBar = 100000.0;
constexpr double MetresPerFoot = 0.3048;
constexpr double KilogramsPerPound = 0.45359237;
constexpr double MeasurementLimit = 32000;

// 3000 psi gives 3000 x 6894.757 / 100000, about 206.84 bar.
double psiToBar(double psi) { return psi * PascalPerPsi / PascalPerBar; }

} // namespace

UnitSystem UnitsOf(const SettingsStore &settings, const QString &logFile)
{
    // Only a stored 1 means metric; any other number reads as imperial.
    return settings.Units(logFile) == 1 ? UnitSystem::Metric : UnitSystem::Imperial;
}

void WriteUnitsOf(SettingsStore &settings, const QString &logFile, UnitSystem units)
{
    settings.WriteUnits(logFile, units == UnitSystem::Metric ? 1 : 0);
}

Quantity QuantityOf(int bDataSlot)
{
    switch (bDataSlot) {
    case PressureIn:
    case PressureOut:
        return Quantity::Pressure;
    case TankSize:
        return Quantity::TankSize;
    case MaxDepth:
    case Visibility:
        return Quantity::Depth;
    case Weight:
        return Quantity::Weight;
    case AirTemp:
    case SurfaceTemp:
    case BottomTemp:
        return Quantity::Temperature;
    // Any slot not listed above counts as minutes, which have the same number in both systems.
    default:
        return Quantity::Minutes;
    }
}

QString UnitLabel(Quantity quantity, UnitSystem units)
{
    const bool metric = units == UnitSystem::Metric;
    switch (quantity) {
    case Quantity::Pressure:
        return metric ? QStringLiteral("bar") : QStringLiteral("PSI");
    case Quantity::TankSize:
        return metric ? QStringLiteral("l") : QStringLiteral("cu ft");
    case Quantity::Depth:
        return metric ? QStringLiteral("m") : QStringLiteral("ft");
    case Quantity::Weight:
        return metric ? QStringLiteral("kg") : QStringLiteral("lb");
    case Quantity::Temperature:
        return metric ? QStringLiteral("°C") : QStringLiteral("°F");
    case Quantity::Minutes:
        break;
    }
    return QStringLiteral("min");
}

QString PressureWord(UnitSystem units)
{
    return units == UnitSystem::Metric ? QStringLiteral("Bar") : QStringLiteral("PSI");
}

double ToSi(Quantity quantity, UnitSystem units, double value)
{
    const bool metric = units == UnitSystem::Metric;
    switch (quantity) {
    case Quantity::Pressure:
        return value * (metric ? PascalPerBar : PascalPerPsi);
    case Quantity::Depth:
        return metric ? value : value * MetresPerFoot;
    case Quantity::Weight:
        return metric ? value : value * KilogramsPerPound;
    case Quantity::Temperature:
        // The 32 comes off before scaling and the kelvin offset goes on last: 212 °F is 180 x 5 /
        // 9 = 100 °C, or 373.15 K.
        return (metric ? value : (value - 32.0) * 5.0 / 9.0) + 273.15;
    case Quantity::Minutes:
        return value * 60.0;
    // No fixed factor exists for tank size, so it passes through unchanged here and in FromSi.
    case Quantity::TankSize:
        break;
    }
    return value;
}

double FromSi(Quantity quantity, UnitSystem units, double si)
{
    const bool metric = units == UnitSystem::Metric;
    switch (quantity) {
    case Quantity::Pressure:
        return si / (metric ? PascalPerBar : PascalPerPsi);
    case Quantity::Depth:
        return metric ? si : si / MetresPerFoot;
    case Quantity::Weight:
        return metric ? si : si / KilogramsPerPound;
    case Quantity::Temperature: {
        const double celsius = si - 273.15;
        return metric ? celsius : celsius * 9.0 / 5.0 + 32.0;
    }
    case Quantity::Minutes:
        return si / 60.0;
    case Quantity::TankSize:
        break;
    }
    return si;
}

std::optional<double> TankWaterLitres(UnitSystem units, qint16 tankSize, qint16 startPressure)
{
    if (tankSize == 0)
        return std::nullopt;
    // A metric size already is the water volume, so the start pressure plays no part, even when it
    // is 0.
    if (units == UnitSystem::Metric)
        return double(tankSize);
    if (startPressure <= 0)
        return std::nullopt;
    // 80 cu ft started at 3000 psi: 80 x 28.317 / 206.84, about 10.95 litres.
    return tankSize * LitresPerCubicFoot / psiToBar(startPressure);
}

std::optional<double> TankSizeFromLitres(UnitSystem units, double litres, double startPressureBar)
{
    if (units == UnitSystem::Metric)
        return litres;
    if (startPressureBar <= 0)
        return std::nullopt;
    // The inverse of TankWaterLitres: 12 litres at 200 bar hold 2400 / 28.317, about 84.75 cu ft,
    // which is stored as 85.
    return litres * startPressureBar / LitresPerCubicFoot;
}

std::optional<qint16> StoredMeasurement(int bDataSlot, double value)
{
    // This must come before the cast, since converting a double outside the qint16 range is
    // undefined. NaN passes both comparisons, so it needs the isfinite test.
    if (!std::isfinite(value) || value > MeasurementLimit || value < -MeasurementLimit)
        return std::nullopt;
    const double v = RoundHalfEven(value);
    // The limits apply to the rounded number: 200.4 becomes 200 and is kept, while 0.4 becomes 0.
    if (bDataSlot == Visibility && (v > 200 || v <= 0))
        return qint16(0);
    return qint16(v);
}

std::optional<qint16> ConvertMeasurement(const DiveRecord &dive, int bDataSlot, UnitSystem from, UnitSystem to)
{
    const qint16 stored = dive.BData[bDataSlot];
    // Without the test for 0, a temperature never entered would turn from 0 °F into -18 °C.
    if (from == to || stored == 0)
        return stored;
    const Quantity q = QuantityOf(bDataSlot);
    if (q == Quantity::TankSize) {
        const std::optional<double> litres = TankWaterLitres(from, stored, dive.BData[PressureIn]);
        if (!litres)
            return stored;
        // The start pressure is read in the old units, like the tank size beside it. For a metric
        // size without one, the litres are known but `bar` is 0 or less, so TankSizeFromLitres
        // gives nothing and the number stays.
        const double bar = ToSi(Quantity::Pressure, from, dive.BData[PressureIn]) / PascalPerBar;
        const std::optional<double> size = TankSizeFromLitres(to, *litres, bar);
        return size ? StoredMeasurement(bDataSlot, *size) : stored;
    }
    // Rounding makes this inexact both ways: 60 ft is 18.288 m, stored as 18, and 18 m converts
    // back to 59 ft.
    return StoredMeasurement(bDataSlot, FromSi(q, to, ToSi(q, from, stored)));
}

std::optional<int> ConvertLog(DiverLog &log, UnitSystem from, UnitSystem to)
{
    QList<DiveRecord> converted = log.Dives;
    // Index 0 is skipped, so a failing dive is never reported as 0 and that value stays free to
    // mean a profile.
    for (int k = 1; k < converted.size(); ++k) {
        // Read from the untouched log, not from `converted`: the tank size needs the start
        // pressure in the old units, whatever order the slots are converted in.
        const DiveRecord &dive = log.Dives.at(k);
        for (int slot = 0; slot < BDataCount; ++slot) {
            const std::optional<qint16> v = ConvertMeasurement(dive, slot, from, to);
            if (!v)
                return k;
            converted[k].BData[slot] = *v;
        }
    }
    QList<ProfileRecord> profiles = log.Profiles;
    for (ProfileRecord &p : profiles) {
        // Entries start at 1 and the first zero time ends the profile; depths after it are left as
        // they are.
        for (int i = 1; i < ProfileEntries && p.Times[i] != 0; ++i) {
            const std::optional<qint16> depth = p.Depths[i] == 0
                                                    ? std::optional<qint16>(0)
                                                    : StoredMeasurement(
                                                        MaxDepth, FromSi(Quantity::Depth, to,
                                                                         ToSi(Quantity::Depth, from, p.Depths[i])));
            if (!depth)
                return 0;
            p.Depths[i] = *depth;
        }
    }
    // Reached only when every value fitted, which is what makes the conversion all or nothing.
    log.Dives = converted;
    log.Profiles = profiles;
    return std::nullopt;
}

bool HasMeasurements(const DiverLog &log)
{
    for (int k = 1; k < log.Dives.size(); ++k) {
        const DiveRecord &d = log.Dives.at(k);
        if (d.ProfileIndex > 0 || std::any_of(d.BData.begin(), d.BData.end(), [](qint16 v) { return v != 0; }))
            return true;
    }
    return false;
}

} // namespace pelorin
