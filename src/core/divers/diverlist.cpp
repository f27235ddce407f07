/*
 * Builds the texts of the diver list, keeps the default diver's number within range and deletes a
 * diver together with his files. Diver numbers count from 1 while state.Divers is indexed from 0,
 * hence the "- 1" at the lookups. Deletion takes two calls: CheckDelete gives a verdict and
 * changes nothing, then DeleteDiver acts, testing only the range of the number itself.
 */
#include "core/divers/diverlist.h"

#include "core/logbook/appstate.h"
#include "core/storage/recordcodec.h"
#include "core/storage/settingsstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace pelorin {

QStringList DiverListTexts(const QList<DiverRecord> &divers, int defaultDiver)
{
    QStringList texts;
    texts.reserve(divers.size());
    for (int i = 1; i <= divers.size(); ++i) {
        QString text = divers[i - 1].DiverName;
        if (i == defaultDiver)
            text += QCoreApplication::translate("DiverList", DefaultMark);
        texts.append(text);
    }
    return texts;
}

void InitDiversFromCurrent(AppState &state) { state.Divers = {DiverRecord{state.DiverName, state.Files}}; }

void NormaliseDefaultDiver(AppState &state)
{
    // With an empty list no number passes, so the result is 1 although there is no diver 1.
    if (state.DefaultDiver < 1 || state.DefaultDiver > state.DiverCount())
        state.DefaultDiver = 1;
}

bool FileExists(const DataFolder &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // isFile follows a link to its target, so links need their own test.
    return info.isFile() && !info.isSymLink() && !info.isHidden();
}

bool SameFileName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool NamesFile(const DiverFiles &files, const QString &name)
{
    for (const QString *own : FileNames(files)) {
        if (SameFileName(*own, name))
            return true;
    }
    return false;
}

bool SetDefault(AppState &state, int selected, SettingsStore &settings)
{
    if (selected < 1 || selected > state.DiverCount())
        return false;
    state.DefaultDiver = qint16(selected);
    settings.WriteDefaultDiver(state.Divers[selected - 1], state.DefaultDiver);
    return true;
}

DeleteCheck CheckDelete(const AppState &state, int selected)
{
    if (selected < 1 || selected > state.DiverCount())
        return DeleteCheck::Nothing;
    if (selected == state.DefaultDiver)
        return DeleteCheck::DefaultDiver;
    // Only the dive file decides this; sharing another file with the current diver merely makes
    // FilesToDelete keep that file.
    if (SameFileName(state.Divers[selected - 1].Files.LogFile, state.Files.LogFile))
        return DeleteCheck::CurrentDiver;
    return DeleteCheck::Ask;
}

QStringList FilesToDelete(const AppState &state, int n, const DataFolder &folder)
{
    if (n < 1 || n > state.DiverCount())
        return {};
    const DiverFiles &files = state.Divers[n - 1].Files;
    if (!FileExists(folder, files.LogFile))
        return {};
    QStringList doomed;
    for (const QString *name : FileNames(files)) {
        // The doomed test covers a record naming one file twice: a second removal would fail and
        // be reported.
        bool keep = NamesFile(state.Files, *name) || doomed.contains(*name, Qt::CaseInsensitive)
                    || !FileExists(folder, *name);
        // Skips the diver's own record, which would otherwise keep every file.
        for (int i = 0; i < state.DiverCount() && !keep; ++i)
            keep = i != n - 1 && NamesFile(state.Divers[i].Files, *name);
        if (!keep)
            doomed.append(*name);
    }
    return doomed;
}

DeleteResult DeleteDiver(AppState &state, int n, const DataFolder &folder, SettingsStore &settings)
{
    DeleteResult result;
    if (n < 1 || n > state.DiverCount())
        return result;
    // The list is complete before the first removal, since a missing dive file would empty it.
    for (const QString &name : FilesToDelete(state, n, folder)) {
        QFile file(folder.filePath(name));
        if (file.remove())
            result.deleted.append(name);
        else
            result.failed.append(name + QStringLiteral(": ") + file.errorString());
    }
    // A later diver given the same file name starts with the default units, not the deleted diver's.
    if (const QString &log = state.Divers[n - 1].Files.LogFile; result.deleted.contains(log))
        settings.RemoveUnits(log);
    state.Divers.removeAt(n - 1);
    // With default 3 and n = 1, the same diver is now number 2; a default before n keeps its
    // number.
    if (n < state.DefaultDiver) {
        --state.DefaultDiver;
        settings.WriteDefNumber(state.DefaultDiver);
        result.defaultMoved = true;
    }
    return result;
}

} // namespace pelorin
