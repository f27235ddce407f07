/*
 * Lets a label that shows a figure be read as a caption with a value and as read-only text.
 * MarkAsFigure stores the caption in a property of the label, and figureFactory makes an
 * AccessibleFigure for labels that have it. The interface keeps no copy of caption or figure, so
 * it cannot fall behind the label.
 */
#include "ui/app/accessiblefigure.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>

namespace pelorin {

namespace {

constexpr const char *CaptionProperty = "pelorinFigureCaption";

// Read-only text: the label's figure, read afresh on every question.
class AccessibleFigure final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleFigure(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a bare void pointer, so the cast to the text interface must happen here:
        // that base lies at another address than the object's first base.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return caption();
        case QAccessible::Value:
            return figure();
        case QAccessible::Description:
            return caption() + QStringLiteral(": ") + figure();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // QAccessibleTextInterface, read-only, no selection.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // `end` is exclusive, while mid takes a length: 1 to 3 of "1234" gives "23".
    QString text(int start, int end) const override { return figure().mid(start, end - start); }
    int characterCount() const override { return int(figure().size()); }
    QRect characterRect(int offset) const override
    {
        // The text starts its full width left of the right edge, and the characters before
        // `offset` push the result back right. With a right edge of 99 and "123" at 10 pixels a
        // digit, offset 1 starts at 99 - 30 + 10 = 79.
        const QLabel *l = label();
        const QFontMetrics fm(l->font());
        const QString f = figure();
        // Right-aligned in the box, as the figure is drawn.
        const int left = l->contentsRect().right() - fm.horizontalAdvance(f) + fm.horizontalAdvance(f.left(offset));
        const QRect local(left, l->contentsRect().top(), fm.horizontalAdvance(f.mid(offset, 1)),
                          l->contentsRect().height());
        // Accessibility rectangles are in screen coordinates, so the corner is mapped and the size
        // kept.
        return QRect(l->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = offset;
        *end = offset;
        return {};
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
    QString caption() const { return label()->property(CaptionProperty).toString(); }
    QString figure() const { return label()->text(); }
};

QAccessibleInterface *figureFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    // The test is whether the property exists, not what it holds, so an empty caption still marks
    // a label.
    if (label && label->property(CaptionProperty).isValid())
        return new AccessibleFigure(label);
    return nullptr;
}

} // namespace

void MarkAsFigure(QLabel *label, const QString &caption)
{
    static const bool installed = [] {
        QAccessible::installFactory(figureFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Set before the query below, because the factory recognises a figure by this property alone.
    label->setProperty(CaptionProperty, caption);
    label->setAccessibleName(QString());
    // A label given its text before this call already has a plain interface: Qt makes and keeps
    // one whenever a text change is announced. Drop it so that the next question gets the figure's.
    QAccessibleInterface *existing = QAccessible::queryAccessibleInterface(label);
    if (existing && !dynamic_cast<AccessibleFigure *>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

} // namespace pelorin
