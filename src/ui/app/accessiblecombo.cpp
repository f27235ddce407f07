/*
 * Gives marked combo boxes an accessible interface whose name is their caption and whose value is
 * their current text. NameCombo marks the box with a property and sets its name; comboFactory
 * looks for that property when Qt asks for an interface and makes an AccessibleCombo.
 */
#include "ui/app/accessiblecombo.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace pelorin {

namespace {

constexpr const char *NamedProperty = "pelorinNamedCombo";

class AccessibleCombo final : public QAccessibleWidget {
public:
    explicit AccessibleCombo(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return combo()->accessibleName();
        case QAccessible::Value:
            // In an editable box the typed text counts, even when it matches no item.
            return combo()->isEditable() && combo()->lineEdit() ? combo()->lineEdit()->text() : combo()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} << QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *comboFactory(const QString &, QObject *object)
{
    auto *combo = qobject_cast<QComboBox *>(object);
    // Returning null for an unmarked box leaves it to Qt's other factories.
    if (combo && combo->property(NamedProperty).toBool())
        return new AccessibleCombo(combo);
    return nullptr;
}

} // namespace

void NameCombo(QComboBox *combo, const QString &name)
{
    // A static initialiser runs once, so the factory is installed once however many boxes are
    // named.
    static const bool installed = [] {
        QAccessible::installFactory(comboFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // The property must be set before the query below, or the factory would refuse the box and Qt
    // would make a plain interface again.
    combo->setProperty(NamedProperty, true);
    combo->setAccessibleName(name);
    if (combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
    // Qt keeps an interface it has made; drop a plain one so the next question gets ours.
    QAccessibleInterface *existing = QAccessible::queryAccessibleInterface(combo);
    if (existing && !dynamic_cast<AccessibleCombo *>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

} // namespace pelorin
