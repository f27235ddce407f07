// Every window keeps the window manager's close button, and closing a message box with it gives
// the answer that loses nothing.
#include "ui/app/everywindow.h"
#include "ui/app/messageboxes.h"

#include <QMessageBox>
#include <QTimer>

using namespace pelorin;
using namespace pelorin::test;

Q_DECLARE_METATYPE(WindowMaker)
Q_DECLARE_METATYPE(pelorin::MessageStyle)
Q_DECLARE_METATYPE(pelorin::MessageAnswer)

class TstCloseButton : public QObject {
    Q_OBJECT
private slots:
    void everyWindowHasOne_data();
    void everyWindowHasOne();
    void messageBoxClosesSafely_data();
    void messageBoxClosesSafely();
};

void TstCloseButton::everyWindowHasOne_data()
{
    QTest::addColumn<WindowMaker>("make");
    ForEveryWindow([](const char *name, WindowMaker make) { QTest::newRow(name) << make; });
}

void TstCloseButton::everyWindowHasOne()
{
    QFETCH(WindowMaker, make);
    Workbench bench;
    const std::unique_ptr<QWidget> window = make(bench);
    const Qt::WindowFlags flags = window->windowFlags();
    // Without CustomizeWindowHint the window manager gives its usual buttons, the close button among them.
    QVERIFY2(!flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint),
             qPrintable(QStringLiteral("flags 0x%1").arg(int(flags), 0, 16)));
}

void TstCloseButton::messageBoxClosesSafely_data()
{
    QTest::addColumn<MessageStyle>("style");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("Yes or No") << MessageStyle::YesNoStop << MessageAnswer::No;
    QTest::newRow("Retry or Quit") << MessageStyle::RetryOrQuit << MessageAnswer::Retry;
    QTest::newRow("OK") << MessageStyle::Exclamation << MessageAnswer::Ok;
    QTest::newRow("Convert or Relabel") << MessageStyle::ConvertOrRelabel << MessageAnswer::Cancel;
}

void TstCloseButton::messageBoxClosesSafely()
{
    QFETCH(MessageStyle, style);
    QFETCH(MessageAnswer, answer);
    QWidget parent;
    parent.show();
    bool closeable = false;
    // Closes the box as the window manager's button does, with a close event.
    std::function<void()> closeBox = [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            closeable = !box->windowFlags().testFlag(Qt::CustomizeWindowHint)
                        || box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            box->close();
            // A box that ignores the close would stay: answer it so the test ends.
            QTimer::singleShot(50, box, [box] {
                if (box->isVisible())
                    box->done(-1);
            });
        } else {
            QTimer::singleShot(10, closeBox);
        }
    };
    QTimer::singleShot(10, closeBox);
    QtMessageBoxes boxes;
    QCOMPARE(boxes.show(&parent, QStringLiteral("Text"), QStringLiteral("Pelorin"), style), answer);
    QVERIFY(closeable);
}

QTEST_MAIN(TstCloseButton)
#include "tst_closebutton.moc"
