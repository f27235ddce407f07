#pragma once

#include "core/logbook/appstate.h"
#include "core/logbook/numbers.h"
#include "core/units/units.h"

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>

namespace pelorin {

// The labelled texts of one dive that the printed page, the text file and the HTML page share.
struct DiveTexts {
    QString LocationName;
    QString DiveTypeName;
    QString BuddyName;
    QString GearName;
    QString DiveNumberText;
    QString DateText;
    QString TimeInText;
    QString TimeOutText;
    QString PsiInText;
    QString PsiOutText;
    QString TankSizeText;
    QString BottomTimeText;
    QString MaxDepthText;
    QString WeightText;
    QString TemperatureText;
    QString VisibilityText;
    QString TotalTimeText;
    QString AvgTimeText;
    QString AvgDepthText;

    friend bool operator==(const DiveTexts &, const DiveTexts &) = default;
};

// Sums of the bottom times and maximum depths of dives 1..k: the running totals of dive k.
struct DiveTotals {
    qint32 BottomTime = 0;
    qint32 MaxDepth = 0;
};

// Totals of dives 1..k (k clamped to the log).
DiveTotals TotalsUpTo(const DiverLog &log, int k);
// Entry k holds the totals of dives 1..k, entry 0 zeros: one pass for a whole export.
QList<DiveTotals> DiveTotalsTable(const DiverLog &log);

// The labelled numbers among a dive's texts, each written by WriteDiveLabel.
enum class DiveLabel {
    DiveNumber,
    Date,
    TimeIn,
    TimeOut,
    PsiIn,
    PsiOut,
    TankSize,
    BottomTime,
    MaxDepth,
    Weight,
    Temperature,
    Visibility,
    TotalTime,
    AvgTime,
    AvgDepth
};

// The digits of n in plain decimal, with a minus sign when negative, in `buffer`: two digits a
// step, in 32 bits for the numbers of a log, which nearly all fit.
inline QLatin1String DecimalDigits(qint64 n, char (&buffer)[24])
{
    static constexpr char pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    char *const end = buffer + sizeof buffer;
    char *p = end;
    const auto write = [&p](auto magnitude) {
        for (; magnitude >= 100; magnitude /= 100) {
            p -= 2;
            std::memcpy(p, pairs + 2 * (magnitude % 100), 2);
        }
        if (magnitude >= 10) {
            p -= 2;
            std::memcpy(p, pairs + 2 * magnitude, 2);
        } else {
            *--p = char('0' + magnitude);
        }
    };
    const quint64 magnitude = n < 0 ? 0 - quint64(n) : quint64(n);
    if (magnitude <= 0xFFFFFFFFU)
        write(quint32(magnitude));
    else
        write(magnitude);
    if (n < 0)
        *--p = '-';
    return QLatin1String(p, end - p);
}

// The words of the labelled numbers ("Dive:", "Tank Sz.:" ...) in the language of the windows,
// looked up once, at the first dive written (the translation is installed by then).
// A word of the labels and, when it is ASCII (the English ones and most translations), the same as
// bytes, which the writers copy straight.
struct LabelWord {
    QString text;
    QByteArray ascii;
    LabelWord(const QString &word = {}) : text(word) // NOLINT(google-explicit-constructor)
    {
        if (std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.unicode() < 0x80; }))
            ascii = word.toLatin1();
    }
};
struct DiveLabelWords {
    LabelWord dive, date, timeIn, timeOut, in, out, tankSize, bottomTime, maxDepth, weight, tempAir, surface, bottom,
        visibility, totalTime, avgTime, avgDepth;
};
const DiveLabelWords &LabelWords();

// Writes text `which` of dive k, with the totals of dives 1..k, to `out`, which takes ASCII
// (add(const char *), add(char)), texts (add(QStringView)) and digits (add(QLatin1String)). The one place
// these texts are made: MakeDiveTexts builds strings with it, the exports write with it directly.
template <typename Out> void WriteDiveLabel(Out &out, DiveLabel which, const AppState &state, int k, DiveTotals totals)
{
    const DiveRecord &dive = state.Dives.at(k);
    const auto &a = dive.AData;
    const auto &b = dive.BData;
    char digits[24];
    const auto number = [&](qint64 n) { out.add(DecimalDigits(n, digits)); };
    // " 45" for zero or positive numbers, "-2" for negative ones.
    const auto signedNumber = [&](qint64 n) {
        if (n >= 0)
            out.add(' ');
        number(n);
    };
    // Minutes: "05", "45", "-3".
    const auto twoDigits = [&](qint64 n) {
        if (n >= 0 && n < 10)
            out.add('0');
        number(n);
    };
    const DiveLabelWords &words = LabelWords();
    const auto word = [&](const LabelWord &label) {
        if (label.ascii.isEmpty())
            out.add(QStringView(label.text));
        else
            out.add(QLatin1String(label.ascii));
    };
    const auto labelled = [&](const LabelWord &label, qint64 n) {
        word(label);
        signedNumber(n);
    };
    switch (which) {
    case DiveLabel::DiveNumber:
        return labelled(words.dive, state.DiveNumber(k));
    case DiveLabel::Date:
        word(words.date);
        number(a[Month]);
        out.add('/');
        number(a[Day]);
        out.add('/');
        return number(a[Year]);
    case DiveLabel::TimeIn:
        word(words.timeIn);
        number(a[EntryHour]);
        out.add(':');
        return twoDigits(a[EntryMinute]);
    case DiveLabel::TimeOut:
        word(words.timeOut);
        number(a[ExitHour]);
        out.add(':');
        return twoDigits(a[ExitMinute]);
    case DiveLabel::PsiIn:
        out.add(QStringView(PressureWord(state.Units)));
        return labelled(words.in, b[PressureIn]);
    case DiveLabel::PsiOut:
        out.add(QStringView(PressureWord(state.Units)));
        return labelled(words.out, b[PressureOut]);
    case DiveLabel::TankSize:
        return labelled(words.tankSize, b[TankSize]);
    case DiveLabel::BottomTime:
        return labelled(words.bottomTime, b[BottomTime]);
    case DiveLabel::MaxDepth:
        return labelled(words.maxDepth, b[MaxDepth]);
    case DiveLabel::Weight:
        return labelled(words.weight, b[Weight]);
    case DiveLabel::Temperature:
        labelled(words.tempAir, b[AirTemp]);
        labelled(words.surface, b[SurfaceTemp]);
        return labelled(words.bottom, b[BottomTemp]);
    case DiveLabel::Visibility:
        return labelled(words.visibility, b[Visibility]);
    case DiveLabel::TotalTime:
        return labelled(words.totalTime, totals.BottomTime);
    case DiveLabel::AvgTime:
        return labelled(words.avgTime, FloorDivide(totals.BottomTime, k));
    case DiveLabel::AvgDepth:
        return labelled(words.avgDepth, FloorDivide(totals.MaxDepth, k));
    }
}

// The name of dive k's entry in the reference list of CData slot `slot`; a position outside
// the list names its first entry, an empty list nothing.
// A reference into the log (no copy per dive of an export): valid while the log is unchanged.
const QString &DiveListName(const AppState &state, int k, int slot);

// The texts of dive k (1..TotalDives). The totals are those of dives 1..k, whichever dives are output.
DiveTexts MakeDiveTexts(const AppState &state, int k);
DiveTexts MakeDiveTexts(const AppState &state, int k, DiveTotals totals);

// The condition flags in the order every output lists them (Surge before Surf).
inline constexpr std::array<int, EDataCount> ConditionOrder{Freshwater, Saltwater, Boat,  Shore,
                                                            Waves,      Current,   Surge, Surf};
// "Freshwater", "Saltwater", "Boat", "Shore", "Waves", "Current", "Surf" or "Surge" for an EData slot:
// the word files and the CSV header use, in English whatever the language.
QString ConditionName(int slot);
// The same in the language of the windows, for what a person reads (printouts, text and web page).
QString ConditionCaption(int slot);

// " 45" for zero or positive numbers, "-2" for negative ones.
QString SignedNumber(qint64 n);
// Minutes: "05", "45", "-3".
QString TwoDigitNumber(qint64 n);

} // namespace pelorin
