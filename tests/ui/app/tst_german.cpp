// Every window and a few messages built once in English and once with the German translation: no
// text a user sees or hears (titles, captions, menus, tool tips, accessible names, headers, chart
// titles, messages) may come out the same, apart from the words German shares with English.
#include "core/app/translation.h"
#include "support/scripted.h"
#include "ui/app/everywindow.h"
#include "ui/logwindow/logwindowfixture.h"

#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// Where a text stands (the widget's place in its window and the property) and the text itself.
using Texts = QMap<QString, QString>;

void collect(QWidget *window, Texts &out)
{
    int i = 0;
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // The menu bar's overflow menu repeats the menus that do not fit, which depends on their width.
        if (auto *menu = qobject_cast<QMenu *>(w)) {
            auto *bar = qobject_cast<QMenuBar *>(menu->parentWidget());
            if (bar && !bar->actions().contains(menu->menuAction()))
                continue;
        }
        const QString at = QStringLiteral("%1 %2 %3 ").arg(i++).arg(w->metaObject()->className(), w->objectName());
        const auto add = [&](const QString &what, const QString &text) {
            if (!text.isEmpty())
                out.insert(at + what, text);
        };
        if (w->isWindow())
            add("title", w->windowTitle());
        add("tool tip", w->toolTip());
        add("accessible name", w->accessibleName());
        add("accessible description", w->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(w))
            add("text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add("text", button->text());
        if (auto *group = qobject_cast<QGroupBox *>(w))
            add("title", group->title());
        if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int r = 0; r < list->count(); ++r)
                add(QStringLiteral("item %1").arg(r), list->item(r)->text());
        }
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int r = 0; r < combo->count(); ++r)
                add(QStringLiteral("item %1").arg(r), combo->itemText(r));
        }
        if (auto *line = qobject_cast<QLineEdit *>(w))
            add("placeholder", line->placeholderText());
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int t = 0; t < tabs->count(); ++t)
                add(QStringLiteral("tab %1").arg(t), tabs->tabText(t));
        }
        if (auto *header = qobject_cast<QHeaderView *>(w); header && header->model()) {
            for (int s = 0; s < header->count(); ++s)
                add(QStringLiteral("header %1").arg(s),
                    header->model()->headerData(s, header->orientation(), Qt::DisplayRole).toString());
        }
        if (auto *view = qobject_cast<QChartView *>(w); view && view->chart()) {
            add("chart title", view->chart()->title());
            const QList<QAbstractAxis *> axes = view->chart()->axes();
            for (int a = 0; a < axes.size(); ++a)
                add(QStringLiteral("axis %1").arg(a), axes[a]->titleText());
        }
        const QList<QAction *> actions = w->actions();
        for (int a = 0; a < actions.size(); ++a) {
            add(QStringLiteral("action %1").arg(a), actions[a]->text());
            if (actions[a]->toolTip() != QString(actions[a]->text()).remove(u'&'))
                add(QStringLiteral("action %1 tool tip").arg(a), actions[a]->toolTip());
        }
    }
}

// What may read the same in both languages: names, the small log's own entries, unit symbols,
// numbers, and words German spells as English does.
bool sharedWithEnglish(const QString &text)
{
    static const QRegularExpression shared(QStringLiteral(
        "^(Pelorin|Pelorin  V.*|Tester|tester|UDDF|CSV|OK|x|RNT|TBT|ABT|Name|Name:|&?Filter:?|Start|Jan|Feb|Apr|Jun|"
        "Jul|Aug|Sep|Nov|Internet|I&nternet|PSI|Bar|Version .*|.*\\.pel|Pool|None|Standard|Pleasure|"
        "&Imperial \\(PSI, cu ft, ft, lb, °F\\)|"
        // The search log's entries, which the windows show as they are.
        "Reef|Ann|Bob|Dry suit|Twin set|Night|Training|"
        "[^A-Za-z]*|[0-9.,: ]*(bar|PSI|psi|ft|m|l|kg|lb|°C|°F|cu ft|min|px|%)?)$"));
    return shared.match(text).hasMatch();
}

// The keys that `&` gives the texts in `texts`, and those given twice.
QStringList clashingKeys(const QStringList &texts)
{
    QMap<QChar, QStringList> byKey;
    for (const QString &text : texts) {
        for (qsizetype i = text.indexOf(u'&'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'&', i + 2)) {
            if (text[i + 1] != u'&') {
                byKey[text[i + 1].toLower()] << text;
                break;
            }
        }
    }
    QStringList clashes;
    for (auto it = byKey.constBegin(); it != byKey.constEnd(); ++it) {
        if (it.value().size() > 1)
            clashes << it.value().join(QStringLiteral(" / "));
    }
    return clashes;
}

// What Alt and a letter reach at one time: the window's own controls, and each menu's entries.
QList<QStringList> keyGroups(QWidget *window)
{
    QList<QStringList> groups{{}};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (auto *menu = qobject_cast<QMenu *>(w)) {
            QStringList entries;
            for (const QAction *a : menu->actions())
                entries << a->text();
            groups << entries;
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            QStringList menus;
            for (const QAction *a : bar->actions())
                menus << a->text();
            groups << menus;
        } else if (!w->isVisibleTo(window)) {
            continue; // another tab's page
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            groups[0] << button->text();
        } else if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy()) {
            groups[0] << label->text();
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            groups[0] << group->title();
        }
    }
    return groups;
}

} // namespace

using Act = std::function<void(QWidget *)>;

Q_DECLARE_METATYPE(pelorin::test::WindowMaker)
Q_DECLARE_METATYPE(Act)

class TstGerman : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

    // The texts of the window `make` builds, in the language installed now, and the titles and
    // texts of the messages that `act` brings up in it.
    Texts textsOf(const WindowMaker &make, const Act &act = {}, QStringList *messages = nullptr)
    {
        Workbench bench;
        std::unique_ptr<QWidget> window = make(bench);
        if (!ShowAndSettle(window.get()))
            return {};
        Texts texts;
        collect(window.get(), texts);
        if (act) {
            window->activateWindow();
            act(window.get());
            for (const ShownMessage &m : bench.messages.shown)
                *messages << m.title << m.text;
        }
        return texts;
    }

    // Runs `work` with the German translation installed, and English again after it.
    template <typename Work> void inGerman(Work work)
    {
        {
            // Its translators leave the application with it.
            Translation translation;
            translation.install(*qApp);
            QCOMPARE(translation.language(), QLocale::German);
            work();
        }
        QLocale::setDefault(Translation::LocaleFor(QLocale::English));
    }

    static WindowMaker maker(const QString &name)
    {
        WindowMaker found;
        ForEveryWindow([&](const char *n, WindowMaker make) {
            if (name == QLatin1String(n))
                found = make;
        });
        return found;
    }

private slots:
    void initTestCase()
    {
        RedirectSettings(m_settingsDir);
        QVERIFY2(QLocale::system().uiLanguages().value(0).startsWith(u"de"), "run with LANGUAGE=de");
    }

    void windowsSpeakGerman_data()
    {
        QTest::addColumn<WindowMaker>("make");
        ForEveryWindow([](const char *name, WindowMaker make) { QTest::newRow(name) << make; });
    }
    void windowsSpeakGerman()
    {
        QFETCH(WindowMaker, make);
        const Texts english = textsOf(make);
        Texts german;
        inGerman([&] { german = textsOf(make); });
        QVERIFY(!english.isEmpty());
        // The same widgets carry texts in both languages.
        QStringList unpaired;
        for (const QString &key : english.keys() + german.keys()) {
            if (english.contains(key) != german.contains(key))
                unpaired << key + QStringLiteral(": ") + english.value(key, german.value(key));
        }
        QVERIFY2(unpaired.isEmpty(), qPrintable(unpaired.join(u'\n')));
        QStringList same;
        for (auto it = english.constBegin(); it != english.constEnd(); ++it) {
            if (german.value(it.key()) == it.value() && !sharedWithEnglish(it.value()))
                same << it.key() + QStringLiteral(": ") + it.value();
        }
        QVERIFY2(same.isEmpty(), qPrintable(same.join(u'\n')));
    }

    // Alt and a letter reach one control or entry in German too.
    void keysStayUnique_data() { windowsSpeakGerman_data(); }
    void keysStayUnique()
    {
        QFETCH(WindowMaker, make);
        inGerman([&] {
            Workbench bench;
            std::unique_ptr<QWidget> window = make(bench);
            QVERIFY(ShowAndSettle(window.get()));
            QStringList clashes;
            for (const QStringList &group : keyGroups(window.get()))
                clashes += clashingKeys(group);
            QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
        });
    }

    void messagesSpeakGerman_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Act>("act");
        QTest::newRow("delete the shown dive")
            << "logwindow" << Act([](QWidget *w) { w->findChild<QAction *>("mnuDelete")->trigger(); });
        QTest::newRow("offset out of range") << "options" << Act([](QWidget *w) {
            auto *offset = w->findChild<QLineEdit *>("txtOffset");
            QTest::mouseClick(offset, Qt::LeftButton);
            QTest::keyClicks(offset, "40000");
        });
        QTest::newRow("delete the default diver")
            << "divers"
            << Act([](QWidget *w) { QTest::mouseClick(w->findChild<QPushButton *>("cmdDel"), Qt::LeftButton); });
    }
    void messagesSpeakGerman()
    {
        QFETCH(QString, window);
        QFETCH(Act, act);
        const WindowMaker make = maker(window);
        QVERIFY(make);
        QStringList english, german;
        textsOf(make, act, &english);
        inGerman([&] { textsOf(make, act, &german); });
        QVERIFY(!english.isEmpty());
        QCOMPARE(german.size(), english.size());
        for (int i = 0; i < english.size(); ++i) {
            if (!sharedWithEnglish(english[i]))
                QVERIFY2(german[i] != english[i], qPrintable(english[i]));
        }
    }
};

QTEST_MAIN(TstGerman)
#include "tst_german.moc"
