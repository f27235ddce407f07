/*
 * Keeps the program's settings as text in a QSettings and checks them on the way out, so a value
 * edited by hand cannot bring in a number out of range. Getters go through read() and then a
 * conversion; setters go through write(), which also tells the observer. Changes reach the disk
 * for certain only when sync() succeeds.
 */
#include "core/storage/settingsstore.h"

#include <QCoreApplication>
#include <QSettings>

namespace pelorin {

namespace {

const QString Startup = QStringLiteral("Startup");
const QString Multi = QStringLiteral("Multi");
const QString UnitsKeys = QStringLiteral("Units");

// A stored number: decimal text in [low, high]; anything else gives the default.
qint16 storedNumber(const QString &text, qint16 low, qint16 high, qint16 defaultValue)
{
    // QString::toInt stops at a NUL and takes "1\0x" for 1.
    if (text.contains(QChar(0)))
        return defaultValue;
    // The range is checked on the int, before narrowing, so a large number cannot wrap into a
    // valid one: for the offset, " 12 " gives 12, while "40000" and "12a" give 0.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && v >= low && v <= high ? qint16(v) : defaultValue;
}

} // namespace

// The text is compared exactly, without trimming or parsing: "1" gives 1, but " 1" and "01" give
// 0.
quint8 MultiFlagFromText(const QString &text) { return text == u"1" ? 1 : 0; }

qint16 OffsetFromText(const QString &text) { return storedNumber(text, 0, 30000, 0); }

qint16 DefNumberFromText(const QString &text) { return storedNumber(text, 1, 32767, 1); }

// Only a reference is kept, so `settings` must outlive this object.
SettingsStore::SettingsStore(QSettings &settings) : m_settings(settings) {}

// A key that is present but empty counts as valid and gives the empty text, not the default. A
// list is joined with a comma and a space, so the spacing typed around a comma is not kept.
QString SettingsStore::read(const QString &section, const QString &key, const QString &defaultValue) const
{
    const QVariant v = m_settings.value(section + u'/' + key);
    if (!v.isValid())
        return defaultValue;
    // An INI value with an unquoted comma (typed in by hand) comes back as a list; every value of
    // ours is one string, so put it together again.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

void SettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    m_settings.setValue(section + u'/' + key, value);
    // The observer runs after the value is set, so it can already read the new one back.
    if (m_observer)
        m_observer(section, key, value);
}

quint8 SettingsStore::MultiFlag() const
{
    return MultiFlagFromText(read(Startup, QStringLiteral("MultiFlag"), QStringLiteral("0")));
}

qint16 SettingsStore::Offset() const
{
    return OffsetFromText(read(Startup, QStringLiteral("Offset"), QStringLiteral("0")));
}

QString SettingsStore::DefName() const { return read(Multi, QStringLiteral("DefName"), QStringLiteral("Default")); }

// Each key falls back on its own, so a partly filled section gives a mix of stored values and
// defaults.
DefaultDiverSettings SettingsStore::DefaultDiver() const
{
    DefaultDiverSettings s;
    DiverFiles &f = s.diver.Files;
    f.LogFile = read(Multi, QStringLiteral("DefLog"), QStringLiteral("log1.pel"));
    f.LocationFile = read(Multi, QStringLiteral("DefLoc"), QStringLiteral("loc1.pel"));
    f.TypeFile = read(Multi, QStringLiteral("DefType"), QStringLiteral("type1.pel"));
    f.BuddyFile = read(Multi, QStringLiteral("DefBud"), QStringLiteral("bud1.pel"));
    f.GearFile = read(Multi, QStringLiteral("DefGear"), QStringLiteral("gear1.pel"));
    s.diver.DiverName = DefName();
    s.number = DefNumberFromText(read(Multi, QStringLiteral("DefNumber"), QStringLiteral("1")));
    f.ProfileFile = read(Multi, QStringLiteral("DefProf"), QStringLiteral("prof1.pel"));
    return s;
}

quint8 SettingsStore::Units(const QString &logFile) const
{
    return read(UnitsKeys, logFile, QStringLiteral("0")) == u"1" ? 1 : 0;
}

// Any value but 1 counts as imperial. For a log without a key, 0 writes nothing; for one stored as
// "1", 0 overwrites it with "0".
void SettingsStore::WriteUnits(const QString &logFile, quint8 units)
{
    // Imperial is what a missing key means: a log that never was metric gets no key, so an
    // imperial diver's settings file stays as the program it follows writes it.
    if (units != 1 && !m_settings.contains(UnitsKeys + u'/' + logFile))
        return;
    write(UnitsKeys, logFile, units == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

QString SettingsStore::UnitsSection() { return UnitsKeys; }

// This goes to QSettings directly, so the observer does not hear of the removal.
void SettingsStore::RemoveUnits(const QString &logFile) { m_settings.remove(UnitsKeys + u'/' + logFile); }

// The offset is written unchecked: one outside 0..30000, such as 30001, would read back as 0. A
// flag other than 1 is stored as "0".
void SettingsStore::WriteOptions(qint16 offset, quint8 multiDiver)
{
    write(Startup, QStringLiteral("Offset"), QString::number(offset));
    write(Startup, QStringLiteral("MultiFlag"), multiDiver == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsStore::WriteDefName(const QString &name) { write(Multi, QStringLiteral("DefName"), name); }

// The observer sees these writes in this order, with the number between the name and the profile
// file. They are separate writes, so an observer called midway finds old and new values side by
// side.
void SettingsStore::WriteDefaultDiver(const DiverRecord &diver, qint16 number)
{
    const DiverFiles &f = diver.Files;
    write(Multi, QStringLiteral("DefLog"), f.LogFile);
    write(Multi, QStringLiteral("DefLoc"), f.LocationFile);
    write(Multi, QStringLiteral("DefType"), f.TypeFile);
    write(Multi, QStringLiteral("DefBud"), f.BuddyFile);
    write(Multi, QStringLiteral("DefGear"), f.GearFile);
    write(Multi, QStringLiteral("DefName"), diver.DiverName);
    WriteDefNumber(number);
    write(Multi, QStringLiteral("DefProf"), f.ProfileFile);
}

void SettingsStore::WriteDefNumber(qint16 number)
{
    write(Multi, QStringLiteral("DefNumber"), QString::number(number));
}

// QSettings may hold writes in memory until this call, which also takes in changes other processes
// made to the file. `error` may be null and is left untouched on success.
bool SettingsStore::sync(QString *error)
{
    m_settings.sync();
    if (m_settings.status() == QSettings::NoError)
        return true;
    if (error)
        *error = m_settings.status() == QSettings::AccessError
                     ? QCoreApplication::translate("Storage", "The settings file could not be written.")
                     : QCoreApplication::translate("Storage", "The settings file is damaged.");
    return false;
}

} // namespace pelorin
