#include "ui/app/messageboxes.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace pelorin {

namespace {

// Qt centres a box on a visible parent by itself. A window that is still being built is not on the
// screen yet, and the box would open at the screen's corner: centre it where the window will stand,
// on its own place when it has been given one, else on the screen, where every window opens centred.
class CentreWhenShown final : public QObject {
public:
    CentreWhenShown(QMessageBox &box, QRect target) : QObject(&box), m_target(target) { box.installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The box settles its size as it shows; place it once that size is known.
        if (event->type() == QEvent::Show) {
            auto *box = static_cast<QWidget *>(watched);
            // Its inside, not its frame: the window manager's frame is not known before it maps.
            QRect inside(QPoint(0, 0), box->size());
            inside.moveCenter(m_target.center());
            box->setGeometry(inside);
        }
        return false;
    }

private:
    QRect m_target;
};

void placeOverParent(QMessageBox &box, QWidget *parent)
{
    if (!parent || parent->window()->isVisible())
        return;
    const QWidget *window = parent->window();
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    new CentreWhenShown(box, window->testAttribute(Qt::WA_Moved) ? window->geometry() : screen->geometry());
}

int run(QMessageBox &box, QWidget *parent)
{
    placeOverParent(box, parent);
    return box.exec();
}

// A warning with one action, the default (Enter), and Cancel (Esc, and the close button).
MessageAnswer actionOrCancel(QWidget *parent, const QString &text, const QString &title, const QString &action,
                             MessageAnswer answer)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    QPushButton *act = box.addButton(action, QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(act);
    box.setEscapeButton(cancel);
    run(box, parent);
    return box.clickedButton() == act ? answer : MessageAnswer::Cancel;
}

} // namespace

MessageAnswer QtMessageBoxes::show(QWidget *parent, const QString &text, const QString &title, MessageStyle style)
{
    switch (style) {
    case MessageStyle::YesNoStop: {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No); // the close button answers No
        return run(box, parent) == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    case MessageStyle::RetryOrQuit: {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
        QPushButton *retry = box.addButton(QMessageBox::Retry);
        box.addButton(QMessageBox::tr("Quit without saving"), QMessageBox::DestructiveRole);
        box.setDefaultButton(retry);
        // Closing the box loses nothing: it tries again, as the default does.
        box.setEscapeButton(retry);
        run(box, parent);
        return box.clickedButton() == retry ? MessageAnswer::Retry : MessageAnswer::Quit;
    }
    case MessageStyle::ConvertOrRelabel: {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
        QPushButton *convert = box.addButton(QMessageBox::tr("&Convert"), QMessageBox::AcceptRole);
        QPushButton *relabel = box.addButton(QMessageBox::tr("&Relabel"), QMessageBox::ActionRole);
        QPushButton *cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == convert   ? MessageAnswer::Convert
               : box.clickedButton() == relabel ? MessageAnswer::Relabel
                                                : MessageAnswer::Cancel;
    }
    case MessageStyle::KeepBothOrCancel:
        return actionOrCancel(parent, text, title, QMessageBox::tr("&Keep Both"), MessageAnswer::KeepBoth);
    case MessageStyle::ContinueOrCancel:
        return actionOrCancel(parent, text, title, QMessageBox::tr("C&ontinue"), MessageAnswer::Continue);
    case MessageStyle::Information:
        QMessageBox::information(parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
        return MessageAnswer::Ok;
    case MessageStyle::Exclamation:
        break;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    run(box, parent);
    return MessageAnswer::Ok;
}

} // namespace pelorin
