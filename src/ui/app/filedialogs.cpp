/*
 * Asks the user for one file path through Qt's dialog. Both public calls go through runDialog and
 * differ only in the accept mode; they give back a path and leave reading or writing the file to
 * the caller.
 */
#include "ui/app/filedialogs.h"

#include <QFileDialog>

namespace pelorin {

namespace {

QString runDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &title, const QStringList &filters,
                  const QString &defaultSuffix)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(mode);
    // Opening takes one file that exists; saving must also take a name that is not on the disk
    // yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(defaultSuffix);
    // An accepted dialog without a selection counts as cancelled, since constFirst() must not be
    // called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtFileDialogs::openFile(QWidget *parent, const QString &title, const QStringList &filters,
                                const QString &defaultSuffix)
{
    return runDialog(parent, QFileDialog::AcceptOpen, title, filters, defaultSuffix);
}

QString QtFileDialogs::saveFile(QWidget *parent, const QString &title, const QStringList &filters,
                                const QString &defaultSuffix)
{
    return runDialog(parent, QFileDialog::AcceptSave, title, filters, defaultSuffix);
}

} // namespace pelorin
