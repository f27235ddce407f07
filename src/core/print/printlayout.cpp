/*
 * Lays out a long printed document on demand. One forward layout goes through the dives in order,
 * its finished pages moving into a small map around the page last asked for. page() drives it
 * until page n is finished, then looks in the map; a dropped page is laid out again in a temporary
 * document from a checkpoint saved on the way. The log must stay unchanged meanwhile, or the
 * second layout would give different pages.
 */
#include "core/print/printlayout.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdlib>

namespace pelorin {

PrintLayout::PrintLayout(const TextMeasure *measure) : m_measure(measure), m_forward(measure) {}

void PrintLayout::Begin(const AppState &log, const QList<int> &dives, bool withComments)
{
    Clear();
    m_log = &log;
    m_dives = dives;
    m_withComments = withComments;
    m_totals = DiveTotalsTable(log);
    m_title = QCoreApplication::translate("PrintLayout", "Dive Log of ") + log.DiverName;
    m_forward.BeginDocument();
    m_forward.DocumentTitle(m_title);
    FormatPrintedCells(m_forward, m_forwardState);
}

void PrintLayout::Clear()
{
    m_log = nullptr;
    m_dives.clear();
    m_totals.clear();
    m_title.clear();
    m_forward.BeginDocument();
    m_forward.CellFormatting = nullptr;
    m_forwardState = PrintDiveState{};
    m_next = 0;
    m_finished = 0;
    m_complete = false;
    m_checkpoints.clear();
    m_held.clear();
    m_wanted = 1;
}

int PrintLayout::leastPages() const
{
    if (m_complete || !m_log)
        return m_finished;
    // Two dives to a page: those left fill the rest of the current page, then pages of their own.
    const int left = int(m_dives.size()) - m_next;
    const int roomOnCurrent = 2 - m_forwardState.DivesOnPage;
    // The 1 is the page being laid out. Five dives with none printed give 0 + 1 + (5 - 2 + 1) / 2
    // = 3; a dive that overflows its page only adds to that.
    return m_finished + 1 + std::max(0, (left - roomOnCurrent + 1) / 2);
}

void PrintLayout::hold(int number, Page &&page)
{
    // Half of 24 is 12: with page 30 wanted, pages 18 to 42 are taken in and others dropped at
    // once.
    if (std::abs(number - m_wanted) > HeldPages / 2)
        return;
    m_held.insert_or_assign(number, std::move(page));
    while (int(m_held.size()) > HeldPages) {
        const auto first = m_held.begin();
        const auto last = std::prev(m_held.end());
        // The end farther from the wanted page goes first, so that page itself stays.
        m_held.erase(m_wanted - first->first > last->first - m_wanted ? first : last);
    }
}

void PrintLayout::takeFinished(PagedDocument &doc, int fromPage)
{
    int number = 0;
    QList<Page> pages = doc.TakeFinishedPages(&number);
    for (Page &page : pages) {
        // A resumed layout starts its first page empty, without the dives already on it, so that
        // page must not be held.
        if (number >= fromPage)
            hold(number, std::move(page));
        ++number;
    }
}

void PrintLayout::layOutNextDive()
{
    if (m_next >= m_dives.size()) {
        // Ended first, because TakeFinishedPages hands over the last page only for an ended
        // document.
        m_forward.EndDocument();
        m_finished = m_forward.currentPage();
        takeFinished(m_forward, 1);
        m_forward.CellFormatting = nullptr;
        m_complete = true;
        return;
    }
    // The first dive and every third begin a page (PrintDive breaks the page before the latter).
    if (m_next == 0 || m_forwardState.DivesOnPage == 2) {
        // Saved before PrintDive breaks the page, so a second run repeats the break: standing on
        // page 3, it resumes at 3 and begins page 4.
        m_checkpoints.append({m_next, m_next == 0 ? 1 : m_forward.currentPage() + 1, m_forward.currentPage(),
                              m_forwardState, m_forward.position()});
    }
    const int k = m_dives.at(m_next++);
    PrintDive(m_forward, m_forwardState, *m_log, k, m_totals.at(k), m_withComments);
    m_finished = m_forward.currentPage() - 1;
    takeFinished(m_forward, 1);
}

bool PrintLayout::LayOutMore(std::chrono::milliseconds budget)
{
    if (!m_log)
        return true;
    QElapsedTimer clock;
    clock.start();
    do {
        layOutNextDive();
    } while (!m_complete && clock.elapsed() < budget.count());
    return m_complete;
}

void PrintLayout::layOutAgain(int n)
{
    // Finds the first checkpoint beyond n, then steps back one: with first pages 1, 2 and 4, page
    // 3 is laid out from 2.
    const auto after = std::upper_bound(m_checkpoints.cbegin(), m_checkpoints.cend(), n,
                                        [](int page, const Checkpoint &c) { return page < c.firstPage; });
    if (after == m_checkpoints.cbegin())
        return;
    const Checkpoint &from = *std::prev(after);
    PagedDocument doc(m_measure);
    doc.ResumeAt(from.resumePage, from.position);
    PrintDiveState state = from.state;
    FormatPrintedCells(doc, state);
    for (int i = from.dive; i < m_dives.size() && doc.currentPage() <= n; ++i) {
        const int k = m_dives.at(i);
        PrintDive(doc, state, *m_log, k, m_totals.at(k), m_withComments);
        takeFinished(doc, from.firstPage);
    }
    if (doc.currentPage() <= n) { // the document's last page
        doc.EndDocument();
        takeFinished(doc, from.firstPage);
    }
}

const Page *PrintLayout::page(int n)
{
    if (!m_log || n < 1)
        return nullptr;
    // Set before any layout, since hold() keeps pages by their distance from it.
    m_wanted = n;
    while (!m_complete && m_finished < n)
        layOutNextDive();
    if (n > m_finished)
        return nullptr;
    auto it = m_held.find(n);
    if (it == m_held.end()) {
        layOutAgain(n);
        it = m_held.find(n);
    }
    return it == m_held.end() ? nullptr : &it->second;
}

} // namespace pelorin
