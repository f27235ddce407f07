#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace pelorin {

// The platform's file dialogs, behind a seam so that tests can answer them.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file's full path, or an empty string when the user cancelled.
    virtual QString openFile(QWidget *parent, const QString &title, const QStringList &filters,
                             const QString &defaultSuffix) = 0;
    virtual QString saveFile(QWidget *parent, const QString &title, const QStringList &filters,
                             const QString &defaultSuffix) = 0;
};

class QtFileDialogs final : public FileDialogs {
public:
    QString openFile(QWidget *parent, const QString &title, const QStringList &filters,
                     const QString &defaultSuffix) override;
    QString saveFile(QWidget *parent, const QString &title, const QStringList &filters,
                     const QString &defaultSuffix) override;
};

} // namespace pelorin
