#pragma once

// What the diver window tests share: showing a window active, its tab order, whether it is
// centred, and the ways of leaving it.

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTest>

namespace pelorin::test {

inline void ShowActive(QDialog &dialog)
{
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// The objectNames of the first `count` controls that Tab reaches, starting at `first`.
inline QStringList TabOrder(QWidget *first, int count)
{
    QStringList order;
    QWidget *at = first;
    for (int i = 0; i < count; ++i, at = at->nextInFocusChain()) {
        while (!(at->focusPolicy() & Qt::TabFocus))
            at = at->nextInFocusChain();
        order.append(at->objectName());
    }
    return order;
}

inline bool IsCentred(const QWidget &window)
{
    const QRect screen = window.screen()->geometry();
    const QPoint centre = window.frameGeometry().center();
    return qAbs(centre.x() - screen.center().x()) <= 1 && qAbs(centre.y() - screen.center().y()) <= 1;
}

// The rows of a "way" column: the window's own button (named `button`), Enter, Esc and the
// window manager's close.
inline void AddWayOutRows(const char *button)
{
    QTest::newRow(button) << QStringLiteral("button");
    QTest::newRow("Enter") << QStringLiteral("enter");
    QTest::newRow("Esc") << QStringLiteral("esc");
    QTest::newRow("window closed") << QStringLiteral("close");
}

// Leaves `dialog` by `way`: "button" clicks `button`, "enter" and "esc" press the key in
// `focus`, "close" is the window manager's close.
inline void Leave(QDialog &dialog, const QString &way, QPushButton *button, QWidget *focus)
{
    if (way == QLatin1String("button"))
        QTest::mouseClick(button, Qt::LeftButton);
    else if (way == QLatin1String("enter"))
        QTest::keyClick(focus, Qt::Key_Return);
    else if (way == QLatin1String("esc"))
        QTest::keyClick(focus, Qt::Key_Escape);
    else
        dialog.close();
}

} // namespace pelorin::test
