/*
 * Makes the texts that describe one dive for printing and export. MakeDiveTexts takes the four
 * list names from DiveListName and has WriteDiveLabel write each labelled number into a
 * TextBuilder through labelText, so the strings match what the exports write directly. The running
 * totals come from TotalsUpTo for a single dive or from DiveTotalsTable for a whole log, and both
 * add through addDive. Label words and condition captions are translated through PerLanguage,
 * while ConditionName stays in English.
 */
#include "core/print/divetexts.h"

#include "core/app/translation.h"

#include "core/logbook/numbers.h"
#include "core/units/units.h"
#include <QCoreApplication>

namespace pelorin {

const DiveLabelWords &LabelWords()
{
    return PerLanguage([] {
        // The words fill DiveLabelWords by position, so their order must be that of its members; a
        // swapped pair would still compile and put the wrong label before a number. " In:" and "
        // Out:" start with a blank because they follow the pressure word.
        return DiveLabelWords{
            QCoreApplication::translate("DiveTexts", "Dive:"),
            QCoreApplication::translate("DiveTexts", "Date:"),
            QCoreApplication::translate("DiveTexts", "Time In:"),
            QCoreApplication::translate("DiveTexts", "Time Out:"),
            QCoreApplication::translate("DiveTexts", " In:"),
            QCoreApplication::translate("DiveTexts", " Out:"),
            QCoreApplication::translate("DiveTexts", "Tank Sz.:"),
            QCoreApplication::translate("DiveTexts", "Bottom Time:"),
            QCoreApplication::translate("DiveTexts", "Max. Depth:"),
            QCoreApplication::translate("DiveTexts", "Wt.:"),
            QCoreApplication::translate("DiveTexts", "Temp - Air:"),
            QCoreApplication::translate("DiveTexts", ", Surface:"),
            QCoreApplication::translate("DiveTexts", ", Bottom:"),
            QCoreApplication::translate("DiveTexts", "Visibility:"),
            QCoreApplication::translate("DiveTexts", "Total Time:"),
            QCoreApplication::translate("DiveTexts", "Avg. Time:"),
            QCoreApplication::translate("DiveTexts", "Avg. Depth:"),
        };
    });
}

namespace {

// A list position outside its list names the first entry; an empty list names nothing.
template <typename Record> const QString &nameAt(const QList<Record> &list, int index)
{
    // Static, so that an empty list can also be answered with a reference that outlives the call.
    static const QString none;
    if (list.isEmpty())
        return none;
    if (index < 0 || index >= list.size())
        index = 0;
    return list.at(index).Name;
}

// Builds one text in a single allocation: a dive's texts are made for every dive of a document.
class TextBuilder {
public:
    explicit TextBuilder(qsizetype size) { m_text.reserve(size); }
    // These overloads are the set WriteDiveLabel expects of its output; the digits and ASCII words
    // arrive as QLatin1String.
    void add(const char *text) { m_text += QLatin1String(text); }
    void add(char c) { m_text += QLatin1Char(c); }
    void add(QLatin1String text) { m_text += text; }
    void add(QStringView text) { m_text += text; }
    // Moves the text out, so the builder is finished after this call.
    QString take() { return std::move(m_text); }

private:
    QString m_text;
};

QString labelText(const AppState &state, int k, DiveTotals totals, DiveLabel which)
{
    // 48 is only the starting capacity; a longer translated label makes the string grow.
    TextBuilder text(48);
    WriteDiveLabel(text, which, state, k, totals);
    return text.take();
}

void addDive(DiveTotals &totals, const DiveRecord &dive)
{
    totals.BottomTime += dive.BData[BottomTime];
    totals.MaxDepth += dive.BData[MaxDepth];
}

} // namespace

// Adds up from dive 1 on each call, and a k below 1 gives zeros. For many dives DiveTotalsTable
// does the same work in one pass.
DiveTotals TotalsUpTo(const DiverLog &log, int k)
{
    DiveTotals totals;
    const int last = qMin(k, log.TotalDives());
    for (int i = 1; i <= last; ++i)
        addDive(totals, log.Dives.at(i));
    return totals;
}

QList<DiveTotals> DiveTotalsTable(const DiverLog &log)
{
    QList<DiveTotals> table;
    table.reserve(log.Dives.size());
    DiveTotals totals;
    // The zero entry comes first so that a dive's index is also its place in the table: bottom
    // times of 30 and 45 give 0, 30, 75.
    table.append(totals);
    for (int i = 1; i <= log.TotalDives(); ++i) {
        addDive(totals, log.Dives.at(i));
        table.append(totals);
    }
    return table;
}

namespace {

// In EData order.
const char *const ConditionWords[EDataCount] = {
    QT_TRANSLATE_NOOP("DiveTexts", "Freshwater"), QT_TRANSLATE_NOOP("DiveTexts", "Saltwater"),
    QT_TRANSLATE_NOOP("DiveTexts", "Boat"),       QT_TRANSLATE_NOOP("DiveTexts", "Shore"),
    QT_TRANSLATE_NOOP("DiveTexts", "Waves"),      QT_TRANSLATE_NOOP("DiveTexts", "Current"),
    QT_TRANSLATE_NOOP("DiveTexts", "Surf"),       QT_TRANSLATE_NOOP("DiveTexts", "Surge")};

} // namespace

QString ConditionName(int slot)
{
    // The word is returned as it stands in the table, without a translation lookup; a slot outside
    // the table gives an empty text.
    return slot >= 0 && slot < EDataCount ? QLatin1String(ConditionWords[slot]) : QString();
}

QString ConditionCaption(int slot)
{
    // Looked up once: the exports ask for them at every dive.
    const std::array<QString, EDataCount> &captions = PerLanguage([] {
        std::array<QString, EDataCount> all;
        // The context must be the "DiveTexts" the words are marked with, or the lookup finds no
        // translation. The captions keep EData order, so a slot indexes them directly;
        // ConditionOrder only sets the order of output.
        for (int i = 0; i < EDataCount; ++i)
            all[i] = QCoreApplication::translate("DiveTexts", ConditionWords[i]);
        return all;
    });
    return slot >= 0 && slot < EDataCount ? captions[slot] : QString();
}

QString SignedNumber(qint64 n)
{
    char digits[24];
    // DecimalDigits returns a view into the local buffer, so both branches have to build a QString
    // before the function returns.
    return n < 0 ? QString(DecimalDigits(n, digits)) : QLatin1Char(' ') + DecimalDigits(n, digits);
}

QString TwoDigitNumber(qint64 n)
{
    char digits[24];
    // Only 0 to 9 get the extra zero; a negative number keeps just its minus sign.
    return n >= 0 && n < 10 ? QLatin1Char('0') + DecimalDigits(n, digits) : QString(DecimalDigits(n, digits));
}

const QString &DiveListName(const AppState &state, int k, int slot)
{
    static const QString none;
    // The slot indexes CData before the switch looks at it, so it must be a valid CData position
    // even where the answer is the empty name. k must be a valid index into Dives.
    const int index = state.Dives.at(k).CData[slot];
    switch (slot) {
    case LocationSlot:
        return nameAt(state.Locations, index);
    case TypeSlot:
        return nameAt(state.DiveTypes, index);
    case BuddySlot:
        return nameAt(state.Buddies, index);
    case GearSlot:
        return nameAt(state.GearList, index);
    default:
        return none;
    }
}

// Sums the log up to k again for each call; a loop over many dives does better to pass entries of
// DiveTotalsTable to the other overload.
DiveTexts MakeDiveTexts(const AppState &state, int k) { return MakeDiveTexts(state, k, TotalsUpTo(state, k)); }

// k must be at least 1, because the averages divide by it: a total of 75 minutes at dive 2 gives
// 37, rounded down. The totals must belong to the same k, as nothing here checks that they do.
DiveTexts MakeDiveTexts(const AppState &state, int k, DiveTotals totals)
{
    const auto label = [&](DiveLabel which) { return labelText(state, k, totals, which); };
    DiveTexts t;
    // The names are stored as strings of their own, so the result stays valid when the log
    // changes, unlike the references DiveListName returns.
    t.LocationName = DiveListName(state, k, LocationSlot);
    t.DiveTypeName = DiveListName(state, k, TypeSlot);
    t.BuddyName = DiveListName(state, k, BuddySlot);
    t.GearName = DiveListName(state, k, GearSlot);
    t.DiveNumberText = label(DiveLabel::DiveNumber);
    t.DateText = label(DiveLabel::Date);
    t.TimeInText = label(DiveLabel::TimeIn);
    t.TimeOutText = label(DiveLabel::TimeOut);
    t.PsiInText = label(DiveLabel::PsiIn);
    t.PsiOutText = label(DiveLabel::PsiOut);
    t.TankSizeText = label(DiveLabel::TankSize);
    t.BottomTimeText = label(DiveLabel::BottomTime);
    t.MaxDepthText = label(DiveLabel::MaxDepth);
    t.WeightText = label(DiveLabel::Weight);
    t.TemperatureText = label(DiveLabel::Temperature);
    t.VisibilityText = label(DiveLabel::Visibility);
    t.TotalTimeText = label(DiveLabel::TotalTime);
    t.AvgTimeText = label(DiveLabel::AvgTime);
    t.AvgDepthText = label(DiveLabel::AvgDepth);
    return t;
}

} // namespace pelorin
