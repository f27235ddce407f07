/*
 * Lays dives out as printed pages, each dive as three tables of the same total width, one below
 * the other. BuildPrintDocument installs the cell formatting, then passes the chosen dives in
 * order to PrintDive. The two meet in one PrintDiveState: PrintDive marks there when the heading
 * is being drawn, and the callback reads the mark for each cell. The formatting must therefore be
 * installed, with that same state, before the first dive is drawn.
 */
#include "core/print/printeddive.h"

#include <QCoreApplication>

namespace pelorin {

namespace {

const QString blank = QStringLiteral(" ");
const QString cr = QStringLiteral("\r");

Table tableOf(std::initializer_list<TableColumn> columns, QList<QStringList> rows)
{
    return Table{QList<TableColumn>(columns), std::move(rows)};
}

} // namespace

void PrintDive(PagedDocument &doc, PrintDiveState &state, const AppState &log, int k, DiveTotals totals,
               bool withComments)
{
    // The count runs 1, 2, 1, 2: a third dive breaks the page and becomes the first on the next.
    // It counts dives, not the space they take.
    if (++state.DivesOnPage == 3) {
        state.DivesOnPage = 1;
        doc.BreakPage();
    }
    const DiveRecord &dive = log.Dives.at(k);
    const DiveTexts t = MakeDiveTexts(log, k, totals);

    // Set before KeepTableOnPage, which raises CellFormatting too and must measure the location in
    // its larger type.
    state.InHeadingTable = true;
    doc.TableBorderStyle(0);
    // The tables go in as cells, not as table text, so a "|" or ";" in a name or comment prints as typed.
    const Table heading = tableOf({{CellAlign::Left, 1440}, {CellAlign::Centre, 7870}, {CellAlign::Left, 1440}},
                                  {{blank}, {blank, t.LocationName, blank}, {blank, t.DiveTypeName, blank}});
    // A heading split over two pages would leave its face beside nothing.
    doc.KeepTableOnPage(heading);
    // Read only now, since KeepTableOnPage may have moved on to a new page.
    const int x0 = doc.CursorX();
    const int y0 = doc.CursorY();
    doc.DrawTable(heading);
    const int x1 = doc.CursorX();
    const int y1 = doc.CursorY();

    if (dive.Rating >= RatingPoor && dive.Rating <= RatingGood) {
        doc.setPictureLeft(x0);
        doc.setPictureTop(y0 + 300);
        doc.setPictureRight(x0 + 335);
        doc.setPictureBottom(y0 + 635);
        doc.DrawPicture(dive.Rating);
    }
    doc.setCursorX(x1);
    doc.setCursorY(y1);

    doc.TableBorderStyle(4);
    // Cell (2, 2) of the next table is the buddy's name, which would otherwise be set like a
    // location.
    state.InHeadingTable = false;
    const QString buddyLine = QCoreApplication::translate("PrintedDive", "Buddy:") + QString(34, QLatin1Char('_'));
    const QString signatureLine = QCoreApplication::translate("PrintedDive", "Signatures:")
                                  + QString(30, QLatin1Char('_'));
    doc.DrawTable(tableOf({{CellAlign::Left, 2210}, {CellAlign::Centre, 6330}, {CellAlign::Left, 2210}},
                          {{t.DiveNumberText, blank, t.BottomTimeText},
                           {t.DateText, t.BuddyName, t.TotalTimeText},
                           {blank, t.GearName + QStringLiteral(" -- ") + t.WeightText, blank},
                           {t.PsiInText, blank, t.TimeInText},
                           {t.PsiOutText, t.TemperatureText, t.TimeOutText},
                           {blank, blank, blank},
                           {t.MaxDepthText, blank, blank},
                           {t.AvgTimeText, buddyLine, t.VisibilityText},
                           {t.AvgDepthText, signatureLine, t.TankSizeText},
                           {blank, blank, blank}}));

    doc.TableBorderStyle(9);
    // Carriage returns break lines in a cell, so each caption gets its own line; the leading one
    // leaves the first line empty, as it does for the comments.
    QString conditions = cr;
    for (int slot : ConditionOrder)
        conditions += (dive.EData[slot] != 0 ? QStringLiteral("->") : QStringLiteral("   ")) + ConditionCaption(slot)
                      + cr;
    const QString comments = withComments ? cr + dive.Comments + cr : blank;
    doc.DrawTable(tableOf({{CellAlign::Left, 8540}, {CellAlign::Left, 2210}}, {{comments, conditions}}));
}

void FormatPrintedCells(PagedDocument &doc, const PrintDiveState &state)
{
    doc.CellFormatting = [&doc, &state](int row, int column) {
        const bool location = state.InHeadingTable && row == 2 && column == 2;
        doc.TextPointSize(location ? 15 : 12);
        doc.TextColorRGB(location ? LocationColor : 0x000000);
        doc.TextBold(location);
    };
}

void BuildPrintDocument(PagedDocument &doc, const AppState &log, const QList<int> &dives, bool withComments)
{
    PrintDiveState state;
    doc.BeginDocument();
    doc.DocumentTitle(QCoreApplication::translate("PrintedDive", "Dive Log of ") + log.DiverName);
    FormatPrintedCells(doc, state);
    // Indexed like log.Dives, so k picks from both whatever the order of `dives`.
    const QList<DiveTotals> totals = DiveTotalsTable(log);
    for (int k : dives)
        PrintDive(doc, state, log, k, totals.at(k), withComments);
    // The callback refers to the local state, which ends with this function while doc lives on.
    doc.CellFormatting = nullptr;
    doc.EndDocument();
}

} // namespace pelorin
