#pragma once

// Stand-ins for the desktop's message boxes and file dialogs: they record what was asked
// and give the answers a test queued up.

#include "ui/app/filedialogs.h"
#include "ui/app/messageboxes.h"
#include "ui/app/urlopener.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <functional>

namespace pelorin::test {

struct ShownMessage {
    QString text;
    QString title;
    MessageStyle style;
};

class ScriptedMessageBoxes final : public MessageBoxes {
public:
    QList<ShownMessage> shown;
    // empty: Ok for Exclamation, No for YesNoStop, Cancel for ConvertOrRelabel and ContinueOrCancel,
    // KeepBoth for KeepBothOrCancel
    QQueue<MessageAnswer> answers;
    // Runs while the box is up, for what a real box's event loop lets happen meanwhile.
    std::function<void(const ShownMessage &)> whileShown;

    MessageAnswer show(QWidget *, const QString &text, const QString &title, MessageStyle style) override
    {
        shown.append({text, title, style});
        if (whileShown)
            whileShown(shown.last());
        if (!answers.isEmpty())
            return answers.dequeue();
        if (style == MessageStyle::ConvertOrRelabel || style == MessageStyle::ContinueOrCancel)
            return MessageAnswer::Cancel;
        if (style == MessageStyle::KeepBothOrCancel)
            return MessageAnswer::KeepBoth;
        return style == MessageStyle::YesNoStop ? MessageAnswer::No : MessageAnswer::Ok;
    }
};

struct AskedFile {
    QString title;
    QStringList filters;
    QString defaultSuffix;
};

class ScriptedFileDialogs final : public FileDialogs {
public:
    QList<AskedFile> asked;
    QQueue<QString> answers; // empty: cancelled

    QString openFile(QWidget *, const QString &title, const QStringList &filters, const QString &suffix) override
    {
        return answer(title, filters, suffix);
    }
    QString saveFile(QWidget *, const QString &title, const QStringList &filters, const QString &suffix) override
    {
        return answer(title, filters, suffix);
    }

private:
    QString answer(const QString &title, const QStringList &filters, const QString &suffix)
    {
        asked.append({title, filters, suffix});
        return answers.isEmpty() ? QString() : answers.dequeue();
    }
};

// Records the links a window would have handed to the desktop.
class ScriptedUrlOpener final : public UrlOpener {
public:
    QList<QUrl> opened;

    bool open(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
};

} // namespace pelorin::test
