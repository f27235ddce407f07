/*
 * Exercises the FrmChart search dialog through its own controls: a test builds the six-dive
 * SearchLog(), constructs the dialog on it, clicks and types by object name through the static
 * helpers, and reads the outcome from AppState::SearchMatches. That list keeps a 0 in front of the
 * matching dive numbers, so {0} means no match. Constructing the dialog resets the list, and
 * pressing cmdGo fills it. Text boxes and lists start disabled, so the tests first switch to the
 * right tab page and click the option or check box that governs them.
 */
#include "ui/search/frmchart.h"

#include "searchfixture.h"
#include "support/scripted.h"
#include "ui/app/uiservices.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace pelorin;
using namespace pelorin::test;

class TestFrmChart : public QObject {
    Q_OBJECT

    ScriptedMessageBoxes m_messages;
    ScriptedFileDialogs m_files;
    UiServices m_services{m_messages, m_files};

    // Logs the missing name before returning null, because a failed pointer check alone would not
    // say which control was absent.
    template <typename T> static T *find(QWidget &w, const QString &name)
    {
        T *child = w.findChild<T *>(name);
        if (!child)
            qWarning("no control %s", qPrintable(name));
        return child;
    }

    static QStringList textBoxes()
    {
        QStringList names{"txtNumFrom", "txtNumTo", "txtComm"};
        for (int i = 0; i < 3; ++i)
            names << QStringLiteral("txtDateFrom(%1)").arg(i) << QStringLiteral("txtDateTo(%1)").arg(i)
                  << QStringLiteral("txtMin(%1)").arg(i) << QStringLiteral("txtMax(%1)").arg(i);
        return names;
    }

    // Replaces the content of a box as a user would. A disabled box fails the check, so the option
    // or check box that enables it has to be clicked first. QVERIFY returns from this helper
    // alone: the calling test carries on, already marked as failed.
    static void type(QWidget &w, const QString &box, const QString &text)
    {
        auto *edit = find<QLineEdit>(w, box);
        QVERIFY(edit && edit->isEnabled());
        edit->setFocus();
        // Selecting the old text makes the first typed key replace it; otherwise the keys would be
        // added to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    static void click(QWidget &w, const QString &name)
    {
        auto *button = find<QAbstractButton>(w, name);
        QVERIFY(button);
        // Aims 4 pixels from the left edge, where a check box or radio button has its indicator.
        // The default target, the centre of the widget, can fall in the blank space right of a
        // short caption, where a click does not toggle it.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }

private slots:
    void opensWithEveryControlEmptyAndDisabled()
    {
        AppState state = SearchLog();
        // Leftovers of an earlier search, so that the comparison with {0} below shows that the
        // constructor itself clears them; the dialog is not even shown in this test.
        state.SearchMatches = {0, 2, 4};
        FrmChart w(state, m_services);
        QCOMPARE(w.objectName(), QStringLiteral("frmChart"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Chart Dives"));
        QCOMPARE(state.SearchMatches, (QList<qint16>{0}));

        auto *tabs = find<QTabWidget>(w, "tabChart");
        QVERIFY(tabs);
        QStringList pages;
        for (int i = 0; i < tabs->count(); ++i)
            pages << tabs->tabText(i);
        QCOMPARE(pages, (QStringList{"General", "Location", "Gear", "Buddies", "Type", "Other"}));

        const QList<QPair<QString, QString>> captions{{"optAll", "All Dives"},
                                                      {"optDate", "by Date(s)"},
                                                      {"optNum", "By Number(s)"},
                                                      {"chkAllInRange", "All Dives within Range"},
                                                      {"chkData(3)", "Good Dives"},
                                                      {"chkData(4)", "Average Dive"},
                                                      {"chkData(5)", "Poor Dives"},
                                                      {"chkEData(0)", "Freshwater"},
                                                      {"chkEData(1)", "Saltwater"},
                                                      {"chkEData(2)", "Boat"},
                                                      {"chkEData(3)", "Shore"},
                                                      {"chkEData(4)", "Waves"},
                                                      {"chkEData(5)", "Current"},
                                                      {"chkEData(6)", "Surf"},
                                                      {"chkEData(7)", "Surge"},
                                                      {"chkData(0)", "Tank Size"},
                                                      {"chkData(1)", "Bottom Time"},
                                                      {"chkData(2)", "Maximum Depth"},
                                                      {"chkLocation", "Use Location Selections"},
                                                      {"chkGear", "Use Gear Selections"},
                                                      {"chkBud", "Use Buddy Selections"},
                                                      {"chkType", "Use Type Selections"},
                                                      {"chkComm", "Search comments for:"},
                                                      {"cmdGo", "Go!"},
                                                      {"cmdClose", "Close"}};
        for (const auto &[name, caption] : captions) {
            auto *button = find<QAbstractButton>(w, name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->text(), caption);
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(name));
            QVERIFY2(!button->isChecked() || name == "optAll", qPrintable(name));
        }
        QVERIFY(find<QRadioButton>(w, "optAll")->isChecked());
        QCOMPARE(find<QGroupBox>(w, "FraDives")->title(), QStringLiteral("Select Dives"));
        QCOMPARE(find<QGroupBox>(w, "fraConds")->title(), QStringLiteral("Conditions"));
        for (const char *face : {"imgGood", "imgAvg", "imgBad"})
            QVERIFY2(!find<QLabel>(w, face)->pixmap().isNull(), face);

        for (const QString &name : textBoxes()) {
            auto *box = find<QLineEdit>(w, name);
            QVERIFY2(box, qPrintable(name));
            QVERIFY2(!box->isEnabled() && box->text().isEmpty(), qPrintable(name));
            QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(name));
        }
        const QList<QPair<QString, QStringList>> lists{{"lstLocation", {"Pool", "Reef"}},
                                                       {"lstGear", {"Standard", "Dry suit", "Twin set"}},
                                                       {"lstBud", {"Ann", "Bob"}},
                                                       {"lstType", {"Pleasure", "Night", "Training"}}};
        for (const auto &[name, entries] : lists) {
            auto *list = find<QListWidget>(w, name);
            QVERIFY2(list && !list->isEnabled(), qPrintable(name));
            QVERIFY(!list->accessibleName().isEmpty());
            // In this mode a plain click toggles a row, which listSelectionsReadTheirOwnSlot
            // relies on to choose several rows and to deselect one.
            QCOMPARE(list->selectionMode(), QAbstractItemView::MultiSelection);
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            QCOMPARE(shown, entries);
            QVERIFY(list->selectedItems().isEmpty());
        }
        // enterInTheCommentBoxPressesGo depends on this, as a dialog turns Enter into a press of
        // its default button.
        QVERIFY(find<QPushButton>(w, "cmdGo")->isDefault());
    }

    void optionsAndBoxesEnableWhatTheyGovern()
    {
        AppState state = SearchLog();
        FrmChart w(state, m_services);
        ShowActive(w);
        auto enabled = [&](const QString &name) { return find<QWidget>(w, name)->isEnabled(); };

        click(w, "optDate");
        QVERIFY(enabled("txtDateFrom(0)") && enabled("txtDateTo(2)") && !enabled("txtNumFrom"));
        type(w, "txtDateFrom(1)", "12");
        click(w, "optNum");
        QVERIFY(!enabled("txtDateFrom(0)") && !enabled("txtDateTo(2)") && enabled("txtNumFrom") && enabled("txtNumTo"));
        QCOMPARE(find<QLineEdit>(w, "txtDateFrom(1)")->text(), QStringLiteral("12")); // kept while disabled
        click(w, "optAll");
        QVERIFY(!enabled("txtNumFrom") && !enabled("txtNumTo") && !enabled("txtDateFrom(1)"));

        click(w, "chkData(1)");
        // chkData(1) governs the Min and Max box of the same index; the checks on 0 and 2 would
        // catch a box tied to the wrong one.
        QVERIFY(enabled("txtMin(1)") && enabled("txtMax(1)") && !enabled("txtMin(0)") && !enabled("txtMax(2)"));
        click(w, "chkData(1)");
        QVERIFY(!enabled("txtMin(1)"));

        // The controls sit on separate pages, and a page has to be current before its widgets are
        // visible and can be clicked as a user would.
        find<QTabWidget>(w, "tabChart")->setCurrentIndex(2);
        click(w, "chkGear");
        QVERIFY(enabled("lstGear") && !enabled("lstLocation"));
        find<QTabWidget>(w, "tabChart")->setCurrentIndex(5);
        click(w, "chkComm");
        QVERIFY(enabled("txtComm"));
        click(w, "chkComm");
        QVERIFY(!enabled("txtComm"));
    }

    void goFindsDivesByNumbers()
    {
        AppState state = SearchLog();
        FrmChart w(state, m_services);
        ShowActive(w);
        click(w, "optNum");
        type(w, "txtNumFrom", "2");
        type(w, "txtNumTo", "4");
        click(w, "chkAllInRange");
        click(w, "cmdGo");
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(!w.isVisible());
        // Both ends of the range count: 2 to 4 yields dives 2, 3 and 4, after the leading 0.
        QCOMPARE(state.SearchMatches, (QList<qint16>{0, 2, 3, 4}));
    }

    void goWritesFourDigitYearsAndSearchesByDate()
    {
        AppState state = SearchLog();
        FrmChart w(state, m_services);
        ShowActive(w);
        click(w, "optDate");
        // Index 0 is the month, 1 the day and 2 the year, as the 12 and 31 typed below show.
        type(w, "txtDateFrom(0)", "1");
        type(w, "txtDateFrom(1)", "1");
        type(w, "txtDateFrom(2)", "97");
        type(w, "txtDateTo(0)", "12");
        type(w, "txtDateTo(1)", "31");
        type(w, "txtDateTo(2)", "97");
        click(w, "chkData(1)");
        // txtMax(1) stays empty, and that does not shut out dives 2 and 3. Of the 1997 dives, with
        // bottom times 10, 20 and 30, the minimum drops dive 1; dives 4 to 6 are long enough but
        // belong to 1998.
        type(w, "txtMin(1)", "20");
        click(w, "cmdGo");
        QCOMPARE(find<QLineEdit>(w, "txtDateFrom(2)")->text(), QStringLiteral("1997"));
        QCOMPARE(find<QLineEdit>(w, "txtDateTo(2)")->text(), QStringLiteral("1997"));
        QCOMPARE(state.SearchMatches, (QList<qint16>{0, 2, 3})); // 1997, bottom time 20 or more
    }

    void listSelectionsReadTheirOwnSlot_data()
    {
        // The tab pages and the CData slots are in different orders: pages 1 to 4 are location,
        // gear, buddies and type, while slots 0 to 3 hold location, type, buddy and gear. The
        // expected dives come from the table in SearchLog(); for instance, buddy row 1 asks for
        // slot 2 equal to 1, which holds for dives 2, 3 and 6.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<qint16>>("expected");
        QTest::newRow("first location") << 1 << "chkLocation"
                                        << "lstLocation" << QList<int>{0} << QList<qint16>{0, 1, 3, 5};
        QTest::newRow("gear reads CData 3") << 2 << "chkGear"
                                            << "lstGear" << QList<int>{2} << QList<qint16>{0, 3, 6};
        QTest::newRow("buddies read CData 2") << 3 << "chkBud"
                                              << "lstBud" << QList<int>{1} << QList<qint16>{0, 2, 3, 6};
        // Rows chosen in the same list are alternatives: type 0 brings dives 1 and 4, and type 1
        // adds dives 2 and 5.
        QTest::newRow("types read CData 1") << 4 << "chkType"
                                            << "lstType" << QList<int>{0, 1} << QList<qint16>{0, 1, 2, 4, 5};
        QTest::newRow("a second click deselects") << 4 << "chkType"
                                                  << "lstType" << QList<int>{0, 1, 0} << QList<qint16>{0, 2, 5};
    }
    void listSelectionsReadTheirOwnSlot()
    {
        QFETCH(int, page);
        QFETCH(QString, check);
        QFETCH(QString, list);
        QFETCH(QList<int>, rows);
        QFETCH(QList<qint16>, expected);
        AppState state = SearchLog();
        FrmChart w(state, m_services);
        ShowActive(w);
        find<QTabWidget>(w, "tabChart")->setCurrentIndex(page);
        // The check box comes before the rows, because the list is disabled until then. No range
        // is chosen, so optAll keeps the six dives in play.
        click(w, check);
        for (int row : rows)
            ClickRow(find<QListWidget>(w, list), row);
        click(w, "cmdGo");
        QCOMPARE(state.SearchMatches, expected);
    }

    void enterInTheCommentBoxPressesGo()
    {
        AppState state = SearchLog();
        FrmChart w(state, m_services);
        ShowActive(w);
        find<QTabWidget>(w, "tabChart")->setCurrentIndex(5);
        click(w, "chkComm");
        // Dive 4 alone has "a green turtle" in its comments, so the match shows that the search
        // ignores case and finds a word inside a longer text.
        type(w, "txtComm", "TURTLE");
        QTest::keyClick(find<QLineEdit>(w, "txtComm"), Qt::Key_Return);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(state.SearchMatches, (QList<qint16>{0, 4}));
    }

    void closeLeavesNoMatches()
    {
        AppState state = SearchLog();
        FrmChart w(state, m_services);
        ShowActive(w);
        // Ticked so that the form holds a request; the {0} below then shows that Close leaves
        // without searching.
        click(w, "chkAllInRange");
        click(w, "cmdClose");
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QVERIFY(!w.isVisible());
        QCOMPARE(state.SearchMatches, (QList<qint16>{0}));
    }

    void opensCentredOnTheScreen()
    {
        AppState state = SearchLog();
        FrmChart w(state, m_services);
        ShowActive(w);
        // geometry() is the full screen, including space taken by panels; availableGeometry()
        // could move the expected centre.
        const QRect screen = w.screen()->geometry();
        const QRect frame = w.frameGeometry();
        QCOMPARE(frame.left(), screen.left() + (screen.width() - frame.width()) / 2);
        QCOMPARE(frame.top(), screen.top() + (screen.height() - frame.height()) / 2);
    }
};

QTEST_MAIN(TestFrmChart)
#include "tst_frmchart.moc"
