#pragma once

#include "core/logbook/appstate.h"
#include "core/print/divetexts.h"
#include "core/print/pageddocument.h"
#include "core/print/printeddive.h"

#include <QList>

#include <chrono>
#include <map>

namespace pelorin {

// The printed document of a choice of dives, laid out only as far as its pages are asked for, so
// that a long log shows its first page at once. Only a few pages are held: a page dropped is laid
// out again from the last dive that began a page at or before it, never from the first page.
class PrintLayout {
public:
    explicit PrintLayout(const TextMeasure *measure = nullptr);
    PrintLayout(const PrintLayout &) = delete;
    PrintLayout &operator=(const PrintLayout &) = delete;

    // Starts the document of `dives` (indexes into `log`, in output order); lays out nothing yet.
    // `log` must stay as it is while the layout is used.
    void Begin(const AppState &log, const QList<int> &dives, bool withComments);
    // Drops the document and everything laid out.
    void Clear();
    bool isBegun() const { return m_log != nullptr; }

    QString title() const { return m_title; }
    bool isComplete() const { return m_complete; }
    // Pages laid out to the end so far; the page count once complete.
    int finishedPages() const { return m_finished; }
    // The document has at least this many pages (exactly this many once complete).
    int leastPages() const;

    // Page n (from 1), laid out if need be; nullptr beyond the document's end. The page stays
    // valid until the next call.
    const Page *page(int n);
    // Lays out further dives for about `budget` (at least one); true when the document is complete.
    bool LayOutMore(std::chrono::milliseconds budget);

    // Pages held at most, besides those of the dive being laid out.
    static constexpr int HeldPages = 24;

private:
    // A dive that begins a page: laying out from it again gives that page and those after it.
    struct Checkpoint {
        int dive = 0;       // position in m_dives
        int firstPage = 1;  // the first page it begins
        int resumePage = 1; // the page the document stood on before it
        PrintDiveState state;
        PagedDocument::Position position;
    };

    void layOutNextDive();
    void takeFinished(PagedDocument &doc, int fromPage);
    void hold(int number, Page &&page);
    void layOutAgain(int n);

    const TextMeasure *m_measure;
    const AppState *m_log = nullptr;
    QList<int> m_dives;
    bool m_withComments = true;
    QList<DiveTotals> m_totals;
    QString m_title;

    PagedDocument m_forward;
    PrintDiveState m_forwardState;
    int m_next = 0; // the next dive of m_dives to lay out
    int m_finished = 0;
    bool m_complete = false;
    QList<Checkpoint> m_checkpoints; // in page order
    std::map<int, Page> m_held;
    int m_wanted = 1; // the page asked for last: the pages held stand around it
};

} // namespace pelorin
