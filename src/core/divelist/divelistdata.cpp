#include "core/divelist/divelistdata.h"

#include "core/logbook/fieldrules.h"
#include "core/print/divetexts.h"
#include "core/units/units.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <functional>
#include <numeric>

namespace pelorin {

namespace {

const QList<ListRecord> &plainList(const AppState &state, int slot)
{
    switch (slot) {
    case TypeSlot:
        return state.DiveTypes;
    case BuddySlot:
        return state.Buddies;
    default:
        return state.GearList;
    }
}

qsizetype listSize(const AppState &state, int slot)
{
    return slot == LocationSlot ? state.Locations.size() : plainList(state, slot).size();
}

const QString &listName(const AppState &state, int slot, qsizetype i)
{
    return slot == LocationSlot ? state.Locations[i].Name : plainList(state, slot)[i].Name;
}

// A list position outside the list names its first entry, as everywhere else in the log.
qsizetype clampedPosition(qint16 position, qsizetype size) { return position >= 0 && position < size ? position : 0; }

// Names and comments sort as the diver reads them: "Ägypten" beside "Agadir", not after "Zanzibar".
QCollator nameCollator()
{
    // The C locale (no language chosen) would compare code points: English order serves better.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

// Appends `text` case-folded, in UTF-8, to `out`: one pass with no string made per field, which
// matters for a log of 32,000 dives with long comments. Filter words are folded the same way.
void appendFolded(QByteArray &out, QStringView text)
{
    const qsizetype at = out.size();
    out.resize(at + 3 * text.size()); // a UTF-16 unit never takes more than three UTF-8 bytes
    char *d = out.data() + at;
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p < end) {
        char32_t c = *p++;
        if (c < 0x80) {
            *d++ = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p))
            c = QChar::surrogateToUcs4(char16_t(c), *p++);
        else if (QChar::isSurrogate(c))
            c = QChar::ReplacementCharacter;
        c = QChar::toCaseFolded(c);
        if (c < 0x800) {
            *d++ = char(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *d++ = char(0xE0 | (c >> 12));
            *d++ = char(0x80 | ((c >> 6) & 0x3F));
        } else {
            *d++ = char(0xF0 | (c >> 18));
            *d++ = char(0x80 | ((c >> 12) & 0x3F));
            *d++ = char(0x80 | ((c >> 6) & 0x3F));
        }
        *d++ = char(0x80 | (c & 0x3F));
    }
    out.truncate(d - out.constData());
}

void appendNumber(QByteArray &out, qint64 n)
{
    char digits[24];
    const QLatin1String text = DecimalDigits(n, digits);
    out.append(text.data(), text.size());
}

// At least two digits, as months and days are written in a date.
void appendTwoDigits(QByteArray &out, qint64 n)
{
    if (n >= 0 && n < 10)
        out += '0';
    appendNumber(out, n);
}

bool isCalendarDate(const DiveRecord &d)
{
    return d.AData[Year] > 0 && QDate::isValid(d.AData[Year], d.AData[Month], d.AData[Day]);
}

} // namespace

QString DiveListHeader(int column, UnitSystem units)
{
    switch (column) {
    case DiveColumn:
        return QCoreApplication::translate("DiveList", "Dive");
    case DateColumn:
        return QCoreApplication::translate("DiveList", "Date");
    case EntryColumn:
        return QCoreApplication::translate("DiveList", "Entry");
    case LocationColumn:
        return QCoreApplication::translate("DiveList", "Location");
    case TypeColumn:
        return QCoreApplication::translate("DiveList", "Type");
    case BuddyColumn:
        return QCoreApplication::translate("DiveList", "Buddy");
    case MaxDepthColumn:
        return QCoreApplication::translate("DiveList", "Max Depth (%1)").arg(UnitLabel(Quantity::Depth, units));
    case BottomTimeColumn:
        return QCoreApplication::translate("DiveList", "Bottom Time (%1)").arg(UnitLabel(Quantity::Minutes, units));
    case RatingColumn:
        return QCoreApplication::translate("DiveList", "Rating");
    case CommentsColumn:
        return QCoreApplication::translate("DiveList", "Comments");
    default:
        return {};
    }
}

QString DiveListDate(const DiveRecord &d)
{
    if (isCalendarDate(d))
        return QDate(d.AData[Year], d.AData[Month], d.AData[Day]).toString(Qt::ISODate);
    return DateTimeText(Month, d.AData[Month]) + u'/' + DateTimeText(Day, d.AData[Day]) + u'/'
           + DateTimeText(Year, d.AData[Year]);
}

QStringView FirstCommentLine(const QString &comments)
{
    QStringView text(comments);
    const qsizetype end = std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; })
                          - text.begin();
    return text.first(end);
}

QString DiveListText(const AppState &state, int dive, int column)
{
    const DiveRecord &d = state.Dives.at(dive);
    switch (column) {
    case DiveColumn:
        return QString::number(state.DiveNumber(dive));
    case DateColumn:
        return DiveListDate(d);
    case EntryColumn:
        return DateTimeText(EntryHour, d.AData[EntryHour]) + u':' + DateTimeText(EntryMinute, d.AData[EntryMinute]);
    case LocationColumn:
        return DiveListName(state, dive, LocationSlot);
    case TypeColumn:
        return DiveListName(state, dive, TypeSlot);
    case BuddyColumn:
        return DiveListName(state, dive, BuddySlot);
    case MaxDepthColumn:
        return QString::number(d.BData[MaxDepth]);
    case BottomTimeColumn:
        return QString::number(d.BData[BottomTime]);
    case CommentsColumn:
        return FirstCommentLine(d.Comments).toString();
    default:
        return {};
    }
}

// --- The search texts ---------------------------------------------------------------------

DiveListData::DiveListData(const AppState &state, TextBuilding building) : m_state(state), m_collator(nameCollator())
{
    ResetAll(building);
}

void DiveListData::ResetAll(TextBuilding building)
{
    const int n = m_state.TotalDives();
    RefreshListNames();
    m_text.clear();
    m_garbage = 0;
    m_text.reserve(qsizetype(n) * 128);
    m_spans.assign(size_t(n) + 1, Span{});
    m_match.assign(size_t(n) + 1, 1);
    m_match[0] = 0;
    m_built = 0;
    // With no words to match every dive passes: the texts can wait for BuildTexts.
    if (building == TextBuilding::Now || !m_words.empty())
        EnsureTexts();
    Arrange();
}

bool DiveListData::BuildTexts(int count)
{
    const int n = std::min(TotalDives(), m_state.TotalDives());
    const int last = std::min(n, m_built + std::max(count, 0));
    const bool matching = !m_words.empty();
    for (int k = m_built + 1; k <= last; ++k) {
        WriteSearchText(k);
        if (matching)
            m_match[size_t(k)] = MatchesText(SearchText(k));
    }
    const bool finished = m_built < n && last == n;
    m_built = last;
    if (finished)
        m_text.squeeze();
    return m_built >= n;
}

void DiveListData::EnsureTexts() { BuildTexts(TotalDives()); }

void DiveListData::RefreshListNames()
{
    for (int slot = LocationSlot; slot <= GearSlot; ++slot) {
        const qsizetype size = listSize(m_state, slot);
        std::vector<QByteArray> &names = m_listNames[size_t(slot)];
        names.resize(size_t(size));
        for (qsizetype i = 0; i < size; ++i)
            names[size_t(i)].clear();
        for (qsizetype i = 0; i < size; ++i)
            appendFolded(names[size_t(i)], listName(m_state, slot, i));
    }
    m_ranksRead = false;
}

void DiveListData::RankListNames()
{
    // Each entry's place in name order, for sorting by the list columns: only once it is asked for.
    if (m_ranksRead)
        return;
    m_ranksRead = true;
    const QCollator &collator = m_collator;
    for (int slot = LocationSlot; slot <= GearSlot; ++slot) {
        const qsizetype size = listSize(m_state, slot);
        std::vector<int> order(static_cast<size_t>(size));
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return collator.compare(listName(m_state, slot, a), listName(m_state, slot, b)) < 0;
        });
        std::vector<int> &ranks = m_listRanks[size_t(slot)];
        ranks.assign(size_t(size), 0);
        for (size_t place = 0; place < order.size(); ++place)
            ranks[size_t(order[place])] = int(place);
    }
}

void DiveListData::WriteSearchText(int dive)
{
    const DiveRecord &d = m_state.Dives.at(dive);
    // A typed-in name lengthens its list without telling: the names are read afresh then.
    for (int slot = LocationSlot; slot <= GearSlot; ++slot)
        if (qsizetype(m_listNames[size_t(slot)].size()) != listSize(m_state, slot)) {
            RefreshListNames();
            m_namesRead = true;
            break;
        }
    Span &span = m_spans[size_t(dive)];
    m_garbage += span.length;
    span.offset = quint32(m_text.size());
    appendNumber(m_text, m_state.DiveNumber(dive));
    m_text += '\n';
    // The date as the list shows it and, for a calendar date, as month/day/year too, so that
    // "5/9/2001" finds it as well as "2001-05-09".
    const auto &a = d.AData;
    if (isCalendarDate(d)) {
        appendNumber(m_text, a[Year]);
        m_text += '-';
        appendTwoDigits(m_text, a[Month]);
        m_text += '-';
        appendTwoDigits(m_text, a[Day]);
        m_text += ' ';
    }
    appendNumber(m_text, a[Month]);
    m_text += '/';
    appendNumber(m_text, a[Day]);
    m_text += '/';
    if (!isCalendarDate(d) && a[Year] >= 0 && a[Year] < 10)
        m_text += '0'; // as the year box shows it
    appendNumber(m_text, a[Year]);
    for (int slot = LocationSlot; slot <= GearSlot; ++slot) {
        const std::vector<QByteArray> &names = m_listNames[size_t(slot)];
        m_text += '\n';
        if (!names.empty())
            m_text += names[size_t(clampedPosition(d.CData[slot], qsizetype(names.size())))];
    }
    m_text += '\n';
    appendFolded(m_text, d.Comments);
    span.length = quint32(m_text.size() - span.offset);
}

void DiveListData::Compact()
{
    // Changed dives append their texts; once half the buffer is old texts, it is written afresh.
    if (m_garbage < 4096 || m_garbage * 2 < m_text.size())
        return;
    QByteArray packed;
    packed.reserve(m_text.size() - m_garbage);
    for (size_t k = 1; k < m_spans.size(); ++k) {
        Span &span = m_spans[k];
        const quint32 offset = quint32(packed.size());
        packed.append(m_text.constData() + span.offset, span.length);
        span.offset = offset;
    }
    m_text = std::move(packed);
    m_garbage = 0;
}

QByteArrayView DiveListData::SearchText(int dive) const
{
    if (dive < 1 || dive > m_built)
        return {};
    const Span &span = m_spans[size_t(dive)];
    return QByteArrayView(m_text.constData() + span.offset, span.length);
}

qsizetype DiveListData::BytesHeld() const
{
    qsizetype names = 0;
    for (const auto &list : m_listNames)
        for (const QByteArray &name : list)
            names += name.capacity() + qsizetype(sizeof(QByteArray));
    return m_text.capacity()
           + qsizetype(m_spans.capacity() * sizeof(Span) + m_match.capacity()
                       + (m_rows.capacity() + m_rowOf.capacity()) * sizeof(int) + m_keys.capacity() * sizeof(qint64))
           + names;
}

// --- Changes ------------------------------------------------------------------------------

void DiveListData::DivesChanged(int first, int last)
{
    // A notice that does not fit the log (one missed, a log replaced) is taken as the whole log.
    if (TotalDives() != m_state.TotalDives())
        return ResetAll();
    EnsureTexts();
    first = std::max(first, 1);
    last = std::min(last, TotalDives());
    if (first > last)
        return;
    // Only the changed dives whose passage through the filter or place in the order changed move;
    // a few of them are put in place one by one, so that typing into a box of a large log sorted
    // by that box costs a few comparisons, not a sort.
    m_namesRead = false;
    std::vector<int> moved; // changed dives that are, or were, among the rows
    bool passageChanged = false;
    for (int k = first; k <= last; ++k) {
        WriteSearchText(k);
        const bool match = MatchesText(SearchText(k));
        const bool matched = m_match[size_t(k)];
        if (m_sortColumn != DiveColumn && m_sortColumn != CommentsColumn)
            m_keys[size_t(k)] = SortKey(k);
        m_match[size_t(k)] = match;
        passageChanged = passageChanged || match != matched;
        if (match || matched)
            moved.push_back(k);
    }
    Compact();
    // One dive that still stands between its neighbours, which did not change, stays where it is.
    if (!m_namesRead && !passageChanged && moved.size() == 1 && InPlace(moved.front()))
        return;
    // A name typed into a list box moves the places of that list's names.
    if (m_namesRead || moved.size() > 16)
        Arrange();
    else if (!moved.empty())
        Reposition(moved);
}

bool DiveListData::Before(int a, int b) const
{
    switch (m_sortColumn) {
    case DiveColumn:
        return m_descending ? a > b : a < b;
    case CommentsColumn: {
        const int c = m_collator.compare(FirstCommentLine(m_state.Dives.at(a).Comments),
                                         FirstCommentLine(m_state.Dives.at(b).Comments));
        if (c != 0)
            return m_descending ? c > 0 : c < 0;
        return a < b;
    }
    default: {
        const qint64 ka = m_keys[size_t(a)];
        const qint64 kb = m_keys[size_t(b)];
        if (ka != kb)
            return m_descending ? ka > kb : ka < kb;
        return a < b;
    }
    }
}

bool DiveListData::InPlace(int dive) const
{
    const int row = m_rowOf[size_t(dive)];
    if (row < 0)
        return false;
    return (row == 0 || Before(m_rows[size_t(row) - 1], dive))
           && (row + 1 == RowCount() || Before(dive, m_rows[size_t(row) + 1]));
}

void DiveListData::Reposition(const std::vector<int> &dives)
{
    // Out first, so that the rows left are in order for the search of each place.
    std::erase_if(m_rows, [&](int k) { return std::find(dives.begin(), dives.end(), k) != dives.end(); });
    for (int k : dives) {
        m_rowOf[size_t(k)] = -1;
        if (!m_match[size_t(k)])
            continue;
        const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), k, [&](int a, int b) { return Before(a, b); });
        m_rows.insert(at, k);
    }
    for (size_t row = 0; row < m_rows.size(); ++row)
        m_rowOf[size_t(m_rows[row])] = int(row);
}

void DiveListData::DivesInserted(int first, int count)
{
    if (TotalDives() + std::max(count, 0) != m_state.TotalDives())
        return ResetAll();
    EnsureTexts();
    first = std::clamp(first, 1, TotalDives() + 1);
    if (count <= 0)
        return;
    m_spans.insert(m_spans.begin() + first, size_t(count), Span{});
    m_match.insert(m_match.begin() + first, size_t(count), 0);
    for (int k = first; k < first + count; ++k) {
        WriteSearchText(k);
        m_match[size_t(k)] = MatchesText(SearchText(k));
    }
    // The numbers of the dives after them went up.
    for (int k = first + count; k <= TotalDives(); ++k) {
        WriteSearchText(k);
        m_match[size_t(k)] = MatchesText(SearchText(k));
    }
    Compact();
    Arrange();
}

void DiveListData::DivesRemoved(int first, int count)
{
    if (TotalDives() - std::max(count, 0) != m_state.TotalDives())
        return ResetAll();
    EnsureTexts();
    count = std::min(count, TotalDives() - first + 1);
    if (first < 1 || count <= 0)
        return;
    for (int k = first; k < first + count; ++k)
        m_garbage += m_spans[size_t(k)].length;
    m_spans.erase(m_spans.begin() + first, m_spans.begin() + first + count);
    m_match.erase(m_match.begin() + first, m_match.begin() + first + count);
    for (int k = first; k <= TotalDives(); ++k) {
        WriteSearchText(k);
        m_match[size_t(k)] = MatchesText(SearchText(k));
    }
    Compact();
    Arrange();
}

// --- Filter and order ---------------------------------------------------------------------

bool DiveListData::SetFilter(QStringView text)
{
    std::vector<QByteArray> words;
    for (QStringView word : text.split(u' ', Qt::SkipEmptyParts))
        appendFolded(words.emplace_back(), word.trimmed());
    std::erase_if(words, [](const QByteArray &w) { return w.isEmpty(); });
    if (words == m_words)
        return false;
    m_words = std::move(words);
    EnsureTexts();
    for (int k = 1; k <= TotalDives(); ++k)
        m_match[size_t(k)] = MatchesText(SearchText(k));
    Arrange();
    return true;
}

bool DiveListData::MatchesText(QByteArrayView text) const
{
    // UTF-8 is self-synchronising: a word found in the bytes is found at a character boundary.
    const std::string_view hay(text.data(), size_t(text.size()));
    return std::all_of(m_words.begin(), m_words.end(), [&](const QByteArray &word) {
        return hay.find(std::string_view(word.constData(), size_t(word.size()))) != std::string_view::npos;
    });
}

bool DiveListData::Matches(int dive) const { return dive >= 1 && dive <= TotalDives() && m_match[size_t(dive)]; }

void DiveListData::SetSort(int column, bool descending)
{
    if (column < 0 || column >= DiveListColumnCount)
        column = DiveColumn;
    if (column == m_sortColumn && descending == m_descending)
        return;
    m_sortColumn = column;
    m_descending = descending;
    Arrange();
}

qint64 DiveListData::SortKey(int dive) const
{
    const DiveRecord &d = m_state.Dives.at(dive);
    const auto rank = [&](int slot) -> qint64 {
        const std::vector<int> &ranks = m_listRanks[size_t(slot)];
        return ranks.empty() ? 0 : ranks[size_t(clampedPosition(d.CData[slot], qsizetype(ranks.size())))];
    };
    switch (m_sortColumn) {
    case DateColumn:
        // Dives without a calendar date come first.
        return isCalendarDate(d) ? QDate(d.AData[Year], d.AData[Month], d.AData[Day]).toJulianDay()
                                 : std::numeric_limits<qint64>::min();
    case EntryColumn:
        return qint64(d.AData[EntryHour]) * 65536 + d.AData[EntryMinute];
    case LocationColumn:
        return rank(LocationSlot);
    case TypeColumn:
        return rank(TypeSlot);
    case BuddyColumn:
        return rank(BuddySlot);
    case MaxDepthColumn:
        return d.BData[MaxDepth];
    case BottomTimeColumn:
        return d.BData[BottomTime];
    case RatingColumn:
        return d.Rating;
    default:
        return 0;
    }
}

void DiveListData::Arrange()
{
    const int n = TotalDives();
    m_rows.clear();
    for (int k = 1; k <= n; ++k)
        if (m_match[size_t(k)])
            m_rows.push_back(k);
    if (m_sortColumn == DiveColumn || m_sortColumn == CommentsColumn)
        m_keys.assign(size_t(n) + 1, 0); // a dive's place in log order never changes by an edit
    if (m_sortColumn == CommentsColumn) {
        // A sort key per line, made once: comparing keys is far cheaper than collating strings.
        const QCollator &collator = m_collator;
        std::vector<std::pair<QCollatorSortKey, int>> keyed;
        keyed.reserve(m_rows.size());
        for (int k : m_rows)
            keyed.emplace_back(collator.sortKey(FirstCommentLine(m_state.Dives.at(k).Comments).toString()), k);
        std::stable_sort(keyed.begin(), keyed.end(), [&](const auto &a, const auto &b) {
            const int c = a.first.compare(b.first);
            return m_descending ? c > 0 : c < 0;
        });
        for (size_t i = 0; i < keyed.size(); ++i)
            m_rows[i] = keyed[i].second;
    } else if (m_sortColumn == DiveColumn) {
        if (m_descending)
            std::reverse(m_rows.begin(), m_rows.end());
    } else {
        if (m_sortColumn >= LocationColumn && m_sortColumn <= BuddyColumn)
            RankListNames();
        // One key per dive, worked out once; equal keys keep log order in both directions.
        m_keys.resize(size_t(n) + 1);
        for (int k = 1; k <= n; ++k)
            m_keys[size_t(k)] = SortKey(k);
        std::vector<std::pair<qint64, int>> keyed;
        keyed.reserve(m_rows.size());
        for (int k : m_rows)
            keyed.emplace_back(m_keys[size_t(k)], k);
        if (m_descending)
            std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
                return a.first != b.first ? a.first > b.first : a.second < b.second;
            });
        else
            std::sort(keyed.begin(), keyed.end());
        for (size_t i = 0; i < keyed.size(); ++i)
            m_rows[i] = keyed[i].second;
    }
    m_rowOf.assign(size_t(n) + 1, -1);
    for (size_t row = 0; row < m_rows.size(); ++row)
        m_rowOf[size_t(m_rows[row])] = int(row);
}

int DiveListData::DiveAt(int row) const { return row >= 0 && row < RowCount() ? m_rows[size_t(row)] : 0; }

int DiveListData::RowOf(int dive) const { return dive >= 1 && dive <= TotalDives() ? m_rowOf[size_t(dive)] : -1; }

} // namespace pelorin
