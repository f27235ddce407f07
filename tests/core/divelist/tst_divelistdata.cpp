// The dive list's rows: filtering by words, sorting by columns, and following the changes it is
// told of, over a small log of six dives.

#include "core/divelist/divelistdata.h"

#include <QTest>

#include <memory>

using namespace pelorin;

namespace {

// Six dives; dive k: depth from {30, 10, 20, 10, 40, 20}, dates in 1997/98 except dive 3
// (undated) and dive 5 (30 February), list entries and comments as below.
AppState SmallLog()
{
    // Index 0 of Dives is taken in a fresh AppState, so the dives appended below land on 1 to 6
    // and can be addressed by their number.
    AppState s;
    s.Locations = {{"Shark Reef", "", ""}, {"Blue Hole", "", ""}, {"Ägypten Bay", "", ""}};
    s.DiveTypes = {{"Pleasure", ""}, {"Night", ""}};
    s.Buddies = {{"Ann", ""}, {"Bob", ""}};
    s.GearList = {{"Standard", ""}, {"Dry suit", ""}};
    const qint16 depths[6] = {30, 10, 20, 10, 40, 20};
    // Month, day and year, in that order.
    const qint16 dates[6][3] = {{5, 9, 2001}, {1, 2, 1997}, {0, 0, 0}, {12, 24, 1998}, {2, 30, 1997}, {7, 4, 1998}};
    const char *const comments[6] = {"A GREEN turtle\r\nand a ray", "nothing much", "", "Wreck\r\n", "Ray", "zander"};
    for (int k = 1; k <= 6; ++k) {
        DiveRecord d;
        d.BData[MaxDepth] = depths[k - 1];
        d.BData[BottomTime] = qint16(10 * k);
        d.AData[Month] = dates[k - 1][0];
        d.AData[Day] = dates[k - 1][1];
        d.AData[Year] = dates[k - 1][2];
        // Positions in the lists, counted from 0: location, dive type, buddy, gear. Dive 4 gets 4
        // % 3 = 1, Blue Hole, then 4 % 2 = 0, Pleasure, with Bob and the Standard gear.
        d.CData = {qint16(k % 3), qint16(k % 2), qint16(k == 4), qint16(k == 6)};
        d.Comments = QString::fromUtf8(comments[k - 1]);
        d.Rating = qint16(k % 3);
        s.Dives.append(d);
    }
    return s;
}

// The dives in the order shown, filtered-out ones left out; this is the form in which the tests
// compare a list.
QList<int> rows(const DiveListData &data)
{
    QList<int> dives;
    for (int r = 0; r < data.RowCount(); ++r)
        dives << data.DiveAt(r);
    return dives;
}

} // namespace

class TestDiveListData : public QObject {
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<int>("dive");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        // Dive 2 with the offset of 100 set in texts() is shown as 102.
        QTest::newRow("number with the offset") << 2 << int(DiveColumn) << "102";
        QTest::newRow("calendar date") << 1 << int(DateColumn) << "2001-05-09";
        QTest::newRow("undated shows its numbers") << 3 << int(DateColumn) << "0/0/00";
        // The thirtieth of February cannot be written as a calendar date, so the stored numbers
        // are shown instead and the entry stays visible to the user.
        QTest::newRow("no calendar date shows its numbers") << 5 << int(DateColumn) << "2/30/1997";
        QTest::newRow("list position") << 1 << int(LocationColumn) << "Blue Hole";
        // The text stops before the line break, and no carriage return is left at its end.
        QTest::newRow("first comment line") << 1 << int(CommentsColumn) << "A GREEN turtle";
        QTest::newRow("depth") << 5 << int(MaxDepthColumn) << "40";
    }
    void texts()
    {
        QFETCH(int, dive);
        QFETCH(int, column);
        QFETCH(QString, text);
        AppState s = SmallLog();
        s.NumberOffset = 100;
        QCOMPARE(DiveListText(s, dive, column), text);
    }

    // The folded bytes must equal what Qt's own toCaseFolded gives. In the first row '@' and '['
    // lie just outside the capitals: a range one too wide would turn them into '`' and '{'.
    void commentsAreFoldedIntoTheSearchText_data()
    {
        QTest::addColumn<QString>("comments");
        // ASCII goes through four units at a time: the letters at the edges of 'A'..'Z', and
        // letters beyond ASCII at every place of a group of four.
        QTest::newRow("edges of the capitals") << QStringLiteral("@AZ[`az{ ?_~ MIXED case Text");
        QTest::newRow("beyond ASCII at each place")
            << QStringLiteral("ÄBCDEFGH AÖCDEFGH ABÜDEFGH ABCÉEFGH ABCDEFGÅ €URO Ægir");
        QTest::newRow("short") << QStringLiteral("AbC");
        // Such characters take two UTF-16 units. U+10400 has a folded form of its own, so the pair
        // must be folded as one character.
        QTest::newRow("outside the BMP") << (QStringLiteral("WRECK ") + QString::fromUcs4(U"\U00010400\U0001D538 X"));
        QTest::newRow("line breaks") << QStringLiteral("Line ONE\r\nLINE two");
        // The Kelvin sign folds to a plain "k": three bytes of UTF-8 become one, so the folded
        // text is shorter than the original.
        QTest::newRow("folded into ASCII") << QString::fromUcs4(U"2 \u212A colder");
    }
    void commentsAreFoldedIntoTheSearchText()
    {
        QFETCH(QString, comments);
        AppState s = SmallLog();
        s.Dives[2].Comments = comments;
        DiveListData data(s);
        // The first six lines of the search text are the other fields. What follows is joined
        // again because the comments may hold line breaks themselves.
        QCOMPARE(data.SearchText(2).toByteArray().split('\n').mid(6).join('\n'), comments.toCaseFolded().toUtf8());
        // The text of the dive before must be unaffected by the one that was replaced.
        QVERIFY(data.SearchText(1).endsWith("and a ray"));
        // The last word in capitals must still find the dive, so the typed text is folded in the
        // same way as the comments.
        QVERIFY(data.SetFilter(comments.section(u' ', -1).toUpper()));
        QVERIFY(data.Matches(2));
    }

    void outsideListNamesFirstEntry()
    {
        AppState s = SmallLog();
        // Position 77 lies beyond the three locations. Display and search must agree on the same
        // substitute, the first entry.
        s.Dives[2].CData[LocationSlot] = 77;
        QCOMPARE(DiveListText(s, 2, LocationColumn), QStringLiteral("Shark Reef"));
        DiveListData data(s);
        QVERIFY(data.SetFilter(u"shark"));
        QVERIFY(data.Matches(2));
    }

    void headersNameUnits()
    {
        QCOMPARE(DiveListHeader(MaxDepthColumn, UnitSystem::Imperial), QStringLiteral("Max Depth (ft)"));
        QCOMPARE(DiveListHeader(MaxDepthColumn, UnitSystem::Metric), QStringLiteral("Max Depth (m)"));
        // Minutes are the same in both systems; only the depth changes its unit.
        QCOMPARE(DiveListHeader(BottomTimeColumn, UnitSystem::Metric), QStringLiteral("Bottom Time (min)"));
    }

    void filter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("dives");
        QTest::newRow("nothing typed") << "" << QList<int>{1, 2, 3, 4, 5, 6};
        // Blanks hold no word to look for, so the filter lets everything through as if nothing
        // were typed.
        QTest::newRow("blanks only") << "   " << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("comment, any case") << "green" << QList<int>{1};
        QTest::newRow("past the first line") << "RAY" << QList<int>{1, 5};
        // All words must be present, in whatever order: dive 5 has "ray" but no turtle and drops
        // out.
        QTest::newRow("every word") << "ray turtle" << QList<int>{1};
        // The words need not stand in the same field: "night" is the dive type of the odd dives,
        // "ray" comes from the comments of 1 and 5.
        QTest::newRow("words in two fields") << "night ray" << QList<int>{1, 5};
        // The hyphen does not split a word. "shark-free" is looked for whole, so the dives at
        // Shark Reef do not help.
        QTest::newRow("a word no dive holds") << "ray shark-free" << QList<int>{};
        QTest::newRow("location") << "blue" << QList<int>{1, 4};
        QTest::newRow("buddy") << "bob" << QList<int>{4};
        // The gear has no column in the list, but it is part of the search text.
        QTest::newRow("gear, not a column") << "dry" << QList<int>{6};
        QTest::newRow("non-ASCII folded") << "ägypten" << QList<int>{2, 5};
        QTest::newRow("date as shown") << "1998-" << QList<int>{4, 6};
        // Dates are searchable in both spellings, although the column shows this one as
        // 2001-05-09.
        QTest::newRow("date month/day/year") << "5/9/2001" << QList<int>{1};
        QTest::newRow("dive number") << "104" << QList<int>{4};
    }
    void filter()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, dives);
        AppState s = SmallLog();
        s.NumberOffset = 100;
        DiveListData data(s);
        data.SetFilter(text);
        QCOMPARE(rows(data), dives);
        // RowOf is the inverse of DiveAt, and gives -1 for a dive filtered out, just as indexOf
        // does.
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(data.RowOf(k), int(dives.indexOf(k)));
    }

    void sort_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QList<int>>("dives");
        QTest::newRow("log order") << int(DiveColumn) << false << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("log order reversed") << int(DiveColumn) << true << QList<int>{6, 5, 4, 3, 2, 1};
        // The depths are 30, 10, 20, 10, 40, 20: the tens are dives 2 and 4, the twenties 3 and 6,
        // then come 1 and 5.
        QTest::newRow("depth, ties in log order") << int(MaxDepthColumn) << false << QList<int>{2, 4, 3, 6, 1, 5};
        // Not the ascending list read backwards: within equal depths the dives keep the order of
        // the log, so 3 still precedes 6.
        QTest::newRow("depth descending, ties in log order")
            << int(MaxDepthColumn) << true << QList<int>{5, 1, 3, 6, 2, 4};
        // Dives 3 and 5 have no calendar date and lead in log order. The others follow by time,
        // from January 1997 to May 2001.
        QTest::newRow("no calendar date first") << int(DateColumn) << false << QList<int>{3, 5, 2, 6, 4, 1};
        // Sorted by name, not by position in the list, with "Ägypten Bay" placed before "Blue
        // Hole"; by bare character codes it would come last.
        QTest::newRow("location by name") << int(LocationColumn) << false << QList<int>{2, 5, 1, 4, 3, 6};
        // The empty comment leads. Case is ignored, so "nothing much" stands before "Ray", which
        // it would not by character codes.
        QTest::newRow("comments, any case") << int(CommentsColumn) << false << QList<int>{3, 1, 2, 5, 4, 6};
        QTest::newRow("rating") << int(RatingColumn) << false << QList<int>{3, 6, 1, 4, 2, 5};
    }
    void sort()
    {
        QFETCH(int, column);
        QFETCH(bool, descending);
        QFETCH(QList<int>, dives);
        const AppState s = SmallLog();
        DiveListData data(s);
        data.SetSort(column, descending);
        QCOMPARE(rows(data), dives);
    }

    void editMovesTheRowAndTheFilter()
    {
        AppState s = SmallLog();
        DiveListData data(s);
        data.SetSort(MaxDepthColumn, false);
        data.SetFilter(u"ray");
        QCOMPARE(rows(data), (QList<int>{1, 5}));
        // The log is changed first and the list told afterwards, since the list reads the new
        // values from the log. At 5, dive 5 is now shallower than dive 1 at 30 and moves ahead of
        // it.
        s.Dives[5].BData[MaxDepth] = 5;
        data.DivesChanged(5, 5);
        QCOMPARE(rows(data), (QList<int>{5, 1}));
        s.Dives[1].Comments = QStringLiteral("gone");
        s.Dives[2].Comments = QStringLiteral("a RAY now");
        // One notice covers both dives: dive 1 loses its match and leaves, dive 2 gains one and is
        // placed after dive 5 by its depth of 10.
        data.DivesChanged(1, 2);
        QCOMPARE(rows(data), (QList<int>{5, 2}));
        QCOMPARE(data.SearchText(2).toByteArray().split('\n').last(), QByteArray("a ray now"));
    }

    void typedListNameIsFound()
    {
        AppState s = SmallLog();
        DiveListData data(s);
        data.SetSort(LocationColumn, false);
        // The name gets position 3, one past those the list was built with. The notice about dive
        // 6 alone must be enough for sorting and searching to know it.
        s.Locations.append({QStringLiteral("Aaron's Wall"), {}, {}});
        s.Dives[6].CData[LocationSlot] = 3;
        data.DivesChanged(6, 6);
        QCOMPARE(data.DiveAt(0), 6);
        data.SetFilter(u"aaron");
        QCOMPARE(rows(data), QList<int>{6});
    }

    void insertAndRemoveRenumber()
    {
        AppState s = SmallLog();
        s.NumberOffset = 10;
        DiveListData data(s);
        // With the offset of 10 this is the number of dive 4, and a number is part of the search
        // text.
        data.SetFilter(u"14");
        QCOMPARE(rows(data), QList<int>{4});
        // Dive 2 removed: the old dive 5 is now dive 4, number 14.
        s.Dives.removeAt(2);
        data.DivesRemoved(2, 1);
        QCOMPARE(data.TotalDives(), 5);
        QCOMPARE(rows(data), QList<int>{4});
        // The number in the text has followed the shift, while the odd date shows that this is the
        // former dive 5.
        QVERIFY(data.SearchText(4).startsWith("14\n2/30/1997"));
        // A new dive at the end.
        s.Dives.append(DiveRecord{});
        data.DivesInserted(6, 1);
        QCOMPARE(data.TotalDives(), 6);
        data.SetFilter(u"16");
        QCOMPARE(rows(data), QList<int>{6});
        // One at the front: every number after it moves up.
        s.Dives.insert(1, DiveRecord{});
        data.DivesInserted(1, 1);
        // The blank dive found before is now number 17. The filter stays on 16, which belongs to
        // the dive moved up from place 5.
        QCOMPARE(rows(data), QList<int>{6});
    }

    void manyEditsKeepTheTextsRight()
    {
        // Changed texts are appended and the buffer packed now and then: the texts stay right.
        AppState s = SmallLog();
        DiveListData data(s);
        // The comments alone come to roughly 93,000 bytes over the rounds, more than the 64 KB
        // allowed below, so the limit holds only if replaced texts are cleared out.
        for (int round = 0; round < 2000; ++round) {
            const int k = 1 + round % 6;
            s.Dives[k].Comments = QStringLiteral("round %1 of a long text that fills the buffer").arg(round);
            data.DivesChanged(k, k);
        }
        for (int k = 1; k <= 6; ++k)
            QVERIFY(data.SearchText(k).endsWith(s.Dives[k].Comments.toUtf8()));
        QVERIFY(data.BytesHeld() < 64 * 1024);
    }

    void editsKeepTheOrderOfAFreshList_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QString>("filter");
        // Four columns, two directions and two filters make 16 rows.
        for (int column : {int(DiveColumn), int(MaxDepthColumn), int(LocationColumn), int(CommentsColumn)})
            for (bool descending : {false, true})
                for (const char *filter : {"", "a"})
                    QTest::addRow("column %d%s, filter \"%s\"", column, descending ? " descending" : "", filter)
                        << column << descending << QString::fromLatin1(filter);
    }
    void editsKeepTheOrderOfAFreshList()
    {
        // Edits one, two or twenty dives at a time, each followed by the update the list is
        // told of; the rows are always those a list made afresh would show.
        QFETCH(int, column);
        QFETCH(bool, descending);
        QFETCH(QString, filter);
        AppState s = SmallLog();
        // Repeats the small log up to 40 dives, with many equal values among them.
        for (int k = 7; k <= 40; ++k)
            s.Dives.append(s.Dives[1 + k % 6]);
        DiveListData data(s);
        data.SetSort(column, descending);
        data.SetFilter(filter);
        const char *const words[] = {"alpha", "Beta", "zeta", "gamma", "Ärger", "delta"};
        // A fixed seed and a small generator of its own give the same edits on each run, so a
        // failing round can be repeated. Unsigned arithmetic wraps, as the formula needs.
        quint32 seed = 7;
        const auto next = [&seed](quint32 n) {
            seed = seed * 1103515245 + 12345;
            // The upper bits are used because the low bits of such a generator repeat after few
            // steps.
            return (seed >> 16) % n;
        };
        for (int round = 0; round < 60; ++round) {
            const int first = 1 + int(next(40));
            // Each tenth round touches up to twenty dives, the others one or two, so both small
            // and large updates are exercised.
            const int count = round % 10 == 9 ? 20 : 1 + int(next(2));
            // A run is cut at the end of the log: starting at 35 with a count of 20, it covers 35
            // to 40.
            const int last = std::min(40, first + count - 1);
            for (int k = first; k <= last; ++k) {
                // Five depths, three locations and six words for 40 dives force ties, which test
                // the order among equal rows as well.
                s.Dives[k].BData[MaxDepth] = qint16(next(5) * 10);
                s.Dives[k].CData[LocationSlot] = qint16(next(3));
                s.Dives[k].Comments = QString::fromUtf8(words[next(6)]);
            }
            data.DivesChanged(first, last);
            // A list built from the present log is the measure. Comparing after every round shows
            // the first update that goes astray, before later ones hide it.
            DiveListData fresh(s);
            fresh.SetSort(column, descending);
            fresh.SetFilter(filter);
            QCOMPARE(rows(data), rows(fresh));
            for (int k = 1; k <= 40; ++k)
                QCOMPARE(data.RowOf(k), fresh.RowOf(k));
        }
    }

    void textsBuiltLaterInSteps()
    {
        AppState s = SmallLog();
        // No text is built at the start, so SearchText gives an empty result until the work is
        // asked for.
        DiveListData data(s, DiveListData::TextBuilding::Later);
        QCOMPARE(data.RowCount(), 6); // every dive passes while nothing is typed
        QVERIFY(data.SearchText(1).isEmpty());
        // Four texts are built, from dive 1 on; false says that some are still to come.
        QVERIFY(!data.BuildTexts(4));
        QVERIFY(data.SearchText(4).startsWith("4\n1998-12-24"));
        QVERIFY(data.SearchText(5).isEmpty());
        // A change before the rest is built reads the log as it is now.
        s.Dives[6].Comments = QStringLiteral("Manta");
        data.DivesChanged(6, 6);
        // Zero sets no limit: all the remaining texts are built, and true reports that none is
        // left.
        QVERIFY(data.BuildTexts(0));
        QVERIFY(data.SearchText(6).endsWith("manta"));

        DiveListData typed(s, DiveListData::TextBuilding::Later);
        // A typed word needs every text, so SetFilter has to build them itself without a call to
        // BuildTexts.
        typed.SetFilter(u"manta");
        QCOMPARE(rows(typed), QList<int>{6});
    }

    void textsBuiltInTheBackground_data()
    {
        QTest::addColumn<QString>("step"); // what the list is asked for while the thread works
        QTest::newRow("waited for") << "wait";
        QTest::newRow("a dive changed meanwhile") << "change";
        QTest::newRow("a word typed meanwhile") << "filter";
        QTest::newRow("a dive removed meanwhile") << "remove";
        QTest::newRow("let go unfinished") << "drop";
    }
    void textsBuiltInTheBackground()
    {
        QFETCH(QString, step);
        // Enough dives for the thread to be still at work when the list is asked.
        AppState s = SmallLog();
        s.NumberOffset = 100;
        for (int k = 0; k < 20000; ++k)
            s.Dives.append(s.Dives[1 + k % 6]);
        auto data = std::make_unique<DiveListData>(s, DiveListData::TextBuilding::Background);
        QCOMPARE(data->RowCount(), s.TotalDives()); // every dive passes while nothing is typed
        // There is nothing to compare here: the case passes if the list can be destroyed while its
        // thread may still be at work.
        if (step == "drop") {
            data.reset();
            return;
        }
        if (step == "change") {
            s.Dives[6].Comments = QStringLiteral("Manta");
            data->DivesChanged(6, 6);
        } else if (step == "filter") {
            // The filter needs texts the thread may not have reached, yet the answer must equal
            // that of a list built at once.
            QVERIFY(data->SetFilter(u"blue 104"));
            DiveListData now(s);
            now.SetFilter(u"blue 104");
            QCOMPARE(rows(*data), rows(now));
            // Dive 4 at Blue Hole carries number 104. value(0) gives 0 for an empty list, so a
            // missing match fails the comparison instead of reading past the end.
            QCOMPARE(rows(now).value(0), 4);
        } else if (step == "remove") {
            s.Dives.removeAt(2);
            data->DivesRemoved(2, 1);
        } else {
            // Even with a step of one, the call returns true here: it takes in the thread's
            // finished work and does not stop after a single text.
            QVERIFY(data->BuildTexts(1));
        }
        QVERIFY(data->BuildTexts(0));
        // Whatever happened meanwhile, every text must equal the one built directly from the log
        // as it is now.
        const DiveListData now(s);
        for (int k = 1; k <= s.TotalDives(); ++k)
            QCOMPARE(data->SearchText(k), now.SearchText(k));
    }

    // Comments far beyond ASCII take three times the bytes the buffer was made for: the texts
    // built in steps, at once or in the background end up holding little more than they need.
    void textsBeyondASCIIHoldLittleMoreThanTheyNeed_data()
    {
        QTest::addColumn<int>("building");
        QTest::newRow("at once") << int(DiveListData::TextBuilding::Now);
        QTest::newRow("in the background") << int(DiveListData::TextBuilding::Background);
    }
    void textsBeyondASCIIHoldLittleMoreThanTheyNeed()
    {
        QFETCH(int, building);
        AppState s = SmallLog();
        for (int k = 0; k < 3000; ++k)
            s.Dives.append(s.Dives[1]);
        for (int k = 1; k <= s.TotalDives(); ++k)
            s.Dives[k].Comments = QString(200, QChar(0x20AC)); // "€"
        DiveListData data(s, DiveListData::TextBuilding(building));
        QVERIFY(data.BuildTexts(1));
        qsizetype texts = 0;
        for (int k = 1; k <= s.TotalDives(); ++k)
            texts += data.SearchText(k).size();
        // The rest: a span, a match flag, a row, a row index and a sort key per dive, and the names.
        QCOMPARE_LE(data.BytesHeld(), texts + texts / 8 + qsizetype(s.TotalDives()) * 32 + 4096);
    }

    void aResetKeepsTheFilter_data()
    {
        QTest::addColumn<int>("building");
        QTest::newRow("texts built at once") << int(DiveListData::TextBuilding::Now);
        QTest::newRow("texts built in the background") << int(DiveListData::TextBuilding::Background);
    }
    void aResetKeepsTheFilter()
    {
        QFETCH(int, building);
        AppState s = SmallLog();
        DiveListData data(s, DiveListData::TextBuilding(building));
        // In the background case the texts may be unfinished at this point, and the filter must
        // still give the full answer.
        QVERIFY(data.SetFilter(u"blue"));
        QCOMPARE(rows(data), (QList<int>{1, 4}));
        // Another name in a list, as a list editor's Close leaves it: the rows are made afresh.
        s.Buddies.append(ListRecord{"Zed", ""});
        // The list is told of no single dive here, so everything is read again, while the typed
        // word stays in force.
        data.ResetAll();
        QCOMPARE(rows(data), (QList<int>{1, 4}));
        // A dive put back in the middle (an undone Delete): the last dive, now one further on,
        // is still found.
        QVERIFY(data.SetFilter(u"dry"));
        QCOMPARE(rows(data), QList<int>{6});
        // The copy of dive 3 has the Standard gear and does not match "dry"; the only match moves
        // from 6 to 7.
        s.Dives.insert(2, s.Dives[3]);
        data.DivesInserted(2, 1);
        QCOMPARE(rows(data), QList<int>{7});
        QVERIFY(data.SearchText(7).endsWith("zander"));
    }

    void aNoticeThatDoesNotFitReadsTheLogAfresh()
    {
        AppState s = SmallLog();
        DiveListData data(s);
        data.SetSort(MaxDepthColumn, false);
        // Another log of three dives, announced as one changed dive, then as one removed.
        s.Dives.resize(4);
        // Dive 5 no longer exists, so the notice cannot be applied as it stands, and the three
        // dives are read anew.
        data.DivesChanged(5, 5);
        QCOMPARE(data.TotalDives(), 3);
        QCOMPARE(rows(data), (QList<int>{2, 3, 1}));
        s.Dives.append(DiveRecord{});
        // A removal should leave two dives, but the log has four. The count gives the mismatch
        // away, and the blank dive sorts first by depth.
        data.DivesRemoved(1, 1);
        QCOMPARE(data.TotalDives(), 4);
        QCOMPARE(rows(data), (QList<int>{4, 2, 3, 1}));
    }

    void outOfRangeRequests()
    {
        const AppState s = SmallLog();
        DiveListData data(s);
        // Dives count from 1, so 0 can stand for no dive; rows count from 0 and use -1 for none.
        QCOMPARE(data.DiveAt(-1), 0);
        QCOMPARE(data.DiveAt(6), 0);
        QCOMPARE(data.RowOf(0), -1);
        QCOMPARE(data.RowOf(7), -1);
        QVERIFY(data.SearchText(0).isEmpty());
        // False means that nothing changed: the filter was empty already.
        QVERIFY(!data.SetFilter(u""));
        // The log still has its six dives, so notices about dives beyond it leave the rows as they
        // are.
        data.DivesChanged(7, 9);
        data.DivesRemoved(7, 1);
        QCOMPARE(data.RowCount(), 6);
    }
};

QTEST_GUILESS_MAIN(TestDiveListData)
#include "tst_divelistdata.moc"
