#pragma once

// What the diver tests share: divers whose files carry their number, a data folder and a
// settings store in a temporary folder, and a record of every settings write in its order.

#include "core/storage/datafolder.h"
#include "core/storage/filebytes.h"
#include "core/storage/records.h"
#include "core/storage/settingsstore.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace pelorin::test {

// A diver whose six files are log<n>.pel ... prof<n>.pel.
inline DiverRecord numberedDiver(const QString &name, int n)
{
    const QString num = QString::number(n);
    return {name,
            {"log" + num + ".pel", "loc" + num + ".pel", "type" + num + ".pel", "bud" + num + ".pel",
             "gear" + num + ".pel", "prof" + num + ".pel"}};
}

// Ann, Bob, Cid, ... numbered from 1.
inline QList<DiverRecord> numberedDivers(int count)
{
    static const char *const names[] = {"Ann", "Bob", "Cid", "Dora", "Eve", "Finn"};
    QList<DiverRecord> divers;
    for (int i = 1; i <= count; ++i)
        divers.append(numberedDiver(QLatin1String(names[i - 1]), i));
    return divers;
}

inline QStringList allFileNames(const DiverRecord &diver)
{
    const DiverFiles &f = diver.Files;
    return {f.LogFile, f.LocationFile, f.TypeFile, f.BuddyFile, f.GearFile, f.ProfileFile};
}

class DiversFixture {
public:
    DiversFixture()
        : settings(dir.filePath("Pelorin.ini"), QSettings::IniFormat), store(settings), folder(dir.filePath("data"))
    {
        folder.ensureExists();
        store.setWriteObserver([this](const QString &section, const QString &key, const QString &value) {
            writes.append(section + '/' + key + '=' + value);
        });
    }

    // Creates each named file with a few bytes.
    void createFiles(const QStringList &names)
    {
        for (const QString &name : names)
            writeFile(folder.filePath(name), "x");
    }

    QStringList filesOnDisk() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir dir;
    QSettings settings;
    SettingsStore store;
    DataFolder folder;
    QStringList writes; // "Section/Key=value" in the order written
};

} // namespace pelorin::test
