// The four list boxes (location, type, buddies, gear) and their editors.

#include "ui/logwindow/formlog.h"

#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "core/logbook/entries.h"
#include "ui/app/uiservices.h"
#include "ui/lists/frmdata.h"
#include "ui/lists/frmlocation.h"

#include <QComboBox>

namespace pelorin {

namespace {

// The test compares storage, not contents: two QLists are shared while both point at the same data
// block, so it costs the same for any length. The copy below shares that block again, and a later
// write to the current list detaches it, which the next call sees as a change.
template <typename T> bool refillNeeded(QList<T> &shown, const QList<T> &current)
{
    if (shown.isSharedWith(current))
        return false;
    shown = current;
    return true;
}

} // namespace

void FormLog::FillCombos()
{
    // Navigation calls this at every step: refill only the lists that changed since they were shown.
    const bool all = !m_combosFilled;
    m_combosFilled = true;
    // The call stands left of the || so that it runs even when everything is refilled anyway. With
    // the operands swapped, the remembered list would stay old and the next step would refill once
    // more.
    const bool locations = refillNeeded(m_shownLocations, m_state.Locations) || all;
    const bool types = refillNeeded(m_shownTypes, m_state.DiveTypes) || all;
    const bool buddies = refillNeeded(m_shownBuddies, m_state.Buddies) || all;
    const bool gear = refillNeeded(m_shownGear, m_state.GearList) || all;
    const std::array<bool, CDataCount> refill{locations, types, buddies, gear};
    for (int slot = LocationSlot; slot <= GearSlot; ++slot)
        if (refill[slot])
            m_ui.cboCData[slot]->clear();
    for (int slot = LocationSlot; slot <= GearSlot; ++slot)
        if (refill[slot])
            m_ui.cboCData[slot]->addItems(ListNames(m_state, slot));
}

void FormLog::refillCombos()
{
    // Forces all four boxes to be refilled, whether or not their lists still share storage with
    // the remembered ones.
    m_combosFilled = false;
    FillCombos();
}

// Appends the text of the box to its list and returns the new entry's index, or -1 after telling
// the diver that the list is full.
int FormLog::AddListItem(int slot)
{
    const std::optional<int> index = m_document->AppendListEntry(slot, m_ui.cboCData[slot]->currentText());
    if (!index) {
        ++m_messagesAsked;
        m_services.messages.show(
            this, QStringLiteral("This list is full: it cannot hold more than %1 entries.").arg(MaxTableEntries),
            QStringLiteral("Error"), MessageStyle::Exclamation);
        return -1;
    }
    // The box must hold the new name before the caller gets an index that points at it.
    FillCombos();
    return *index;
}

void FormLog::selectListPositions()
{
    const DiveRecord &d = m_state.Current();
    for (int j = 0; j < CDataCount; ++j)
        m_ui.cboCData[j]->setCurrentIndex(d.CData[j]);
}

void FormLog::OpenListEditor(int slot)
{
    if (!StorePendingEdit())
        return;
    if (slot == LocationSlot) {
        FrmLocation editor(*m_document, m_services, this, &m_folder);
        editor.exec();
    } else {
        // The slot is not passed to FrmData, so the state has to name the list before the window
        // is built.
        m_state.ListKind = qint16(slot);
        FrmData editor(*m_document, m_services, this, &m_folder);
        editor.exec();
    }
    // Clearing a box drops its selection, so the current dive's positions are selected again only
    // after the refill.
    refillCombos();
    selectListPositions();
}

} // namespace pelorin
