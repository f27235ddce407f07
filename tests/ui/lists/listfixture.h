#pragma once

// A small log for the list editors: three buddies, two dive types, one gear set, three locations
// and four dives spread over them, dive 2 current.

#include "core/logbook/appstate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace pelorin::test {

inline AppState ListLog()
{
    AppState state;
    state.Buddies = {{"None", ""}, {"Ann", "likes wrecks"}, {"Bob", "air hog"}};
    state.DiveTypes = {{"Pleasure", "line 1\r\nline 2\nline 3"}, {"Night", "torch"}};
    state.GearList = {{"Standard", "rental"}};
    state.Locations = {{"Pool", "warm", ""}, {"Reef", "coral", ""}, {"Wreck", "deep", ""}};
    const qint16 positions[4][CDataCount] = {{0, 0, 0, 0}, {1, 1, 1, 0}, {2, 0, 2, 0}, {1, 1, 2, 0}};
    for (const auto &p : positions) {
        DiveRecord dive;
        std::copy(std::begin(p), std::end(p), dive.CData.begin());
        state.Dives.append(dive);
    }
    state.CurrentDive = 2;
    return state;
}

// Types a new name into the combo box as a user would, replacing what it shows.
inline void TypeName(QComboBox *combo, const QString &name)
{
    combo->lineEdit()->selectAll();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(combo->lineEdit(), name);
}

// Chooses the entry at `position` from the drop-down list with the mouse.
inline void Choose(QComboBox *combo, int position)
{
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const QRect item = view->visualRect(view->model()->index(position, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!view->isVisible());
}

// The names the combo box lists, in order.
inline QStringList ItemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

inline void ShowActive(QDialog &dialog)
{
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

} // namespace pelorin::test
