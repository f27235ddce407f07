#pragma once

#include "core/logbook/appstate.h"
#include "core/logbook/fieldrules.h"
#include "core/units/unitsystem.h"

#include <QByteArray>
#include <QCollator>
#include <QString>
#include <QStringView>

#include <array>
#include <atomic>
#include <future>
#include <vector>

namespace pelorin {

// The columns of the dive list, left to right.
enum DiveListColumn : int {
    DiveColumn = 0,
    DateColumn,
    EntryColumn,
    LocationColumn,
    TypeColumn,
    BuddyColumn,
    MaxDepthColumn,
    BottomTimeColumn,
    RatingColumn,
    CommentsColumn,
    DiveListColumnCount
};

// The caption of a column; the measured ones name their unit ("Max Depth (ft)").
QString DiveListHeader(int column, UnitSystem units);
// What the list shows of dive `dive` (1..TotalDives) in `column`. The rating column shows its
// face, not a text: its text is RatingWord's.
QString DiveListText(const AppState &state, int dive, int column);
// A calendar date as 2001-05-09; any other stored date as the log window's boxes show it, month,
// day and year ("0/0/00", "2/30/1997").
QString DiveListDate(const DiveRecord &dive);
// The comments up to their first line break.
QStringView FirstCommentLine(const QString &comments);

// The dive list's view of a log: one search text per dive, the dives the filter lets through in
// the chosen order, and the row each of them stands in. It reads the log it was made for and
// must be told what changed there; between the calls below it assumes the log unchanged.
class DiveListData {
public:
    // Later: the search texts are built by BuildTexts, in steps, or when first needed.
    // Background: by a thread of their own, which the first need, or BuildTexts, waits for.
    enum class TextBuilding { Now, Later, Background };

    explicit DiveListData(const AppState &state, TextBuilding building = TextBuilding::Now);
    ~DiveListData();
    DiveListData(const DiveListData &) = delete;
    DiveListData &operator=(const DiveListData &) = delete;

    // Dives first..last (indexes) hold other values.
    void DivesChanged(int first, int last);
    // `count` dives were inserted at index `first`; the later ones moved up.
    void DivesInserted(int first, int count);
    // Dives first..first + count - 1 were removed; the later ones moved down.
    void DivesRemoved(int first, int count);
    // Anything else: another log, other lists, another offset or other units.
    void ResetAll(TextBuilding building = TextBuilding::Now);

    // Builds the search texts of the next `count` dives not yet built; true once all are. The
    // filter and every change above build the rest first. While a background build runs, any
    // `count` above 0 waits for it, and 0 only asks whether it is done.
    bool BuildTexts(int count);
    void EnsureTexts();

    // Keeps the dives whose search text holds every word of `text`, case-insensitively. False when
    // the words are those already in force.
    bool SetFilter(QStringView text);
    // Orders the rows by `column`, ties in log order; by DiveColumn ascending at first.
    void SetSort(int column, bool descending);
    int SortColumn() const { return m_sortColumn; }
    bool SortDescending() const { return m_descending; }

    // How many dives the log holds, as far as this list was told.
    int TotalDives() const { return int(m_spans.size()) - 1; }
    int RowCount() const { return int(m_rows.size()); }
    // The dive in row `row`, or 0 when there is no such row.
    int DiveAt(int row) const;
    // The row of dive `dive`, or -1 when the filter hides it or there is no such dive.
    int RowOf(int dive) const;
    // Whether the filter lets dive `dive` through.
    bool Matches(int dive) const;

    // The search text of a dive: its number, date, location, type, buddy, gear and comments,
    // case-folded, in UTF-8, one field a line; empty while it is not built.
    QByteArrayView SearchText(int dive) const;
    // Bytes held for the search texts and rows, for the memory figures.
    qsizetype BytesHeld() const;

private:
    struct Span {
        quint32 offset = 0;
        quint32 length = 0;
    };

    void RefreshListNames();
    void RankListNames();
    void WriteSearchText(int dive);
    void StartBackground();
    void StopBackground();
    // Takes the texts built in the background, waiting for them or only when they are done;
    // true when there are none to wait for any more.
    bool TakeBackground(bool wait);
    void SqueezeTexts();
    void Compact();
    bool MatchesText(QByteArrayView text) const;
    qint64 SortKey(int dive) const;
    // Collects the rows the filter lets through and sorts them; rebuilds the row of each dive.
    void Arrange();
    // Whether dive a comes before dive b in the chosen order (the keys of Arrange).
    bool Before(int a, int b) const;
    // Whether a dive among the rows still stands between its neighbours.
    bool InPlace(int dive) const;
    // Takes `dives` out of the rows and puts those the filter lets through back in their places.
    void Reposition(const std::vector<int> &dives);

    struct Built {
        QByteArray text;
        std::vector<Span> spans;
    };

    const AppState &m_state;
    std::future<Built> m_background;  // the texts being built by a thread of their own
    std::atomic<bool> m_stop = false; // tells that thread its work is no longer wanted
    QByteArray m_text;                // the search texts one after another; a changed dive's is appended
    qsizetype m_garbage = 0;          // bytes of m_text no span refers to any more
    std::vector<Span> m_spans;        // by dive index; entry 0 unused
    int m_built = 0;                  // the search texts of dives 1..m_built are written
    std::vector<quint8> m_match;      // by dive index: the filter lets it through
    std::vector<int> m_rows;          // dive indexes in row order
    std::vector<int> m_rowOf;         // by dive index: its row, or -1
    std::vector<qint64> m_keys;       // by dive index: its key in the sorted column
    std::vector<QByteArray> m_words;  // the filter's words, case-folded, in UTF-8
    std::array<std::vector<QByteArray>, 4> m_listNames; // case-folded names of the four lists
    std::array<std::vector<int>, 4> m_listRanks;        // each list entry's place in name order
    bool m_ranksRead = false;                           // m_listRanks belong to the names in m_listNames
    bool m_namesRead = false;                           // the list names were read afresh since DivesChanged began
    QCollator m_collator;                               // names and comments, as Arrange orders them
    int m_sortColumn = DiveColumn;
    bool m_descending = false;
};

} // namespace pelorin
