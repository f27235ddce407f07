#include "ui/print/printpreviewengine.h"

#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

namespace pelorin {

namespace {
constexpr int PreviewGap = 6; // pixels of grey around the page
}

PrintPreviewEngine::PrintPreviewEngine(QWidget *parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("vsp"));
    setAccessibleName(QStringLiteral("Print preview"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

void PrintPreviewEngine::ShowDocument()
{
    m_shownPage = 1;
    updateScrollBars();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void PrintPreviewEngine::setShownPage(int page)
{
    m_shownPage = std::clamp(page, 1, std::max(1, m_document.pageCount()));
    viewport()->update();
}

void PrintPreviewEngine::setZoomPercent(int percent)
{
    m_zoom = std::clamp(percent, MinZoom, MaxZoom);
    updateScrollBars();
    viewport()->update();
}

QSize PrintPreviewEngine::pageSizeInPixels() const
{
    const qreal scale = m_zoom / 100.0 / 1440.0;
    return QSize(qRound(PagedDocument::PageWidth * scale * logicalDpiX()),
                 qRound(PagedDocument::PageHeight * scale * logicalDpiY()));
}

void PrintPreviewEngine::updateScrollBars()
{
    const QSize page = pageSizeInPixels() + QSize(2 * PreviewGap, 2 * PreviewGap);
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, page.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, page.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void PrintPreviewEngine::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void PrintPreviewEngine::paintEvent(QPaintEvent *)
{
    if (m_document.pageCount() < m_shownPage || !m_document.isComplete())
        return;
    QPainter painter(viewport());
    const QSize page = pageSizeInPixels();
    // A page narrower than the area stands in its middle.
    const int x = std::max(PreviewGap, (viewport()->width() - page.width()) / 2) - horizontalScrollBar()->value();
    const int y = PreviewGap - verticalScrollBar()->value();
    PaintPage(painter, m_document.pages().at(m_shownPage - 1), QRectF(QPointF(x, y), QSizeF(page)), m_pictures);
}

bool PrintPreviewEngine::PrintDocument(QPrinter &printer) const
{
    if (m_document.pageCount() == 0)
        return false;
    printer.setDocName(m_document.documentTitle());
    // Our own margins are part of the page layout, so paint on the whole sheet.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    for (int i = 0; i < m_document.pageCount(); ++i) {
        if (i > 0)
            printer.newPage();
        PaintPage(painter, m_document.pages().at(i), QRectF(QPointF(0, 0), paper.size()), m_pictures);
    }
    return painter.end();
}

QImage PrintPreviewEngine::renderPage(int page, const QSize &size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    if (page >= 1 && page <= m_document.pageCount()) {
        QPainter painter(&image);
        PaintPage(painter, m_document.pages().at(page - 1), QRectF(QPointF(0, 0), QSizeF(size)), m_pictures);
    }
    return image;
}

} // namespace pelorin
