#pragma once

#include "core/storage/records.h"

#include <QString>

#include <functional>

class QSettings;

namespace pelorin {

// The default diver as the "Multi" section describes him.
struct DefaultDiverSettings {
    DiverRecord diver; // DefName and the six file names
    qint16 number = 1; // DefNumber
};

// The conversions of the numeric keys from their stored text: the value, or the key's default
// when the text is not a decimal number in range.
quint8 MultiFlagFromText(const QString &text); // 1 only for "1", else 0
qint16 OffsetFromText(const QString &text);    // 0..30000, default 0
qint16 DefNumberFromText(const QString &text); // 1..32767, default 1

// Every key of the settings store, its default and its conversion. Values that are missing,
// not numbers or out of range read as their defaults.
class SettingsStore {
public:
    // `settings` is the program's QSettings (INI, user scope, "Pelorin"/"Pelorin"); tests pass their own.
    explicit SettingsStore(QSettings &settings);

    QString read(const QString &section, const QString &key, const QString &defaultValue) const;
    void write(const QString &section, const QString &key, const QString &value);

    quint8 MultiFlag() const;                  // "Startup"/"MultiFlag": 1 only for "1", else 0
    qint16 Offset() const;                     // "Startup"/"Offset": 0..30000, default 0
    QString DefName() const;                   // "Multi"/"DefName", default "Default"
    DefaultDiverSettings DefaultDiver() const; // the "Multi" keys in their reading order
    // "Units"/<dive file name>: 1 (metric) only for "1", else 0 (imperial).
    quint8 Units(const QString &logFile) const;

    void WriteOptions(qint16 offset, quint8 multiDiver);             // "Offset", then "MultiFlag"
    void WriteDefName(const QString &name);                          // "Multi"/"DefName" alone
    void WriteDefaultDiver(const DiverRecord &diver, qint16 number); // Set Default's eight keys
    void WriteDefNumber(qint16 number);                              // "Multi"/"DefNumber" alone
    // "Units"/<dive file name>: "1", or "0" only where the key is there already (a log that was metric).
    void WriteUnits(const QString &logFile, quint8 units);
    void RemoveUnits(const QString &logFile); // when that dive file is deleted
    static QString UnitsSection();            // "Units": the section of those keys

    bool sync(QString *error = nullptr); // flushes to disk; false with a reason when that fails

    // Called after every write with its section, key and value, so that the order of writes can be seen.
    using WriteObserver = std::function<void(const QString &section, const QString &key, const QString &value)>;
    void setWriteObserver(WriteObserver observer) { m_observer = std::move(observer); }

private:
    QSettings &m_settings;
    WriteObserver m_observer;
};

} // namespace pelorin
