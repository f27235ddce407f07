#include "ui/app/appstyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>

namespace pelorin {

namespace {

class CaptionSizedButtons final : public QProxyStyle {
public:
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

void InstallAppStyle()
{
    if (!dynamic_cast<CaptionSizedButtons *>(QApplication::style()))
        QApplication::setStyle(new CaptionSizedButtons);
}

} // namespace pelorin
