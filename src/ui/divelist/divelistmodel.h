#pragma once

#include "core/divelist/divelistdata.h"

#include <QAbstractTableModel>
#include <QPixmap>

#include <array>
#include <functional>

namespace pelorin {

struct AppState;

// Every dive of the log as a table row, over DiveListData: the texts are read from the log when a
// cell is painted, so the model holds no copy of them. The row of the dive shown in the log
// window is bold. It must be told of every change to the log (the calls below).
class DiveListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DiveListModel(const AppState &state, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // The log changed; the rows follow, keeping the selection on the dives it was on. The row of
    // a removed dive goes to the dive that took its place.
    void DivesChanged(int first, int last);
    void DivesInserted(int first, int count);
    void DivesRemoved(int first, int count);
    void ResetAll();
    // The dive the log window shows, marked in the list.
    void SetShownDive(int dive);
    int ShownDive() const { return m_shownDive; }

    void SetFilter(const QString &text);
    // The search texts are built after the list is first shown, `count` dives a step; true when
    // all are (typing into the filter builds the rest at once).
    bool BuildTexts(int count) { return m_data.BuildTexts(count); }

    // The dive in `row`, or 0; the row of `dive`, or -1 when it is filtered out.
    int DiveAt(int row) const { return m_data.DiveAt(row); }
    int RowOf(int dive) const { return m_data.RowOf(dive); }
    int TotalDives() const { return m_data.TotalDives(); }
    const DiveListData &Data() const { return m_data; }

signals:
    // The number of rows or dives changed: the figure under the table follows.
    void CountsChanged();

private:
    // Runs `change` as a change of layout: every persistent index (selection, current row) moves
    // to the row of its dive, `follow` telling where a dive went (0: it is gone).
    void Rearrange(const std::function<void()> &change, const std::function<int(int)> &follow = {},
                   int removedFirst = 0, int removedCount = 0);

    const AppState &m_state;
    DiveListData m_data;
    int m_shownDive = 0;
    std::array<QPixmap, 3> m_faces; // shared by every row
};

} // namespace pelorin
