#pragma once

#include "core/print/pageddocument.h"
#include "ui/print/pagepainter.h"

#include <QAbstractScrollArea>

class QPrinter;

namespace pelorin {

// The print-preview engine: holds the document laid out into pages, shows one page at a zoom in
// its area, and prints the pages with the same painting.
class PrintPreviewEngine final : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int DefaultZoom = 20;
    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = 500;

    explicit PrintPreviewEngine(QWidget *parent = nullptr);

    // The document to build into; call ShowDocument once it is ended.
    PagedDocument &document() { return m_document; }
    const PagedDocument &document() const { return m_document; }
    void setPictures(const PagePictures &pictures) { m_pictures = pictures; }

    // Shows the first page of the document just built.
    void ShowDocument();

    // Counted from 1; set beyond the document, it stays on the first or last page.
    int ShownPage() const { return m_shownPage; }
    void setShownPage(int page);
    // The preview scale in whole percent; kept within MinZoom..MaxZoom.
    int ZoomPercent() const { return m_zoom; }
    void setZoomPercent(int percent);

    // Paints every page onto the printer (or its PDF file), a page of paper each. False when the
    // printer could not be started, or the document has no page.
    bool PrintDocument(QPrinter &printer) const;

    // Page `page` (from 1) painted into an image of `size` pixels: what the preview shows.
    QImage renderPage(int page, const QSize &size) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize pageSizeInPixels() const;
    void updateScrollBars();

    FontTextMeasure m_measure;
    PagedDocument m_document{&m_measure};
    PagePictures m_pictures;
    int m_shownPage = 1;
    int m_zoom = DefaultZoom;
};

} // namespace pelorin
