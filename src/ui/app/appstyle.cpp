#include "ui/app/appstyle.h"

#include "ui/app/readableedges.h"

#include <QApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

#include <algorithm>

namespace pelorin {

namespace {

class CaptionSizedButtons final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_PushButton) {
            // The caption, the button's margins and its frame: what any style needs at the least.
            const int margin = pixelMetric(PM_ButtonMargin, option, widget);
            const int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
            size.setWidth(std::min(size.width(), contents.width() + margin + 2 * frame + 4));
        }
        return size;
    }
};

} // namespace

void SizeToCaption(QPushButton *button)
{
    // One style for all such buttons, gone with the application; beneath it the layer that keeps
    // their edges readable, as on every other button.
    static QStyle *const style = [] {
        auto *s = new CaptionSizedButtons(NewReadableStyle());
        s->setParent(qApp);
        return s;
    }();
    button->setStyle(style);
}

} // namespace pelorin
