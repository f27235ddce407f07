// Every window under the default light palette, a dark one and a high-contrast one: each visible,
// enabled control's text stands out from its background by at least 4.5:1, and the edges of its
// boxes, check boxes and option buttons from the window around them by at least 3:1. The check reads the
// pixels a user sees (QWidget::grab), so a colour set on one widget is caught as well as a role.
#include "ui/app/everywindow.h"
#include "ui/app/readableedges.h"
#include "ui/app/windowcolours.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtMath>

#include <algorithm>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// The most frequent pixel of the area is its background; the pixel farthest from it, its text.
// Returns 0 for an area with nothing drawn on it.
double textContrast(const QImage &image, QRect area)
{
    area &= image.rect();
    if (area.isEmpty())
        return 0;
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, ContrastRatio(QColor(it.key()), QColor(background)));
    return best > 1.0 ? best : 0;
}

QString describe(const QWidget *w, const QString &what = {})
{
    return QStringLiteral("%1 \"%2\"%3")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
             what.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(what));
}

struct Measured {
    QString what;
    double ratio;
    double needed = 4.5; // text; edges need less
};

// WCAG's mark for what is not text: the edge of a box, the outline of a check box.
constexpr double EdgeNeeds = 3.0;

// How well the edge of `inner` stands out: the most frequent pixel outside it is the window
// around it, the pixel farthest from that within `ring` pixels of its border is its edge. -1 when
// nothing of the window shows around it.
double edgeContrast(const QImage &image, const QRect &inner, int ring)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!inner.contains(x, y))
                ++counts[image.pixel(x, y)];
    if (counts.isEmpty())
        return -1;
    const QRgb around = std::max_element(counts.cbegin(), counts.cend()).key();
    const QRect core = 2 * ring < std::min(inner.width(), inner.height()) ? inner.adjusted(ring, ring, -ring, -ring)
                                                                          : QRect();
    double best = 1;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            if (image.rect().contains(x, y) && !core.contains(x, y))
                best = std::max(best, ContrastRatio(QColor(image.pixel(x, y)), QColor(around)));
    return best;
}

// A box a diver types into or reads a figure from: a text box, a combo box, a framed label or list.
bool isBox(const QWidget *w)
{
    if (qobject_cast<const QComboBox *>(w->parentWidget()))
        return false;
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w))
        return true;
    const auto *frame = qobject_cast<const QFrame *>(w);
    if (!frame || frame->frameWidth() == 0)
        return false;
    const QFrame::Shape shape = frame->frameShape();
    return shape == QFrame::Box || shape == QFrame::Panel || shape == QFrame::StyledPanel || shape == QFrame::WinPanel;
}

// The edges of a box, and the outline of a check box or option button that is not checked (a
// checked one shows its mark, which would hide a missing outline).
QList<Measured> measureEdges(QWidget *w)
{
    QList<Measured> out;
    const QString name = w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName();
    // Edges are a device pixel thin at twice the scale: measured on the device's pixels.
    const qreal scale = w->devicePixelRatioF();
    const auto onDevice = [scale](const QRect &r) {
        return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale).toRect();
    };
    auto *button = qobject_cast<QAbstractButton *>(w);
    const bool check = qobject_cast<QCheckBox *>(w) != nullptr;
    if (button && (check || qobject_cast<QRadioButton *>(w))) {
        if (button->isChecked())
            return out;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect indicator = onDevice(button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button));
        out.append({name + QStringLiteral(": its outline"),
                    edgeContrast(w->grab().toImage(), indicator, indicator.width()), EdgeNeeds});
    } else if (isBox(w) && w->parentWidget()) {
        // The box with a margin of the window around it.
        const QRect around = w->geometry().adjusted(-3, -3, 3, 3) & w->parentWidget()->rect();
        // The frame and the first pixel inside it: a white sheet shows its edge by its fill.
        const auto *frame = qobject_cast<const QFrame *>(w);
        const int ring = qCeil(((frame ? frame->frameWidth() : 1) + 1) * scale);
        const double ratio = edgeContrast(w->parentWidget()->grab(around).toImage(),
                                          onDevice(w->geometry().translated(-around.topLeft())), ring);
        if (ratio >= 0)
            out.append({name + QStringLiteral(": its edge"), ratio, EdgeNeeds});
    }
    return out;
}

// The text areas of one control, measured on its picture; none for a control without text.
QList<Measured> measure(QWidget *w)
{
    // Selected text shows the desktop's own Highlight pair, which no window chooses: the text is
    // measured as it stands unselected.
    auto *selectable = qobject_cast<QLineEdit *>(w);
    const int selectionStart = selectable ? selectable->selectionStart() : -1;
    const int selectionLength = selectable ? selectable->selectionLength() : 0;
    if (selectable)
        selectable->deselect();
    const QImage image = w->grab().toImage().scaled(w->size());
    if (selectable && selectionStart >= 0)
        selectable->setSelection(selectionStart, selectionLength);
    QList<Measured> out;
    const auto add = [&](const QString &what, const QRect &area) { out.append({what, textContrast(image, area)}); };
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (!label->text().trimmed().isEmpty() && label->pixmap().isNull())
            add(label->text(), label->contentsRect());
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return out;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QRect area = button->rect().adjusted(4, 4, -4, -4);
        if (qobject_cast<QCheckBox *>(button))
            area = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        else if (qobject_cast<QRadioButton *>(button))
            area = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        add(button->text(), area);
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (!edit->text().isEmpty() && !qobject_cast<QComboBox *>(edit->parentWidget()))
            add(edit->text(), edit->rect().adjusted(3, 3, -3, -3));
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (!combo->currentText().isEmpty())
            add(combo->currentText(), combo->rect().adjusted(4, 4, -combo->height(), -4));
    } else if (auto *browser = qobject_cast<QTextBrowser *>(w)) {
        // Each paragraph, heading and table cell in view on its own.
        const QImage page = browser->viewport()->grab().toImage().scaled(browser->viewport()->size());
        const QPoint scrolled(browser->horizontalScrollBar()->value(), browser->verticalScrollBar()->value());
        QAbstractTextDocumentLayout *layout = browser->document()->documentLayout();
        for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
            const QRect at = layout->blockBoundingRect(b).toRect().translated(-scrolled);
            if (b.text().trimmed().isEmpty() || !page.rect().contains(at))
                continue;
            out.append({b.text().left(40), textContrast(page, at)});
        }
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        if (!plain->toPlainText().trimmed().isEmpty())
            out.append({plain->toPlainText().left(40),
                        textContrast(plain->viewport()->grab().toImage().scaled(plain->viewport()->size()),
                                     plain->viewport()->rect())});
    } else if (auto *list = qobject_cast<QListWidget *>(w)) {
        const QImage rows = list->viewport()->grab().toImage().scaled(list->viewport()->size());
        for (int i = 0; i < list->count(); ++i) {
            const QRect at = list->visualItemRect(list->item(i));
            // A selected row shows the desktop's own Highlight pair, which no window chooses.
            if (!list->item(i)->text().isEmpty() && !list->item(i)->isSelected() && rows.rect().contains(at))
                out.append({list->item(i)->text(), textContrast(rows, at)});
        }
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

class TstContrast : public QObject {
    Q_OBJECT

    QPalette m_light;

private slots:
    void initTestCase();
    void cleanup() { QApplication::setPalette(m_light); }
    void textStandsOut_data();
    void textStandsOut();
    void lightPaletteKeepsTheClassicColours();
    void readableEdge_data();
    void readableEdge();
};

void TstContrast::initTestCase()
{
    m_light = QApplication::palette();
    ApplyTestFont();
    KeepEdgesReadable();
}

void TstContrast::textStandsOut_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<int>("palette"); // 0 light, 1 dark, 2 high contrast
    const char *const palettes[] = {"light", "dark", "high contrast"};
    for (int p = 0; p < 3; ++p)
        ForEveryWindow([&](const char *name, WindowMaker make) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(palettes[p]))))
                << make << p;
        });
}

void TstContrast::textStandsOut()
{
    QFETCH(WindowMaker, make);
    QFETCH(int, palette);
    QApplication::setPalette(palette == 0 ? m_light : palette == 1 ? DarkPalette() : HighContrastPalette());
    Workbench bench;
    const std::unique_ptr<QWidget> window = make(bench);
    QVERIFY(ShowAndSettle(window.get()));

    QStringList faults;
    int measured = 0;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(window.get()) || !w->isEnabled() || w->visibleRegion().isEmpty())
            continue;
        for (const Measured &m : measure(w) + measureEdges(w)) {
            ++measured;
            if (m.ratio < m.needed)
                faults << QStringLiteral("%1: %2:1").arg(describe(w, m.what)).arg(m.ratio, 0, 'f', 2);
        }
    }
    QVERIFY(SaveScreenshot(window.get(), QString::fromLatin1(QTest::currentDataTag())
                                             .replace(QLatin1String(", "), QLatin1String("-"))
                                             .replace(u' ', u'-')));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // A window with text (the splash is a picture) has some of it measured.
    if (qstrcmp(QTest::currentDataTag(), "splash") != 0 && !QByteArray(QTest::currentDataTag()).startsWith("splash"))
        QVERIFY(measured > 0);
}

void TstContrast::lightPaletteKeepsTheClassicColours()
{
    const WindowColours light = ColoursFor(m_light);
    QCOMPARE(light.box, QColor(255, 255, 255));
    QCOMPARE(light.boxText, QColor(0, 0, 0));
    QCOMPARE(light.title, QColor(0, 0, 255));
    QCOMPARE(light.marked, QColor(255, 255, 0));
    const WindowColours dark = ColoursFor(DarkPalette());
    QCOMPARE(dark.box, DarkPalette().color(QPalette::Base));
    QCOMPARE(dark.marked, QColor(255, 255, 0));
    QCOMPARE(dark.markedText, QColor(0, 0, 0));
    QVERIFY(ContrastRatio(dark.title, DarkPalette().color(QPalette::Window)) >= 4.5);
}

void TstContrast::readableEdge_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("edge");
    QTest::addColumn<bool>("kept");
    const QPalette light = m_light;
    QTest::newRow("light, the style's faint edge") << light << light.color(QPalette::Window).darker(140) << false;
    QTest::newRow("light, a black edge") << light << QColor(0, 0, 0) << true;
    QTest::newRow("dark, the style's edge")
        << DarkPalette() << DarkPalette().color(QPalette::Window).darker(140) << false;
    QTest::newRow("high contrast, black on black") << HighContrastPalette() << QColor(0, 0, 0) << false;
    QPalette grey;
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    grey.setColor(QPalette::WindowText, QColor(150, 150, 150));
    QTest::newRow("grey on grey: the text colour, the best there is") << grey << QColor(128, 128, 128) << false;
}

void TstContrast::readableEdge()
{
    QFETCH(QPalette, palette);
    QFETCH(QColor, edge);
    QFETCH(bool, kept);
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const QColor readable = ReadableEdge(edge, palette);
    if (kept)
        QCOMPARE(readable, edge);
    else if (ContrastRatio(text, window) < 4.5)
        QCOMPARE(readable, text);
    else
        QVERIFY(ContrastRatio(readable, window) >= 4.5);
    // Moved only as far as needed: never all the way to the text where less will do.
    if (!kept && ContrastRatio(text, window) > 6)
        QVERIFY(ContrastRatio(readable, window) < ContrastRatio(text, window));
}

QTEST_MAIN(TstContrast)
#include "tst_contrast.moc"
