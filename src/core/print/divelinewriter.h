#pragma once

// Kept apart from exportfile.h: divetexts.h names a DiveTotals of its own, and the windows that
// write files include the log window's.

#include "core/print/divetexts.h"
#include "core/print/exportfile.h"

namespace pelorin {

// Writes the lines of one dive of an export: texts, ASCII and the dive's labelled numbers
// (DiveLabel, written by WriteDiveLabel straight into the bytes).
class DiveLineWriter {
public:
    DiveLineWriter(ExportWriter &out, const AppState &state, int k, DiveTotals totals)
        : m_out(out), m_state(state), m_k(k), m_totals(totals)
    {}
    void add(DiveLabel label) { WriteDiveLabel(m_out, label, m_state, m_k, m_totals); }
    template <typename Part> void add(const Part &part) { m_out.add(part); }
    template <typename... Parts> void line(const Parts &...parts)
    {
        (add(parts), ...);
        m_out.endLine();
    }

private:
    ExportWriter &m_out;
    const AppState &m_state;
    int m_k;
    DiveTotals m_totals;
};

} // namespace pelorin
