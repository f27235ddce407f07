// Every window under the default light palette, a dark one and a high-contrast one: each visible,
// enabled control's text stands out from its background by at least 4.5:1. The check reads the
// pixels a user sees (QWidget::grab), so a colour set on one widget is caught as well as a role.
#include "ui/app/everywindow.h"
#include "ui/app/windowcolours.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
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
};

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
};

void TstContrast::initTestCase()
{
    m_light = QApplication::palette();
    ApplyTestFont();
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
        for (const Measured &m : measure(w)) {
            ++measured;
            if (m.ratio < 4.5)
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

QTEST_MAIN(TstContrast)
#include "tst_contrast.moc"
