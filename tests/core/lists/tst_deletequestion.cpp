/*
 * Checks the question asked before a list entry is deleted, and which entry the dives that named
 * it fall back to. Each row holds buddy positions for the diver's own log and for two partners.
 * Buddies() turns them into dive lists, DivesNaming() gathers those at position 1, and
 * DeleteQuestion() must word the result exactly, down to singular and plural.
 */
#include "core/lists/deletequestion.h"

#include <QTest>

using namespace pelorin;

namespace {

// Dives 1..n at the given buddy positions, behind the blank dive 0.
QList<DiveRecord> Buddies(const QList<int> &positions)
{
    QList<DiveRecord> dives{DiveRecord{}};
    for (int p : positions) {
        DiveRecord d;
        d.CData[BuddySlot] = qint16(p);
        dives.append(d);
    }
    return dives;
}

} // namespace

class TestDeleteQuestion : public QObject {
    Q_OBJECT

private slots:
    void question_data()
    {
        QTest::addColumn<QList<int>>("own");
        QTest::addColumn<QList<int>>("bob");
        QTest::addColumn<QList<int>>("ann");
        QTest::addColumn<QString>("question");

        QTest::newRow("none asks nothing") << QList<int>{0, 2} << QList<int>{0} << QList<int>{} << "";
        QTest::newRow("one dive") << QList<int>{0, 1} << QList<int>{} << QList<int>{}
                                  << "1 dive names Shark Reef. It will name Pool instead. Delete Shark Reef?";
        // Own dives 1, 1, 0 give two hits and Bob's 1, 2, 1 give two more. The total of 4 includes
        // the partner's dives, and the bracket says how many of them are his.
        QTest::newRow("several, some in Bob's log")
            << QList<int>{1, 1, 0} << QList<int>{1, 2, 1} << QList<int>{}
            << "4 dives name Shark Reef (2 of them in Bob's log). They will name Pool instead. Delete Shark Reef?";
        QTest::newRow("two partners")
            << QList<int>{1} << QList<int>{1} << QList<int>{1, 1}
            << "4 dives name Shark Reef (1 of them in Bob's log, 2 in Ann's). They will name Pool instead. "
               "Delete Shark Reef?";
        // The diver's own log has no hit here, yet the question is still asked, because a
        // partner's dive counts towards the total that picks "dive names" over "dives name".
        QTest::newRow("only a partner's")
            << QList<int>{0} << QList<int>{1} << QList<int>{}
            << "1 dive names Shark Reef (1 of them in Bob's log). It will name Pool instead. Delete Shark Reef?";
    }

    void question()
    {
        QFETCH(QList<int>, own);
        QFETCH(QList<int>, bob);
        QFETCH(QList<int>, ann);
        QFETCH(QString, question);
        const QList<PartnerLog> partners{{QStringLiteral("Bob"), Buddies(bob)}, {QStringLiteral("Ann"), Buddies(ann)}};
        const NamingDives naming = DivesNaming(Buddies(own), partners, BuddySlot, 1);
        QCOMPARE(DeleteQuestion(naming, QStringLiteral("Shark Reef"), QStringLiteral("Pool")), question);
    }

    void theEntryNamedInsteadIsTheFirstLeft()
    {
        // The result is a position in the list as it stands before the delete, so removing entry 0
        // gives 1, not 0.
        QCOMPARE(EntryNamedInstead(0), 1); // the former second
        QCOMPARE(EntryNamedInstead(1), 0);
        QCOMPARE(EntryNamedInstead(5), 0);
    }
};

QTEST_GUILESS_MAIN(TestDeleteQuestion)
#include "tst_deletequestion.moc"
