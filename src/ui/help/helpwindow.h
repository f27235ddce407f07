#pragma once

#include <QWidget>

class QTextBrowser;

namespace pelorin {

// The help viewer: the help page in a browser, non-modal beside the log window.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows `file` (a path on disk or a ":/" resource) from its top, where the contents are.
    void ShowContents(const QString &file);
    QString shownFile() const { return m_file; }
    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
    QString m_file;
};

} // namespace pelorin
