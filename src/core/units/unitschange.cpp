/*
 * Changes the units of a saved log and tells what the change would lose. ConvertAndSaveLog
 * converts a copy, then hands it to SaveLog together with the new units key, so numbers and key
 * travel in one save. UnitsKeyIfChanged builds the same kind of key for a save that converts
 * nothing, and ConversionLosses makes a dry run through ConvertMeasurement to word the values that
 * would not survive.
 */
#include "core/units/unitschange.h"

#include "core/storage/settingsstore.h"
#include "core/units/units.h"
#include <QCoreApplication>

namespace pelorin {

namespace {

QString unitsValue(UnitSystem units) { return units == UnitSystem::Metric ? QStringLiteral("1") : QStringLiteral("0"); }

// What each measurement box holds, as the lines of a question name it.
const char *const SlotNames[BDataCount] = {
    QT_TRANSLATE_NOOP("UnitsChange", "start pressure"),     QT_TRANSLATE_NOOP("UnitsChange", "end pressure"),
    QT_TRANSLATE_NOOP("UnitsChange", "tank size"),          QT_TRANSLATE_NOOP("UnitsChange", "bottom time"),
    QT_TRANSLATE_NOOP("UnitsChange", "maximum depth"),      QT_TRANSLATE_NOOP("UnitsChange", "weight"),
    QT_TRANSLATE_NOOP("UnitsChange", "air temperature"),    QT_TRANSLATE_NOOP("UnitsChange", "surface temperature"),
    QT_TRANSLATE_NOOP("UnitsChange", "bottom temperature"), QT_TRANSLATE_NOOP("UnitsChange", "visibility")};

} // namespace

UnitsChange ConvertAndSaveLog(const DataFolder &folder, const DiverFiles &files, DiverLog &log, SettingsStore &settings,
                              UnitSystem from, UnitSystem to, const SaveGuard &guard, const SaveStepHook &hook)
{
    UnitsChange change;
    DiverLog converted = log;
    // The test asks whether an index was returned, not whether it is nonzero, so 0, a profile,
    // stops the save too.
    if ((change.unconvertible = ConvertLog(converted, from, to)))
        return change;
    SaveGuard withKey = guard;
    // Each key entry holds section, name, new value and old value, in that order. This replaces
    // any settings the caller put in the guard; the rest of the guard is kept.
    withKey.settings = {&settings, {{SettingsStore::UnitsSection(), files.LogFile, unitsValue(to), unitsValue(from)}}};
    change.error = SaveLog(folder, files, converted, hook, {}, withKey);
    // The files now hold what this save wrote, failed or not: the log's next save must know it.
    log.FilesOnDisk = std::move(converted.FilesOnDisk);
    log.PendingBackups = std::move(converted.PendingBackups);
    return change;
}

SaveSettings UnitsKeyIfChanged(SettingsStore &settings, const QString &logFile, UnitSystem units)
{
    SaveSettings key{&settings, {}};
    // A log without a file name has nothing to file the key under, so it gets none. The store
    // pointer is set even when the key list stays empty.
    const UnitSystem stored = UnitsOf(settings, logFile);
    if (!logFile.isEmpty() && stored != units)
        key.keys.append({SettingsStore::UnitsSection(), logFile, unitsValue(units), unitsValue(stored)});
    return key;
}

QStringList ConversionLosses(const DiverLog &log, UnitSystem from, UnitSystem to, int numberOffset)
{
    QStringList lines;
    if (from == to)
        return lines;
    for (int k = 1; k < log.Dives.size(); ++k) {
        const DiveRecord &dive = log.Dives.at(k);
        for (int slot = 0; slot < BDataCount; ++slot) {
            const qint16 stored = dive.BData[slot];
            const Quantity q = QuantityOf(slot);
            if (stored == 0 || q == Quantity::Minutes)
                continue;
            // A result that cannot be held gives no line here; ConvertLog is what reports it. A 0
            // can come from rounding, as 1 lb is 0.45 kg, or from the visibility limit, as 62 m is
            // 203 ft and above 200.
            const std::optional<qint16> v = ConvertMeasurement(dive, slot, from, to);
            const QString what = QCoreApplication::translate("UnitsChange", "dive %1: %2 %3 %4")
                                     .arg(k + numberOffset)
                                     .arg(QCoreApplication::translate("UnitsChange", SlotNames[slot]))
                                     .arg(stored)
                                     .arg(UnitLabel(q, from));
            // Tested before the zero case because ConvertMeasurement returns the old number here,
            // which is not 0 and would pass unnoticed.
            if (q == Quantity::TankSize && !TankWaterLitres(from, stored, dive.BData[PressureIn]))
                lines.append(QCoreApplication::translate("UnitsChange",
                                                         "%1 has no start pressure to convert by, so it becomes %2 %3")
                                 .arg(what)
                                 .arg(stored)
                                 .arg(UnitLabel(q, to)));
            else if (v && *v == 0)
                lines.append(
                    QCoreApplication::translate("UnitsChange", "%1 becomes 0 %2, which the log reads as not entered")
                        .arg(what, UnitLabel(q, to)));
        }
    }
    return lines;
}

} // namespace pelorin
