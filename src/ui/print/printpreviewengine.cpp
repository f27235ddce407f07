#include "ui/print/printpreviewengine.h"

#include "core/print/printlayout.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QWheelEvent>

namespace pelorin {

using namespace std::chrono_literals;

namespace {
constexpr int PreviewGap = 6; // pixels of grey around the page
// Laid out before the first page is shown: a short log (two dives a page) is then whole at once,
// and a long one waits for no more than these pages, however long it is.
constexpr int FirstPages = 8;
// One slice of the layout in the background, short enough not to be felt.
constexpr auto LayoutSlice = 15ms;
} // namespace

PrintPreviewEngine::PrintPreviewEngine(QWidget *parent)
    : QAbstractScrollArea(parent), m_layout(std::make_unique<PrintLayout>(&m_measure))
{
    setObjectName(QStringLiteral("vsp"));
    setAccessibleName(tr("Print preview"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &PrintPreviewEngine::layOutSlice);
}

PrintPreviewEngine::~PrintPreviewEngine() = default;

void PrintPreviewEngine::showFirstPage()
{
    m_shownPage = 1;
    updateScrollBars();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void PrintPreviewEngine::ShowDocument()
{
    ClearDocument();
    showFirstPage();
}

void PrintPreviewEngine::ShowDives(const AppState &log, const QList<int> &dives, bool withComments)
{
    ClearDocument();
    m_showsDives = true;
    m_layout->Begin(log, dives, withComments);
    // A fixed number of pages, never a time: the rest waits until the diver sees page 1 (paintEvent).
    m_layout->page(1);
    while (!m_layout->isComplete() && m_layout->finishedPages() < FirstPages)
        m_layout->LayOutMore(0ms);
    showFirstPage();
    emit pagesLaidOut();
}

void PrintPreviewEngine::ClearDocument()
{
    m_slices.stop();
    m_layout->Clear();
    m_showsDives = false;
}

void PrintPreviewEngine::hideEvent(QHideEvent *event)
{
    // Nobody looks at a closed preview: its layout goes on only as pages are asked for.
    m_slices.stop();
    QAbstractScrollArea::hideEvent(event);
}

void PrintPreviewEngine::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const int steps = event->angleDelta().y();
        if (steps != 0)
            emit zoomStepRequested(steps > 0 ? 1 : -1);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void PrintPreviewEngine::layOutSlice()
{
    if (m_layout->LayOutMore(LayoutSlice))
        m_slices.stop();
    emit pagesLaidOut();
}

QString PrintPreviewEngine::documentTitle() const
{
    return m_showsDives ? m_layout->title() : m_document.documentTitle();
}

int PrintPreviewEngine::pageCount() const { return m_showsDives ? m_layout->leastPages() : m_document.pageCount(); }

bool PrintPreviewEngine::isLayoutComplete() const
{
    return m_showsDives ? m_layout->isComplete() : m_document.isComplete();
}

const Page *PrintPreviewEngine::page(int n)
{
    if (m_showsDives)
        return m_layout->page(n);
    return n >= 1 && n <= m_document.pageCount() ? &m_document.pages().at(n - 1) : nullptr;
}

void PrintPreviewEngine::setShownPage(int page)
{
    page = std::max(1, page);
    if (!this->page(page)) // past the end, which is now known
        page = std::max(1, m_showsDives ? m_layout->finishedPages() : m_document.pageCount());
    m_shownPage = page;
    viewport()->update();
}

void PrintPreviewEngine::setZoomPercent(int percent)
{
    m_fitsWidth = false;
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

void PrintPreviewEngine::fitToWidth()
{
    // Reckoned with the vertical scroll bar standing, as it does once the page is wider than
    // tall: the zoom then does not flip as the bar comes and goes.
    const int room = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width() - 2 * PreviewGap;
    const double fullWidth = PagedDocument::PageWidth / 1440.0 * logicalDpiX();
    const int percent = int(room * 100 / fullWidth) / FitStep * FitStep;
    m_zoom = std::clamp(percent, FitStep, MaxFitZoom);
}

void PrintPreviewEngine::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_fitsWidth)
        fitToWidth();
    updateScrollBars();
}

void PrintPreviewEngine::paintEvent(QPaintEvent *)
{
    // A document being built whole is shown once it is ended.
    if (!m_showsDives && !m_document.isComplete())
        return;
    const Page *shown = page(m_shownPage);
    if (!shown)
        return;
    QPainter painter(viewport());
    const QSize size = pageSizeInPixels();
    // A page narrower than the area stands in its middle.
    const int x = std::max(PreviewGap, (viewport()->width() - size.width()) / 2) - horizontalScrollBar()->value();
    const int y = PreviewGap - verticalScrollBar()->value();
    PaintPage(painter, *shown, QRectF(QPointF(x, y), QSizeF(size)), m_pictures);
    painter.end();
    emit pagePainted(m_shownPage);
    if (m_showsDives && !m_layout->isComplete() && !m_slices.isActive() && isVisible())
        m_slices.start();
}

PrintResult PrintPreviewEngine::PrintDocument(QPrinter &printer, const PrintProgress &progress)
{
    if (!page(1))
        return PrintResult::Failed;
    printer.setDocName(documentTitle());
    // Our own margins are part of the page layout, so paint on the whole sheet.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintResult::Failed;
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    for (int n = 1;; ++n) {
        const Page *next = page(n);
        if (!next)
            break;
        if (n > 1)
            printer.newPage();
        PaintPage(painter, *next, QRectF(QPointF(0, 0), paper.size()), m_pictures);
        if (progress && !progress(n, pageCount(), isLayoutComplete())) {
            printer.abort();
            if (painter.isActive())
                painter.end();
            // Half a document in a file would pass for the whole one.
            if (!printer.outputFileName().isEmpty())
                QFile::remove(printer.outputFileName());
            return PrintResult::Cancelled;
        }
    }
    return painter.end() ? PrintResult::Printed : PrintResult::Failed;
}

QImage PrintPreviewEngine::renderPage(int n, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    if (const Page *shown = page(n)) {
        QPainter painter(&image);
        PaintPage(painter, *shown, QRectF(QPointF(0, 0), QSizeF(size)), m_pictures);
    }
    return image;
}

} // namespace pelorin
