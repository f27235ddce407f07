#pragma once

// A small log for the search windows: six dives in 1997 and 1998 with two locations, three dive
// types, two buddies and three gear sets; dive k has bottom time 10 k.

#include "core/logbook/appstate.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QListWidget>
#include <QTest>

namespace pelorin::test {

inline AppState SearchLog()
{
    AppState state;
    state.Locations = {{"Pool", "", ""}, {"Reef", "", ""}};
    state.DiveTypes = {{"Pleasure", ""}, {"Night", ""}, {"Training", ""}};
    state.Buddies = {{"Ann", ""}, {"Bob", ""}};
    state.GearList = {{"Standard", ""}, {"Dry suit", ""}, {"Twin set", ""}};
    // location, type, buddy, gear of dives 1..6
    const qint16 lists[6][CDataCount] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {0, 2, 1, 2},
                                         {1, 0, 0, 1}, {0, 1, 0, 0}, {1, 2, 1, 2}};
    for (int k = 1; k <= 6; ++k) {
        DiveRecord d;
        d.AData[Month] = qint16(k * 2);
        d.AData[Day] = 15;
        d.AData[Year] = qint16(k <= 3 ? 1997 : 1998);
        d.BData[BottomTime] = qint16(10 * k);
        d.Rating = qint16(k % 3);
        std::copy(std::begin(lists[k - 1]), std::end(lists[k - 1]), d.CData.begin());
        d.Comments = k == 4 ? QStringLiteral("a green turtle") : QStringLiteral("nothing much");
        state.Dives.append(d);
    }
    state.CurrentDive = 6;
    return state;
}

inline void ShowActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Toggles list entry `row` by a click, as a user would.
inline void ClickRow(QListWidget *list, int row)
{
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace pelorin::test
