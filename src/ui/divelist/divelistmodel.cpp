/*
 * Serves the dive table from DiveListData, which maps rows to dive numbers under the present sort
 * and filter, and reads cell contents from the log state on demand. Sorting, filtering and log
 * changes go through Rearrange, which keeps persistent indexes on their dives; only a changed dive
 * total in ResetAll resets the model instead. The shown dive is kept as a number, so insertions
 * and removals must renumber it as well.
 */
#include "ui/divelist/divelistmodel.h"

#include "core/logbook/appstate.h"
#include "ui/app/artwork.h"

#include <QFont>
#include <QGuiApplication>

namespace pelorin {

namespace {

bool isNumberColumn(int column)
{
    return column == DiveColumn || column == MaxDepthColumn || column == BottomTimeColumn;
}

} // namespace

DiveListModel::DiveListModel(const AppState &state, QObject *parent)
    : QAbstractTableModel(parent), m_state(state), m_data(state, DiveListData::TextBuilding::Background)
{
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    for (int r = 0; r < 3; ++r)
        m_faces[size_t(r)] = RatingFace(r, dpr);
}

int DiveListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_data.RowCount(); }

int DiveListModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : DiveListColumnCount; }

QVariant DiveListModel::data(const QModelIndex &index, int role) const
{
    const int dive = m_data.DiveAt(index.row());
    // Dives count from 1, so entry 0 is never shown: with a size of 4, dives 1 to 3 pass.
    if (!index.isValid() || dive < 1 || dive >= m_state.Dives.size())
        return {};
    const int column = index.column();
    const qint16 rating = m_state.Dives.at(dive).Rating;
    switch (role) {
    case Qt::DisplayRole:
        return column == RatingColumn ? QVariant() : QVariant(DiveListText(m_state, dive, column));
    case Qt::DecorationRole:
        if (column == RatingColumn && rating >= RatingPoor && rating <= RatingGood)
            return m_faces[size_t(rating)];
        return {};
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return column == RatingColumn ? QVariant(RatingWord(rating)) : QVariant();
    case Qt::FontRole:
        if (dive == m_shownDive) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::AccessibleDescriptionRole:
        return dive == m_shownDive ? QVariant(tr("shown in the log window")) : QVariant();
    case Qt::TextAlignmentRole:
        return isNumberColumn(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant DiveListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return DiveListHeader(section, m_state.Units);
    if (role == Qt::TextAlignmentRole && isNumberColumn(section))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

void DiveListModel::Rearrange(const std::function<void()> &change, const std::function<int(int)> &follow,
                              int removedFirst, int removedCount)
{
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<std::pair<int, int>> dives; // dive and old row of each persistent index
    dives.reserve(size_t(before.size()));
    for (const QModelIndex &i : before)
        dives.emplace_back(m_data.DiveAt(i.row()), i.row());
    // From here on m_data answers with the new rows, which is why the dives were noted first.
    change();
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const auto [dive, oldRow] = dives[size_t(i)];
        // Removed dives are recognised by their old numbers. If the last of 5 rows goes, old row 4
        // becomes row 3; when no rows are left the result is -1 and the index turns invalid.
        int row = -1;
        if (removedCount > 0 && dive >= removedFirst && dive < removedFirst + removedCount)
            row = std::min(oldRow, m_data.RowCount() - 1); // the row that took its place
        else
            row = m_data.RowOf(follow ? follow(dive) : dive);
        after.append(row >= 0 ? index(row, before[i].column()) : QModelIndex());
    }
    // Both lists must match entry for entry, so a filtered-out dive gets an invalid index rather
    // than being left out.
    changePersistentIndexList(before, after);
    emit layoutChanged();
    emit CountsChanged();
}

void DiveListModel::sort(int column, Qt::SortOrder order)
{
    if (column == m_data.SortColumn() && (order == Qt::DescendingOrder) == m_data.SortDescending())
        return;
    Rearrange([&] { m_data.SetSort(column, order == Qt::DescendingOrder); });
}

void DiveListModel::SetFilter(const QString &text)
{
    Rearrange([&] { m_data.SetFilter(text); });
}

void DiveListModel::DivesChanged(int first, int last)
{
    // The layout comes first, as a changed dive may sort elsewhere or drop out of the filter; the
    // rows announced below are the new ones.
    Rearrange([&] { m_data.DivesChanged(first, last); });
    first = std::max(first, 1);
    last = std::min(last, m_data.TotalDives());
    for (int k = first; k <= last; ++k)
        if (const int row = m_data.RowOf(k); row >= 0)
            emit dataChanged(index(row, 0), index(row, DiveListColumnCount - 1));
}

void DiveListModel::DivesInserted(int first, int count)
{
    // With first 4 and count 2, old dive 4 is looked up as 6, while dive 3 keeps its number.
    Rearrange([&] { m_data.DivesInserted(first, count); },
              [=](int dive) { return dive >= first ? dive + count : dive; });
    if (m_shownDive >= first)
        m_shownDive += count;
}

void DiveListModel::DivesRemoved(int first, int count)
{
    // With first 3 and count 2, old dive 5 becomes 3. Dives 3 and 4 would pass through unchanged,
    // so Rearrange and the last line both test for the removed range before calling this.
    const auto follow = [=](int dive) { return dive >= first + count ? dive - count : dive; };
    Rearrange([&] { m_data.DivesRemoved(first, count); }, follow, first, count);
    m_shownDive = m_shownDive >= first && m_shownDive < first + count ? 0 : follow(m_shownDive);
}

void DiveListModel::ResetAll()
{
    // Other names or numbers for the same dives keep the selection; another log starts afresh.
    if (m_state.TotalDives() == m_data.TotalDives()) {
        Rearrange([&] { m_data.ResetAll(); });
    } else {
        // A reset drops the persistent indexes, and with them the selection. CountsChanged is
        // emitted by hand because Rearrange is not run.
        beginResetModel();
        m_data.ResetAll();
        endResetModel();
        emit CountsChanged();
    }
    if (m_shownDive > m_data.TotalDives())
        m_shownDive = 0;
    // The captions depend on the log's units, which may have changed too.
    emit headerDataChanged(Qt::Horizontal, 0, DiveListColumnCount - 1);
}

void DiveListModel::SetShownDive(int dive)
{
    if (dive == m_shownDive)
        return;
    // Set before the signals, so that data() already answers for the new dive when a view asks
    // again.
    const int old = std::exchange(m_shownDive, dive);
    for (int k : {old, dive})
        if (const int row = m_data.RowOf(k); row >= 0)
            emit dataChanged(index(row, 0), index(row, DiveListColumnCount - 1),
                             {Qt::FontRole, Qt::AccessibleDescriptionRole});
}

} // namespace pelorin
