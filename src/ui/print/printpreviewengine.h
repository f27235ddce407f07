#pragma once

#include "core/logbook/appstate.h"
#include "core/print/pageddocument.h"
#include "ui/print/pagepainter.h"

#include <QAbstractScrollArea>
#include <QTimer>

#include <functional>
#include <memory>

class QPrinter;

namespace pelorin {

// Known here by name only, so that the windows need not include the layout's header.
class PrintLayout;

// Told after each printed page: pages printed so far, the page count (a lower bound until
// `exact`). Returns false to stop printing.
using PrintProgress = std::function<bool(int done, int total, bool exact)>;

enum class PrintResult { Printed, Failed, Cancelled };

// The print-preview engine: holds the document laid out into pages, shows one page at a zoom in
// its area, and prints the pages with the same painting.
class PrintPreviewEngine final : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int DefaultZoom = 20;
    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = 500;
    // The fitted scale keeps to the steps and bounds the print window's zoom buttons use.
    static constexpr int FitStep = 5;
    static constexpr int MaxFitZoom = 200;

    explicit PrintPreviewEngine(QWidget *parent = nullptr);
    ~PrintPreviewEngine() override;

    // A document to build into whole (tables, paragraphs); call ShowDocument once it is ended.
    PagedDocument &document() { return m_document; }
    const PagedDocument &document() const { return m_document; }
    void setPictures(const PagePictures &pictures) { m_pictures = pictures; }

    // Shows the first page of the document just built.
    void ShowDocument();
    // Shows the printed document of `dives` (indexes into `log`, which must stay as it is): the
    // first page as soon as it is laid out; the pages after it are laid out in short slices once
    // it is painted, while the window goes on answering and the preview is in view, or when they
    // are shown or printed.
    void ShowDives(const AppState &log, const QList<int> &dives, bool withComments);
    // Drops the document and stops laying it out.
    void ClearDocument();

    QString documentTitle() const;
    // The page count as far as it is known: a lower bound until the layout is complete.
    int pageCount() const;
    bool isLayoutComplete() const;
    // True while the rest of the document is being laid out in the background.
    bool isLayingOut() const { return m_slices.isActive(); }
    // Page n (from 1), laid out if need be; nullptr beyond the end. Valid until the next call.
    const Page *page(int n);

    // Counted from 1; set beyond the document, it stays on the first or last page.
    int ShownPage() const { return m_shownPage; }
    void setShownPage(int page);
    // The preview scale in whole percent; kept within MinZoom..MaxZoom. Until it is set, the
    // scale follows the area: the largest step of FitStep at which the page fills its width.
    int ZoomPercent() const { return m_zoom; }
    void setZoomPercent(int percent);
    bool fitsWidth() const { return m_fitsWidth; }

    // Paints every page onto the printer (or its PDF file), a page of paper each, laying out
    // what is not laid out yet. Failed when the printer could not be started or the document has
    // no page; Cancelled when `progress` said stop, and then a PDF file begun is removed.
    PrintResult PrintDocument(QPrinter &printer, const PrintProgress &progress = {});

    // Page `page` (from 1) painted into an image of `size` pixels: what the preview shows.
    QImage renderPage(int page, const QSize &size);

signals:
    // More of the document was laid out: pageCount() grew or became exact.
    void pagesLaidOut();
    // The preview area has just painted page `page`.
    void pagePainted(int page);
    // The diver turned the wheel with Ctrl held: +1 to zoom in, -1 to zoom out.
    void zoomStepRequested(int direction);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QSize pageSizeInPixels() const;
    void updateScrollBars();
    void fitToWidth();
    void showFirstPage();
    void layOutSlice();

    FontTextMeasure m_measure;
    PagedDocument m_document{&m_measure};
    std::unique_ptr<PrintLayout> m_layout;
    bool m_showsDives = false; // the layout, not m_document, is shown
    QTimer m_slices;
    PagePictures m_pictures;
    int m_shownPage = 1;
    int m_zoom = DefaultZoom;
    bool m_fitsWidth = true;
};

} // namespace pelorin
