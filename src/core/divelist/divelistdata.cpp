#include "core/divelist/divelistdata.h"

#include "core/logbook/fieldrules.h"
#include "core/print/divetexts.h"
#include "core/units/units.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <functional>
#include <numeric>
#include <system_error>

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

// Writes `text` case-folded, in UTF-8, at `d` and returns the end: one pass with no string made
// per field, which matters for a log of 32,000 dives with long comments. Room for three bytes per
// UTF-16 unit must be there. Filter words are folded the same way.
char *writeFolded(char *d, QStringView text)
{
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p < end) {
        // Runs of ASCII, four units at a time in one 64-bit word, 'A'..'Z' lowered in every lane.
        if constexpr (std::endian::native == std::endian::little) {
            constexpr quint64 high = 0xFF80FF80FF80FF80;
            while (end - p >= 4) {
                quint64 w;
                std::memcpy(&w, p, sizeof w);
                if (w & high)
                    break;
                const quint64 fromA = w + 0x003F003F003F003F; // a lane's bit 7: at least 'A'
                const quint64 pastZ = w + 0x0025002500250025; // a lane's bit 7: beyond 'Z'
                w |= (fromA & ~pastZ & 0x0080008000800080) >> 2;
                w = (w | (w >> 8)) & 0x0000FFFF0000FFFF;
                const auto bytes = quint32(w | (w >> 16));
                std::memcpy(d, &bytes, sizeof bytes);
                p += 4;
                d += 4;
            }
        }
        if (p == end)
            break;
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
        if (c < 0x80) { // the Kelvin sign folds to "k"
            *d++ = char(c);
            continue;
        }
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
    return d;
}

void appendFolded(QByteArray &out, QStringView text)
{
    const qsizetype at = out.size();
    out.resize(at + 3 * text.size()); // a UTF-16 unit never takes more than three UTF-8 bytes
    out.truncate(writeFolded(out.data() + at, text) - out.constData());
}

char *writeNumber(char *d, qint64 n)
{
    char digits[24];
    const QLatin1String text = DecimalDigits(n, digits);
    std::memcpy(d, text.data(), size_t(text.size()));
    return d + text.size();
}

// At least two digits, as months and days are written in a date.
char *writeTwoDigits(char *d, qint64 n)
{
    if (n >= 0 && n < 10)
        *d++ = '0';
    return writeNumber(d, n);
}

// Room a dive's search text may take besides its list names: the number and both dates (each
// number at most 20 characters), the separators and three bytes for every unit of the comments.
qsizetype textRoom(const DiveRecord &d) { return 160 + 3 * d.Comments.size(); }

bool isCalendarDate(const DiveRecord &d)
{
    return d.AData[Year] > 0 && QDate::isValid(d.AData[Year], d.AData[Month], d.AData[Day]);
}

using FoldedNames = std::array<std::vector<QByteArray>, 4>;

// The folded names a dive's four list positions stand for (null for an empty list).
std::array<const QByteArray *, 4> namesOf(const FoldedNames &lists, const DiveRecord &d)
{
    std::array<const QByteArray *, 4> names{};
    for (int slot = LocationSlot; slot <= GearSlot; ++slot) {
        const std::vector<QByteArray> &list = lists[size_t(slot)];
        if (!list.empty())
            names[size_t(slot)] = &list[size_t(clampedPosition(d.CData[slot], qsizetype(list.size())))];
    }
    return names;
}

// Appends the search text of dive `d`, numbered `number`, to `text`; returns its length.
quint32 appendSearchText(QByteArray &text, const DiveRecord &d, qint64 number, const FoldedNames &lists)
{
    const qsizetype at = text.size();
    const std::array<const QByteArray *, 4> names = namesOf(lists, d);
    qsizetype room = textRoom(d);
    for (const QByteArray *name : names)
        room += name ? name->size() : 0;
    // Written through a pointer into room made once: a dive's text takes a few dozen pieces.
    if (text.capacity() - at < room)
        text.reserve(std::max(at + room, text.capacity() * 2));
    text.resize(at + room);
    char *const begin = text.data() + at;
    char *p = writeNumber(begin, number);
    *p++ = '\n';
    // The date as the list shows it and, for a calendar date, as month/day/year too, so that
    // "5/9/2001" finds it as well as "2001-05-09".
    const auto &a = d.AData;
    const bool calendar = isCalendarDate(d);
    if (calendar) {
        p = writeNumber(p, a[Year]);
        *p++ = '-';
        p = writeTwoDigits(p, a[Month]);
        *p++ = '-';
        p = writeTwoDigits(p, a[Day]);
        *p++ = ' ';
    }
    p = writeNumber(p, a[Month]);
    *p++ = '/';
    p = writeNumber(p, a[Day]);
    *p++ = '/';
    if (!calendar && a[Year] >= 0 && a[Year] < 10)
        *p++ = '0'; // as the year box shows it
    p = writeNumber(p, a[Year]);
    for (const QByteArray *name : names) {
        *p++ = '\n';
        if (name) {
            std::memcpy(p, name->constData(), size_t(name->size()));
            p += name->size();
        }
    }
    *p++ = '\n';
    p = writeFolded(p, d.Comments);
    text.truncate(p - text.constData());
    return quint32(p - begin);
}

// The bytes the search texts of `dives` are expected to take, with room for the last one's worst case.
qsizetype textEstimate(const QList<DiveRecord> &dives, const FoldedNames &lists)
{
    // ASCII comments take a byte a unit.
    qsizetype bytes = 0;
    qsizetype room = 0;
    for (qsizetype k = 1; k < dives.size(); ++k) {
        const DiveRecord &d = dives[k];
        bytes += 40 + d.Comments.size();
        for (const QByteArray *name : namesOf(lists, d))
            bytes += name ? name->size() : 0;
        room = std::max(room, textRoom(d));
    }
    return bytes + bytes / 32 + room + 256;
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

DiveListData::~DiveListData() { StopBackground(); }

void DiveListData::ResetAll(TextBuilding building)
{
    StopBackground();
    const int n = m_state.TotalDives();
    RefreshListNames();
    m_text.clear();
    m_garbage = 0;
    m_text.reserve(textEstimate(m_state.Dives, m_listNames));
    m_spans.assign(size_t(n) + 1, Span{});
    m_match.assign(size_t(n) + 1, 1);
    m_match[0] = 0;
    m_built = 0;
    // With no words to match every dive passes: the texts can wait for BuildTexts.
    if (building == TextBuilding::Now || !m_words.empty())
        EnsureTexts();
    else if (building == TextBuilding::Background)
        StartBackground();
    Arrange();
}

void DiveListData::StartBackground()
{
    m_stop = false;
    // Copies share the log's data: a change made meanwhile detaches the log, never this copy.
    auto build = [this, dives = m_state.Dives, lists = m_listNames, offset = m_state.NumberOffset,
                  text = std::move(m_text)]() mutable {
        const QList<DiveRecord> log = std::move(dives); // let go when the texts are done
        Built built{std::move(text), std::vector<Span>(size_t(log.size()))};
        for (qsizetype k = 1; k < log.size(); ++k) {
            if ((k & 1023) == 0 && m_stop.load(std::memory_order_relaxed))
                return Built{};
            Span &span = built.spans[size_t(k)];
            span.offset = quint32(built.text.size());
            span.length = appendSearchText(built.text, log[k], k + offset, lists);
        }
        return built;
    };
    try {
        m_background = std::async(std::launch::async, std::move(build));
    } catch (const std::system_error &) {
        EnsureTexts(); // no thread to be had: the texts are built here and now
    }
}

void DiveListData::StopBackground()
{
    if (!m_background.valid())
        return;
    m_stop = true;
    m_background.wait();
    m_background = {};
}

bool DiveListData::TakeBackground(bool wait)
{
    if (!m_background.valid())
        return true;
    if (!wait && m_background.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    Built built = m_background.get();
    m_text = std::move(built.text);
    m_spans = std::move(built.spans);
    m_built = TotalDives();
    SqueezeTexts();
    if (!m_words.empty())
        for (int k = 1; k <= m_built; ++k)
            m_match[size_t(k)] = MatchesText(SearchText(k));
    return true;
}

bool DiveListData::BuildTexts(int count)
{
    if (!TakeBackground(count > 0))
        return false;
    const int n = std::min(TotalDives(), m_state.TotalDives());
    const int last = std::min(n, m_built + std::max(count, 0));
    const bool matching = !m_words.empty();
    const bool finished = m_built < n && last == n;
    // Each dive counts as built before it is matched: SearchText gives nothing beyond m_built.
    for (int k = m_built + 1; k <= last; ++k) {
        WriteSearchText(k);
        m_built = k;
        if (matching)
            m_match[size_t(k)] = MatchesText(SearchText(k));
    }
    m_built = last;
    if (finished)
        SqueezeTexts();
    return m_built >= n;
}

void DiveListData::SqueezeTexts()
{
    // Only when the estimate was far off (many letters beyond ASCII): a squeeze copies the lot.
    if (m_text.capacity() - m_text.size() > m_text.size() / 8)
        m_text.squeeze();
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
    span.length = appendSearchText(m_text, d, m_state.DiveNumber(dive), m_listNames);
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
    // Every dive from `first` on is written below, the last ones included.
    m_built = TotalDives();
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
    m_built = TotalDives();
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
    // The texts first, under the old words: the new ones are matched once, below.
    EnsureTexts();
    m_words = std::move(words);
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
