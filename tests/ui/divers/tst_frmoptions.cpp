/*
 * Drives the options window with simulated keys and clicks, then compares the shared state and the
 * recorded settings writes with what a user would expect. The tests build a LogDocument over
 * m_state and a FrmOptions over that document, so values meant for the opening window must be in
 * m_state first. The dive number offset and the diver option reach m_state while the window is
 * open; the settings are written on the way out. A change of units is settled on leaving too, and
 * can keep the window open.
 */
#include "core/document/logdocument.h"
#include "ui/divers/frmoptions.h"

#include "core/divers/diversfixture.h"
#include "core/logbook/appstate.h"
#include "core/units/units.h"
#include "support/scripted.h"
#include "ui/app/uiservices.h"
#include "windowchecks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

using namespace pelorin;
using namespace pelorin::test;

// Qt Test runs the private slots in the order they are declared. A slot named like a test plus
// "_data" fills the rows for that test, which then runs once per row.
class TstFrmOptions : public QObject {
    Q_OBJECT

    ScriptedMessageBoxes m_messages;
    ScriptedFileDialogs m_files;
    // Members are constructed in declaration order, so both scripted objects have to stand above
    // this one, whose initialiser uses them.
    UiServices m_services{m_messages, m_files};
    // Replaced in init(), so settings and recorded writes from one row cannot leak into the next.
    std::unique_ptr<DiversFixture> m_fx;
    AppState m_state;

    // Waits for activation because QApplication::focusWidget() is null while no window of the
    // program is active, and several tests compare it.
    static void show(QDialog &w) { ShowActive(w); }
    static QLineEdit *offsetBox(QDialog &w) { return w.findChild<QLineEdit *>("txtOffset"); }
    // Replaces the box's text key by key, as the user types it.
    static void retype(QLineEdit *box, const QString &text)
    {
        // Backspace removes the whole selection at once, so the box passes through empty before
        // the first new key. With an empty text no further key is sent and the box stays empty.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

private slots:
    void init()
    {
        // Qt Test calls init() before each test and before each data row. The message box script
        // lives as long as the class, so its record is emptied here, while the fixture and the
        // state are replaced.
        m_messages.shown.clear();
        m_fx = std::make_unique<DiversFixture>();
        m_state = AppState();
    }

    void windowContents()
    {
        LogDocument document(m_state);
        FrmOptions w(document, m_fx->store, m_services);
        show(w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Options"));
        QCOMPARE(w.objectName(), QStringLiteral("frmOptions"));
        QVERIFY(w.isModal());
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);

        auto *lblOffset = w.findChild<QLabel *>("lblOffset");
        auto *lblExplain = w.findChild<QLabel *>("lblExplain");
        auto *optSingle = w.findChild<QRadioButton *>("optSingle");
        auto *optMulti = w.findChild<QRadioButton *>("optMulti");
        auto *cmdClose = w.findChild<QPushButton *>("cmdClose");
        QCOMPARE(lblOffset->text(), QStringLiteral("Offset Dive Numbers by:"));
        QCOMPARE(lblOffset->buddy(), offsetBox(w));
        QCOMPARE(lblExplain->text(),
                 QStringLiteral("This will allow you to start a log at a different number than 1.  For example, if "
                                "you want to start numbering at 500, you would enter 499 in the above box."));
        QCOMPARE(offsetBox(w)->text(), QStringLiteral("0"));
        QVERIFY(!offsetBox(w)->accessibleName().isEmpty());
        QCOMPARE(optSingle->text(), QStringLiteral("Single Diver Only"));
        QCOMPARE(optMulti->text(), QStringLiteral("Multiple Divers"));
        QVERIFY(optSingle->isChecked());
        QCOMPARE(cmdClose->text(), QStringLiteral("Close"));
        // The default button is what Enter presses from the offset box; the "Enter" row of
        // everyWayOutStores depends on it.
        QVERIFY(cmdClose->isDefault());
        QCOMPARE(w.findChildren<QPushButton *>().size(), 1); // no Cancel

        // The offset line on top, the explanation under it, the options bottom left, Close bottom right.
        QVERIFY(lblOffset->geometry().right() < offsetBox(w)->geometry().left());
        // geometry() is relative to the parent widget, so these comparisons carry meaning only
        // while the compared controls share one parent.
        QVERIFY(lblExplain->geometry().top() > offsetBox(w)->geometry().bottom());
        QVERIFY(optSingle->geometry().top() > lblExplain->geometry().bottom());
        QVERIFY(optMulti->geometry().top() > optSingle->geometry().bottom());
        QCOMPARE(optMulti->geometry().left(), optSingle->geometry().left());
        QVERIFY(cmdClose->geometry().left() > optMulti->geometry().right());
        QVERIFY(cmdClose->geometry().bottom() >= optMulti->geometry().top());

        QCOMPARE(QApplication::focusWidget(), offsetBox(w));
        // Close comes before the option buttons in the Tab order although it sits at the bottom
        // right. The walk ends after four stops, so a control later in the chain does not affect
        // this line.
        QCOMPARE(TabOrder(offsetBox(w), 4), (QStringList{"txtOffset", "cmdClose", "optSingle", "optMulti"}));
        QVERIFY(IsCentred(w));
    }

    void openingShowsTheState()
    {
        // Set before the window is built, since the constructor fills the controls: the checks
        // below pass without the window being shown.
        m_state.NumberOffset = 499;
        m_state.MultiDiver = 1;
        LogDocument document(m_state);
        FrmOptions w(document, m_fx->store, m_services);
        QCOMPARE(offsetBox(w)->text(), QStringLiteral("499"));
        QVERIFY(w.findChild<QRadioButton *>("optMulti")->isChecked());
        // Filling the box must not act like typing: the state keeps its values and no message
        // appears.
        QCOMPARE(int(m_state.NumberOffset), 499);
        QCOMPARE(int(m_state.MultiDiver), 1);
        QVERIFY(m_messages.shown.isEmpty());
        QVERIFY(m_fx->writes.isEmpty()); // the settings only on the way out
    }

    void typing_data()
    {
        // "offset" is the number in m_state after the last key, "box" the text left in the
        // control. They differ where the text is not a whole number, as with "2.5".
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("outOfRange");

        // Before each row the offset is 12.
        QTest::newRow("highest") << "30000" << 30000 << "30000" << false;
        // The first four keys give 3000, which is in range. The fifth makes 30001, one above the
        // limit, so the message appears and both box and offset fall to 0. That reset must not
        // raise a second message.
        QTest::newRow("one above") << "30001" << 0 << "0" << true;
        // Zero is the lowest accepted value, so the result is the same as after a reset but
        // without a message.
        QTest::newRow("zero") << "0" << 0 << "0" << false;
        QTest::newRow("follows the typing") << "499" << 499 << "499" << false;
        // A half goes to the even neighbour, which takes two rows to show: rounding halves up
        // would turn 2.5 into 3, and cutting off the fraction would turn 3.5 into 3. The box keeps
        // the text as typed.
        QTest::newRow("2.5 to even") << "2.5" << 2 << "2.5" << false;
        QTest::newRow("3.5 to even") << "3.5" << 4 << "3.5" << false;
        QTest::newRow("emptied keeps the last") << "" << 12 << "" << false;
        // The minus alone is ignored, then "-3" is a number below zero and is treated like one
        // that is too high.
        QTest::newRow("negative") << "-3" << 0 << "0" << true;
        // Not a number: ignored until it becomes one.
        QTest::newRow("lone minus") << "-" << 12 << "-" << false;
        QTest::newRow("letters") << "abc" << 12 << "abc" << false;
        QTest::newRow("a letter after a number keeps it") << "45x" << 45 << "45x" << false;
    }

    void typing()
    {
        QFETCH(QString, typed);
        QFETCH(int, offset);
        QFETCH(QString, box);
        QFETCH(bool, outOfRange);

        // Differs from the 0 of a reset, so a row that keeps the old offset cannot be mistaken for
        // one that lost it.
        m_state.NumberOffset = 12;
        LogDocument document(m_state);
        FrmOptions w(document, m_fx->store, m_services);
        show(w);
        retype(offsetBox(w), typed);
        QCOMPARE(int(m_state.NumberOffset), offset);
        QCOMPARE(offsetBox(w)->text(), box);
        QCOMPARE(m_messages.shown.size(), outOfRange ? 1 : 0);
        if (outOfRange) {
            QCOMPARE(m_messages.shown[0].text, QStringLiteral("Value out of range"));
            QCOMPARE(m_messages.shown[0].title, QStringLiteral("Error"));
            QCOMPARE(m_messages.shown[0].style, MessageStyle::Exclamation);
            // The user can go on typing in the box once the message is gone.
            QCOMPARE(QApplication::focusWidget(), offsetBox(w));
        }

        QTest::mouseClick(w.findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
        // The stored number comes from the state, not from the text: "2.5" is written as 2 and an
        // emptied box as 12. The exact match also shows that the typing itself wrote nothing.
        QCOMPARE(m_fx->writes, (QStringList{"Startup/Offset=" + QString::number(offset), "Startup/MultiFlag=0"}));
    }

    void offsetFollowsEveryKey()
    {
        LogDocument document(m_state);
        FrmOptions w(document, m_fx->store, m_services);
        show(w);
        // Emptied before the connection is made, so the list starts with the first digit.
        retype(offsetBox(w), "");
        QList<int> seen;
        // Qt calls slots in the order they were connected. The window's constructor has already
        // run, so a handler it put on this signal has updated the offset before the lambda reads
        // it.
        connect(offsetBox(w), &QLineEdit::textChanged, this, [&] { seen.append(m_state.NumberOffset); });
        QTest::keyClicks(offsetBox(w), "499");
        QCOMPARE(seen, (QList<int>{4, 49, 499}));
    }

    void optionButtons()
    {
        LogDocument document(m_state);
        FrmOptions w(document, m_fx->store, m_services);
        show(w);
        QTest::mouseClick(w.findChild<QRadioButton *>("optMulti"), Qt::LeftButton);
        QCOMPARE(int(m_state.MultiDiver), 1);
        QVERIFY(!w.findChild<QRadioButton *>("optSingle")->isChecked());
        QTest::mouseClick(w.findChild<QRadioButton *>("optSingle"), Qt::LeftButton);
        QCOMPARE(int(m_state.MultiDiver), 0);
        // Changing the option touches the state alone; the write waits until the window is left.
        QVERIFY(m_fx->writes.isEmpty());
    }

    // The diver's units: a log with numbers asks whether to convert or relabel them; Cancel keeps
    // the window open and the units as they were.
    void unitsFrame_data()
    {
        // "from" and "depth" describe the log before the window opens, the depth being in the
        // "from" units. "messages" counts all boxes shown, the question included.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("storedDepth");
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("closed");
        const int imp = int(UnitSystem::Imperial), met = int(UnitSystem::Metric);
        // Below zero, which unitsFrame() takes as "queue no answer".
        const int none = -1;
        // A depth of 0 leaves nothing to convert, so the units change without a question.
        QTest::newRow("nothing to convert: no question") << imp << 0 << none << met << 0 << 0 << true;
        // 100 ft × 0.3048 is 30.48 m, stored as 30. The relabel row keeps the 100 and changes the
        // unit alone.
        QTest::newRow("convert") << imp << 100 << int(MessageAnswer::Convert) << met << 30 << 1 << true;
        QTest::newRow("relabel") << imp << 100 << int(MessageAnswer::Relabel) << met << 100 << 1 << true;
        QTest::newRow("cancel") << imp << 100 << int(MessageAnswer::Cancel) << imp << 100 << 1 << false;
        // 30 m / 0.3048 is 98.4 ft, stored as 98.
        QTest::newRow("metric to imperial") << met << 30 << int(MessageAnswer::Convert) << imp << 98 << 1 << true;
        // 10000 m is about 32808 ft, more than the 32767 a qint16 can hold. A second message
        // follows the question, the window stays open, and depth and units remain as they were.
        QTest::newRow("too large for feet")
            << met << 10000 << int(MessageAnswer::Convert) << met << 10000 << 2 << false;
    }
    void unitsFrame()
    {
        QFETCH(int, from);
        QFETCH(int, depth);
        QFETCH(int, answer);
        QFETCH(int, units);
        QFETCH(int, storedDepth);
        QFETCH(int, messages);
        QFETCH(bool, closed);
        // The log's name is part of the settings key for its units, "Units/log1.pel".
        m_state.Files.LogFile = QStringLiteral("log1.pel");
        m_state.Units = UnitSystem(from);
        // A metric log already has its key when the window opens. It goes straight into the
        // settings, so it does not count among the recorded writes, which the row that stays open
        // expects to be empty.
        if (m_state.Units == UnitSystem::Metric)
            m_fx->settings.setValue(QStringLiteral("Units/log1.pel"), QStringLiteral("1"));
        m_state.Dives.append(DiveRecord{});
        // Dives counts from 1: after one append to a fresh state, the new record is at index 1.
        m_state.Dives[1].BData[MaxDepth] = qint16(depth);
        // Queued before the clicks, because the question is asked and answered while a simulated
        // click is still being handled.
        if (answer >= 0)
            m_messages.answers.enqueue(MessageAnswer(answer));

        LogDocument document(m_state);
        FrmOptions w(document, m_fx->store, m_services);
        show(w);
        auto *imperial = w.findChild<QRadioButton *>("optImperial");
        auto *metric = w.findChild<QRadioButton *>("optMetric");
        QCOMPARE((from == int(UnitSystem::Metric) ? metric : imperial)->isChecked(), true);
        // Picks the system the log does not use, so every row asks for a change.
        QTest::mouseClick(from == int(UnitSystem::Metric) ? imperial : metric, Qt::LeftButton);
        QTest::mouseClick(w.findChild<QPushButton *>("cmdClose"), Qt::LeftButton);

        QCOMPARE(m_messages.shown.size(), messages);
        if (messages > 0)
            QCOMPARE(m_messages.shown[0].style, MessageStyle::ConvertOrRelabel);
        QCOMPARE(int(m_state.Units), units);
        QCOMPARE(int(m_state.Dives[1].BData[MaxDepth]), storedDepth);
        QCOMPARE(w.isVisible(), !closed);
        // A window left after a change writes the key with the new units, also when a metric log
        // becomes imperial. A window that stayed open has written nothing, not even the offset.
        if (closed && units == int(UnitSystem::Imperial) && from == units) // an imperial log never metric
            QVERIFY(!m_fx->settings.contains(QStringLiteral("Units/log1.pel")));
        else if (closed)
            QVERIFY(m_fx->writes.contains(QStringLiteral("Units/log1.pel=%1").arg(units)));
        else
            QVERIFY(m_fx->writes.isEmpty());
    }

    // Close writes the units only for a log that is metric or was: an imperial diver's settings
    // file keeps no Units section.
    void imperialLogWritesNoUnitsKey()
    {
        // The log has a name, so a missing name cannot be the reason for the missing key.
        m_state.Files.LogFile = QStringLiteral("log1.pel");
        LogDocument document(m_state);
        FrmOptions w(document, m_fx->store, m_services);
        show(w);
        QTest::mouseClick(w.findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(!m_fx->settings.childGroups().contains(QStringLiteral("Units")));
        QCOMPARE(m_fx->writes, (QStringList{"Startup/Offset=0", "Startup/MultiFlag=0"}));
    }

    void everyWayOutStores_data()
    {
        QTest::addColumn<QString>("way");
        // No Cancel: Esc and the window manager's close store like Close.
        AddWayOutRows("Close");
    }

    void everyWayOutStores()
    {
        QFETCH(QString, way);
        LogDocument document(m_state);
        FrmOptions w(document, m_fx->store, m_services);
        show(w);
        retype(offsetBox(w), "499");
        QTest::mouseClick(w.findChild<QRadioButton *>("optMulti"), Qt::LeftButton);
        // The click moved the focus to the option button. It goes back to the box, where the
        // "enter" and "esc" rows press their keys.
        offsetBox(w)->setFocus();
        Leave(w, way, w.findChild<QPushButton *>("cmdClose"), offsetBox(w));

        QVERIFY(!w.isVisible());
        // The whole list is compared, so a way out that stored twice would fail as well.
        QCOMPARE(m_fx->writes, (QStringList{"Startup/Offset=499", "Startup/MultiFlag=1"}));
        QCOMPARE(m_fx->store.Offset(), qint16(499));
        QCOMPARE(int(m_fx->store.MultiFlag()), 1);
    }
};

// QTEST_MAIN creates the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstFrmOptions)
#include "tst_frmoptions.moc"
