#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QCompleter;
class QModelIndex;

namespace pelorin {

// Completion for one list box of the log window: typing offers inline the first name that starts
// with the typed text (the rest selected after the cursor), and a drop-down lists the names that
// contain it; a name moved to there becomes the offer. Backspace or Delete drops the offer, and the
// text then stands as typed.
class ListCompletion : public QObject {
    Q_OBJECT
public:
    explicit ListCompletion(QComboBox *box);

    // Tab, Enter or leaving the box: an offer still standing becomes the name as the list spells
    // it. Returns whether there was one.
    bool TakeOffer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OnTextEdited(const QString &text);
    void OnPicked(const QString &name);
    void OnHighlighted(const QModelIndex &row);

    QComboBox *m_box;
    QCompleter *m_popup;
    bool m_erasing = false; // the key being handled removes text
    QString m_offered;      // the box's text while the offer stands
    int m_offer = -1;       // the offered list position
};

} // namespace pelorin
