#include "ui/app/readableedges.h"

#include "ui/app/windowcolours.h"

#include <QApplication>
#include <QFrame>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace pelorin {

namespace {

// The style under any layers (a desktop's own tweaks over Fusion, say).
const QStyle *innermost(const QStyle *style)
{
    while (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style;
}

bool isFusion(const QStyle *style)
{
    return style && innermost(style)->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

class ReadableEdges final : public QProxyStyle {
public:
    explicit ReadableEdges(QStyle *base) : QProxyStyle(base), m_fusion(isFusion(base)) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Fusion darkens Window by a fixed factor for each of these edges. Handing it a Window
        // whose darkened shade is the readable edge keeps Fusion's own shapes and fills.
        const float factor = fusionEdgeFactor(element, widget);
        const QColor edge = option && factor > 0 ? option->palette.color(QPalette::Window).darker(int(factor * 100))
                                                 : QColor();
        const QColor readable = edge.isValid() ? ReadableEdge(edge, option->palette) : edge;
        if (readable == edge) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QColor window = readable;
        window.setHsvF(readable.hsvHueF(), readable.hsvSaturationF(), std::min(1.0f, readable.valueF() * factor));
        // The copy keeps the option's own type on the stack: Fusion casts it back, and QStyleOption
        // has no virtual destructor to free a derived copy through.
        const auto drawWith = [&](auto copy) {
            copy.palette.setColor(copy.palette.currentColorGroup(), QPalette::Window, window);
            QProxyStyle::drawPrimitive(element, &copy, painter, widget);
        };
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (button
            && (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton
                || element == PE_PanelButtonCommand))
            drawWith(QStyleOptionButton(*button));
        else if (frame)
            drawWith(QStyleOptionFrame(*frame));
        else {
            // A plain copy of a derived option must not claim the derived type, or a cast reads past it.
            QStyleOption plain(*option);
            plain.type = QStyleOption::SO_Default;
            drawWith(plain);
        }
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // A sunken or raised Panel or Box (QFrame) is drawn in Dark and Light; its dark side is
        // the one a dark window swallows.
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (m_fusion && element == CE_ShapedFrame && frame
            && (frame->frameShape == QFrame::Panel || frame->frameShape == QFrame::Box)
            && (frame->state & (State_Sunken | State_Raised))) {
            QStyleOptionFrame copy(*frame);
            const QPalette::ColorGroup group = copy.palette.currentColorGroup();
            copy.palette.setColor(group, QPalette::Dark,
                                  ReadableEdge(copy.palette.color(group, QPalette::Dark), copy.palette));
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    // How much darker than Window Fusion draws each edge; 0 for what is left as it is.
    float fusionEdgeFactor(PrimitiveElement element, const QWidget *widget) const
    {
        // A combo box's list draws its frame as a menu, filled with Window.
        if (!m_fusion || (widget && widget->inherits("QComboBoxPrivateContainer")))
            return 0;
        switch (element) {
        case PE_FrameLineEdit:
        case PE_PanelButtonCommand: // buttons and the boxes of combo boxes that take no typing
            return 1.4f;
        case PE_IndicatorRadioButton:
            return 1.5f;
        case PE_IndicatorCheckBox:
            return 1.4f / 1.1f;
        case PE_Frame:
            return 1.4f / 1.08f;
        default:
            return 0;
        }
    }

    bool m_fusion;
};

} // namespace

QStyle *NewReadableStyle()
{
    // A new instance of the style the application chose (the desktop's, or the one -style names),
    // without this layer if it has it already.
    const QStyle *chosen = QApplication::style();
    if (const auto *ours = dynamic_cast<const ReadableEdges *>(chosen))
        chosen = ours->baseStyle();
    QStyle *base = QStyleFactory::create(chosen->name());
    return new ReadableEdges(base ? base : QStyleFactory::create(innermost(chosen)->name()));
}

void KeepEdgesReadable() { QApplication::setStyle(NewReadableStyle()); }

} // namespace pelorin
