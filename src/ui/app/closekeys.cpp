/*
 * Binds shortcuts to a window's close(). They are the window's children and go with it; a second
 * call for the same window would make the keys ambiguous.
 */
#include "ui/app/closekeys.h"

#include <QShortcut>
#include <QWidget>

namespace pelorin {

void AddCloseKeys(QWidget *window, bool withEscape)
{
    auto *ctrlW = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window, window, &QWidget::close);
    ctrlW->setContext(Qt::WindowShortcut);
    if (withEscape) {
        auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), window, window, &QWidget::close);
        esc->setContext(Qt::WindowShortcut);
    }
}

} // namespace pelorin
