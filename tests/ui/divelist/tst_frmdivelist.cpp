// The dive list as a diver uses it: opened with F6 from the log window, filtered by typing,
// sorted by header clicks and Ctrl+n, Go by Enter and double click, Print of selected rows, and
// following what the log window changes.

#include "ui/divelist/frmdivelist.h"

#include "ui/divelist/divelistmodel.h"
#include "ui/logwindow/loghistory.h"
#include "ui/logwindow/logwindowfixture.h"
#include "ui/print/frmprint.h"
#include "ui/search/frmresults.h"
#include "ui/search/searchfixture.h"
#include "ui/search/searchwindows.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// The search windows' six dives, with maximum depths 30, 10, 20, 10, 40, 20.
void useLog(LogWindowFixture &f)
{
    f.form->Load();
    AppState log = SearchLog();
    const qint16 depths[6] = {30, 10, 20, 10, 40, 20};
    for (int k = 1; k <= 6; ++k)
        log.Dives[k].BData[MaxDepth] = depths[k - 1];
    static_cast<DiverLog &>(f.state) = log;
    f.form->TakeLoadedLog();
    f.form->FillCombos();
    f.form->ShowDive();
}

FrmDiveList *openWithF6(LogWindowFixture &f)
{
    f.show();
    QTest::keyClick(f.form.get(), Qt::Key_F6);
    FrmDiveList *w = nullptr;
    [&] { QTRY_VERIFY((w = f.form->findChild<FrmDiveList *>()) && w->isVisible()); }();
    if (w) {
        w->activateWindow();
        [&] { QTRY_VERIFY(w->isActiveWindow()); }();
    }
    return w;
}

QList<int> rows(const FrmDiveList *w)
{
    QList<int> dives;
    for (int r = 0; r < w->model().rowCount(); ++r)
        dives << w->model().DiveAt(r);
    return dives;
}

QString count(const FrmDiveList *w) { return w->findChild<QLabel *>("lblCount")->text(); }

QPoint rowPoint(const FrmDiveList *w, int row, int column = DiveColumn)
{
    return w->table()->visualRect(w->model().index(row, column)).center();
}

void clickRow(FrmDiveList *w, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(w->table()->viewport(), Qt::LeftButton, modifiers, rowPoint(w, row));
}

void clickHeader(FrmDiveList *w, int column)
{
    QHeaderView *header = w->table()->horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

} // namespace

class TestFrmDiveList : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { RedirectSettings(m_settingsDir); }

    void f6OpensTheListWithTheFocusInTheFilter()
    {
        LogWindowFixture f;
        useLog(f);
        QCOMPARE(f.ui().mnuDiveList->text(), QStringLiteral("Dive &List"));
        FrmDiveList *w = openWithF6(f);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Dive List"));
        QVERIFY(!w->isModal());
        QCOMPARE(QApplication::focusWidget(), w->filterBox());
        QCOMPARE(rows(w), (QList<int>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(count(w), QStringLiteral("6 of 6 dives"));
        QCOMPARE(w->model().headerData(MaxDepthColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Max Depth (ft)"));
        // The face, with its word for a screen reader; no widget in any cell.
        const QModelIndex rating = w->model().index(0, RatingColumn);
        QVERIFY(!w->model().data(rating, Qt::DecorationRole).value<QPixmap>().isNull());
        QCOMPARE(w->model().data(rating, Qt::AccessibleTextRole).toString(), QStringLiteral("average"));
        QVERIFY(!w->table()->indexWidget(rating));
        // F6 again brings the same window.
        f.form->activateWindow();
        QTRY_VERIFY(f.form->isActiveWindow());
        QTest::keyClick(f.form.get(), Qt::Key_F6);
        QCOMPARE(f.form->findChildren<FrmDiveList *>().size(), 1);
    }

    void typingFiltersAndEscEmptiesThenCloses()
    {
        LogWindowFixture f;
        useLog(f);
        FrmDiveList *w = openWithF6(f);
        QTest::keyClicks(w->filterBox(), QStringLiteral("TUR"));
        QCOMPARE(rows(w), QList<int>{4});
        QCOMPARE(count(w), QStringLiteral("1 of 6 dives"));
        QTest::keyClicks(w->filterBox(), QStringLiteral("tle reef"));
        QCOMPARE(rows(w), QList<int>{4});
        QTest::keyClicks(w->filterBox(), QStringLiteral("x"));
        QCOMPARE(rows(w), QList<int>{});
        QCOMPARE(count(w), QStringLiteral("0 of 6 dives"));

        QTest::keyClick(w->filterBox(), Qt::Key_Escape);
        QVERIFY(w->filterBox()->text().isEmpty());
        QVERIFY(w->isVisible());
        QCOMPARE(rows(w).size(), 6);
        QPointer<FrmDiveList> list(w);
        QTest::keyClick(w->filterBox(), Qt::Key_Escape);
        QTRY_VERIFY(!list || !list->isVisible());
    }

    void headerClicksAndCtrlDigitsSort()
    {
        LogWindowFixture f;
        useLog(f);
        FrmDiveList *w = openWithF6(f);
        clickHeader(w, MaxDepthColumn);
        QCOMPARE(rows(w), (QList<int>{2, 4, 3, 6, 1, 5}));
        clickHeader(w, MaxDepthColumn);
        QCOMPARE(rows(w), (QList<int>{5, 1, 3, 6, 2, 4}));
        // Ctrl+1 back to log order; Ctrl+7 is the seventh column, again reversed.
        QTest::keyClick(w->filterBox(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(rows(w), (QList<int>{1, 2, 3, 4, 5, 6}));
        QTest::keyClick(w->filterBox(), Qt::Key_7, Qt::ControlModifier);
        QCOMPARE(rows(w), (QList<int>{2, 4, 3, 6, 1, 5}));
        QTest::keyClick(w->filterBox(), Qt::Key_7, Qt::ControlModifier);
        QCOMPARE(rows(w), (QList<int>{5, 1, 3, 6, 2, 4}));
        QTest::keyClick(w->filterBox(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(rows(w), (QList<int>{1, 2, 3, 4, 5, 6}));
        QTest::keyClick(w->filterBox(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(rows(w), (QList<int>{6, 5, 4, 3, 2, 1}));
        // A view only: the log keeps its order.
        QCOMPARE(f.state.Dives[1].BData[MaxDepth], qint16(30));
        QCOMPARE(w->table()->horizontalHeader()->focusPolicy(), Qt::NoFocus);
    }

    void enterAndDoubleClickGoToTheDive()
    {
        LogWindowFixture f;
        f.state.NumberOffset = 0;
        useLog(f);
        FrmDiveList *w = openWithF6(f);
        clickRow(w, 2);
        QTest::keyClick(w->table(), Qt::Key_Return);
        QTRY_VERIFY(f.form->isActiveWindow());
        QCOMPARE(f.state.CurrentDive, qint16(3));
        QCOMPARE(QApplication::focusWidget(), f.ui().txtDNum);
        QCOMPARE(f.ui().txtDNum->selectedText(), QStringLiteral("3"));
        QVERIFY(w->isVisible());
        QCOMPARE(w->table()->currentIndex().row(), 2);

        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        // A real double click: press and release, then the second press that is the double click.
        clickRow(w, 4);
        QTest::mouseDClick(w->table()->viewport(), Qt::LeftButton, {}, rowPoint(w, 4));
        QTRY_VERIFY(f.form->isActiveWindow());
        QCOMPARE(f.state.CurrentDive, qint16(5));
        QCOMPARE(QApplication::focusWidget(), f.ui().txtDNum);

        // Enter in the filter shows the first dive found.
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        w->filterBox()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w->filterBox(), QStringLiteral("turtle"));
        QTest::keyClick(w->filterBox(), Qt::Key_Return);
        QTRY_VERIFY(f.form->isActiveWindow());
        QCOMPARE(f.state.CurrentDive, qint16(4));
    }

    void goStoresWhatIsTypedFirst()
    {
        LogWindowFixture f;
        useLog(f);
        FrmDiveList *w = openWithF6(f);
        f.form->activateWindow();
        QTRY_VERIFY(f.form->isActiveWindow());
        // A month typed into dive 6's box, not yet left; then Go in the list.
        LogWindowFixture::clickAndType(f.ui().txtAData[Month], QStringLiteral("3"));
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        clickRow(w, 0);
        QTest::keyClick(w->table(), Qt::Key_Return);
        QTRY_COMPARE(f.state.CurrentDive, qint16(1));
        QCOMPARE(f.state.Dives[6].AData[Month], qint16(3));
        QTRY_COMPARE(w->model().data(w->model().index(5, DateColumn), Qt::DisplayRole).toString(),
                     QStringLiteral("1998-03-15"));
    }

    void printHandsOverTheSelectedDivesInLogOrder()
    {
        LogWindowFixture f;
        useLog(f);
        FrmDiveList *w = openWithF6(f);
        clickHeader(w, MaxDepthColumn);
        clickHeader(w, MaxDepthColumn); // 5, 1, 3, 6, 2, 4
        clickRow(w, 0);
        clickRow(w, 3, Qt::ControlModifier);
        clickRow(w, 4, Qt::ControlModifier);
        QCOMPARE(w->SelectedDives(), (QList<int>{2, 5, 6}));
        bool selectedOffered = false;
        ModalAnswerer answerer([&](QWidget *modal) {
            if (auto *print = qobject_cast<FrmPrint *>(modal)) {
                selectedOffered = print->findChild<QRadioButton *>("optSelected")->isEnabled();
                print->close();
            }
        });
        QTest::keyClick(w->table(), Qt::Key_P, Qt::ControlModifier);
        // The shortcut clicks the button as a press does, released a moment later.
        QTRY_COMPARE(answerer.seen, QStringList{QStringLiteral("pelorin::FrmPrint")});
        QVERIFY(selectedOffered);
        QCOMPARE(f.state.PrintSelection, (QList<qint16>{0, 2, 5, 6}));
        QVERIFY(f.state.PrintSelectionReady);
    }

    void theShownDiveIsBold()
    {
        LogWindowFixture f;
        useLog(f);
        FrmDiveList *w = openWithF6(f);
        const auto bold = [w](int row) {
            return w->model().data(w->model().index(row, DateColumn), Qt::FontRole).value<QFont>().bold();
        };
        QVERIFY(bold(5));
        QVERIFY(!bold(4));
        // Bold takes more room: the shown row still reads whole, not "2024-12-...".
        QFont boldFont = w->table()->font();
        boldFont.setBold(true);
        const QFontMetrics metrics(boldFont);
        for (int column : {DiveColumn, DateColumn, EntryColumn}) {
            const QString text = w->model().data(w->model().index(5, column), Qt::DisplayRole).toString();
            QVERIFY2(metrics.horizontalAdvance(text) + 8 <= w->table()->columnWidth(column), qPrintable(text));
        }
        QCOMPARE(w->model().data(w->model().index(5, LocationColumn), Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("shown in the log window"));
        f.form->activateWindow();
        QTRY_VERIFY(f.form->isActiveWindow());
        ClickArrow(f.ui().vsbDNum, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(f.state.CurrentDive, qint16(5));
        QTRY_VERIFY(bold(4));
        QVERIFY(!bold(5));
        QVERIFY(w->model().data(w->model().index(5, LocationColumn), Qt::AccessibleDescriptionRole).isNull());
    }

    void theListFollowsAnEditNewEntryAndDelete()
    {
        LogWindowFixture f;
        useLog(f);
        FrmDiveList *w = openWithF6(f);
        clickHeader(w, MaxDepthColumn); // 2, 4, 3, 6, 1, 5
        f.form->activateWindow();
        QTRY_VERIFY(f.form->isActiveWindow());
        // Dive 6, the shown one, becomes the deepest as its depth is typed.
        LogWindowFixture::clickAndType(f.ui().txtBData[MaxDepth], QStringLiteral("95"));
        QTRY_COMPARE(rows(w), (QList<int>{2, 4, 3, 1, 5, 6}));
        QCOMPARE(w->model().data(w->model().index(5, MaxDepthColumn), Qt::DisplayRole).toString(),
                 QStringLiteral("95"));

        // Go to dive 3 from the list, then Delete it in the log window.
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        clickRow(w, 2);
        QTest::keyClick(w->table(), Qt::Key_Return);
        QTRY_COMPARE(f.state.CurrentDive, qint16(3));
        QTRY_VERIFY(f.form->isActiveWindow());
        f.messages.answers.enqueue(MessageAnswer::Yes);
        f.ui().mnuDelete->trigger();
        QCOMPARE(f.state.TotalDives(), 5);
        QTRY_COMPARE(count(w), QStringLiteral("5 of 5 dives"));
        // Old dives 4, 5, 6 are now 3, 4, 5; the row of the deleted dive holds the dive after it
        // in the list's order.
        QCOMPARE(rows(w), (QList<int>{2, 3, 1, 4, 5}));
        QCOMPARE(w->table()->currentIndex().row(), 2);
        QVERIFY(w->table()->selectionModel()->isRowSelected(2, {}));

        QTest::keyClick(f.form.get(), Qt::Key_F2);
        QTRY_COMPARE(count(w), QStringLiteral("6 of 6 dives"));
        QCOMPARE(w->model().ShownDive(), 6);

        // Entry > Undo twice: the new entry goes, then the deleted dive 3 comes back in its row.
        QAction *undo = f.form->history().undoAction();
        undo->trigger();
        QTRY_COMPARE(count(w), QStringLiteral("5 of 5 dives"));
        undo->trigger();
        QTRY_COMPARE(count(w), QStringLiteral("6 of 6 dives"));
        QCOMPARE(rows(w), (QList<int>{2, 4, 3, 1, 5, 6}));
        QCOMPARE(w->model().ShownDive(), 3);
        QVERIFY(w->model().data(w->model().index(2, DateColumn), Qt::FontRole).value<QFont>().bold());
    }

    // A typed depth taken back with Ctrl+Z in the log window, and made again: the list, sorted by
    // that column and filtered, follows both at once.
    void theListFollowsAnUndoneAndRedoneField()
    {
        LogWindowFixture f;
        useLog(f);
        FrmDiveList *w = openWithF6(f);
        clickHeader(w, MaxDepthColumn); // 2, 4, 3, 6, 1, 5
        f.form->activateWindow();
        QTRY_VERIFY(f.form->isActiveWindow());
        LogWindowFixture::clickAndType(f.ui().txtBData[MaxDepth], QStringLiteral("95"));
        // Leaving the box ends the visit; the box it goes to holds no typing, so Ctrl+Z is the log's.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(rows(w), (QList<int>{2, 4, 3, 1, 5, 6}));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.state.Dives[6].BData[MaxDepth], qint16(20));
        QCOMPARE(rows(w), (QList<int>{2, 4, 3, 6, 1, 5}));
        QCOMPARE(w->model().data(w->model().index(3, MaxDepthColumn), Qt::DisplayRole).toString(),
                 QStringLiteral("20"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(rows(w), (QList<int>{2, 4, 3, 1, 5, 6}));
        QCOMPARE(w->model().data(w->model().index(5, MaxDepthColumn), Qt::DisplayRole).toString(),
                 QStringLiteral("95"));
    }

    // The words typed in the filter hold through a Delete in the log window and its undo with
    // Ctrl+Z: the dive put back is found, and so is the last dive, moved one on again.
    void theFilterHoldsThroughAnUndoneDelete()
    {
        LogWindowFixture f;
        useLog(f);
        FrmDiveList *w = openWithF6(f);
        QTest::keyClicks(w->filterBox(), QStringLiteral("twin"));
        QCOMPARE(rows(w), (QList<int>{3, 6}));
        clickRow(w, 0);
        QTest::keyClick(w->table(), Qt::Key_Return);
        QTRY_COMPARE(f.state.CurrentDive, qint16(3));
        QTRY_VERIFY(f.form->isActiveWindow());

        f.messages.answers.enqueue(MessageAnswer::Yes);
        f.ui().mnuDelete->trigger();
        QTRY_COMPARE(count(w), QStringLiteral("1 of 5 dives"));
        QCOMPARE(rows(w), QList<int>{5});

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.state.TotalDives(), 6);
        QTRY_COMPARE(count(w), QStringLiteral("2 of 6 dives"));
        QCOMPARE(rows(w), (QList<int>{3, 6}));
    }

    void tabMovesFilterTableButtons()
    {
        LogWindowFixture f;
        useLog(f);
        FrmDiveList *w = openWithF6(f);
        QStringList visited;
        for (int i = 0; i < 5; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, (QStringList{"txtFilter", "tblDives", "cmdGo", "cmdPrint", "cmdClose"}));
        QCOMPARE(QApplication::focusWidget(), w->filterBox());
        // Ctrl+F comes back to the filter from the table.
        w->table()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->table(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), w->filterBox());
        QPointer<FrmDiveList> list(w);
        QTest::keyClick(w->filterBox(), Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!list || !list->isVisible());
    }

    void placedBesideTheLogWindowThenWhereLeft()
    {
        LogWindowFixture f;
        useLog(f);
        FrmDiveList *w = openWithF6(f);
        const QRect screen = w->screen()->availableGeometry();
        QVERIFY(screen.contains(w->frameGeometry()));
        const int top = w->frameGeometry().top();
        // Moved by the diver, closed and opened again: where it was left.
        w->move(screen.left() + 7, screen.top() + 9);
        const QRect moved = w->geometry();
        w->close();
        QTRY_VERIFY(!f.form->findChild<FrmDiveList *>());
        w = openWithF6(f);
        QCOMPARE(w->geometry(), moved);
        w->close();
        QTRY_VERIFY(!f.form->findChild<FrmDiveList *>());

        // A fresh log window with the results window open: the list stands lower.
        LogWindowFixture g;
        useLog(g);
        g.show();
        g.form->search().ShowResults();
        QTRY_VERIFY(g.form->search().Results() && g.form->search().Results()->isVisible());
        FrmDiveList *lowered = openWithF6(g);
        QVERIFY(lowered->frameGeometry().top() > top || lowered->frameGeometry().bottom() == screen.bottom());
        QVERIFY(screen.contains(lowered->frameGeometry()));
    }
};

QTEST_MAIN(TestFrmDiveList)
#include "tst_frmdivelist.moc"
