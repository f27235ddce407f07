#pragma once

// A log window on a temporary data folder and settings store, with scripted message boxes.

#include "core/logbook/appstate.h"
#include "core/storage/datafolder.h"
#include "core/storage/settingsstore.h"
#include "support/faultydisk.h"
#include "support/scripted.h"
#include "ui/app/uiservices.h"
#include "ui/logwindow/formlog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <memory>

namespace pelorin::test {

// Call once from initTestCase: every QSettings of the test then lives in `dir`.
inline void RedirectSettings(const QTemporaryDir &dir)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
}

struct LogWindowFixture {
    QTemporaryDir dataDir;
    QSettings qsettings{QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pelorin"),
                        QStringLiteral("Pelorin")};
    SettingsStore settings{qsettings};
    FaultyDisk disk; // the real disk until a test sets a fault
    DataFolder folder{dataDir.path(), &disk};
    ScriptedMessageBoxes messages;
    ScriptedFileDialogs files;
    ScriptedUrlOpener urls;
    UiServices services{messages, files, DesktopPrintDialogs(), urls};
    AppState state;
    std::unique_ptr<FormLog> form;

    // `diverName` empty: the settings stay empty, as at the very first start.
    explicit LogWindowFixture(const QString &diverName = QStringLiteral("Tester"))
    {
        qsettings.clear();
        if (!diverName.isEmpty())
            settings.WriteDefName(diverName);
        form = std::make_unique<FormLog>(state, settings, folder, services);
        form->setSplashWait(0);
    }

    ~LogWindowFixture()
    {
        // Closing would save into the temporary folder; nothing to keep.
        form.reset();
        qsettings.clear();
    }

    const LogPage &ui() const { return form->page(); }

    // Loads the default set, then replaces the log by `dives` (dives 1..n) and shows the last.
    void useDives(const QList<DiveRecord> &dives)
    {
        form->Load();
        state.Dives = QList<DiveRecord>{DiveRecord{}} + dives;
        form->TakeLoadedLog();
        form->FillCombos();
        form->ShowDive();
    }

    // Gives dive `index` a drawn profile of its own (a blank record will do), as the profile
    // editor's Close would.
    void giveProfile(int index)
    {
        state.Profiles.append(ProfileRecord{});
        state.Dives[index].ProfileIndex = qint16(state.Profiles.size() - 1);
        form->ShowDive();
    }

    void show()
    {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Types `text` into a box that has the focus, replacing what it held.
    static void retype(QWidget *box, const QString &text)
    {
        box->setFocus(Qt::TabFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            edit->selectAll();
        else if (auto *combo = qobject_cast<QComboBox *>(box))
            combo->lineEdit()->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    // Moves the focus away from whatever has it, as a click on another control would.
    void leave() { ui().txtDNum->setFocus(Qt::MouseFocusReason); }

    // Clicks into a box with the mouse, then replaces its text by typing `text`.
    static void clickAndType(QWidget *box, const QString &text)
    {
        auto *combo = qobject_cast<QComboBox *>(box);
        QWidget *target = combo ? combo->lineEdit() : box;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(target, text);
    }
};

// Where real keys go: a drop-down that is up takes the keyboard, as on a desktop; else the focus.
inline QWidget *Keyboard()
{
    QWidget *popup = QApplication::activePopupWidget();
    if (!popup)
        return QApplication::focusWidget();
    return popup->focusWidget() ? popup->focusWidget() : popup;
}

// Types `text` a key at a time where the keyboard is, as the drop-down comes and goes.
inline void TypeKeys(const QString &text)
{
    for (QChar c : text)
        QTest::keyClicks(Keyboard(), QString(c));
}

// Where a scroll bar draws `control` (SC_ScrollBarSubLine: the up or left arrow).
inline QPoint ScrollBarPoint(QScrollBar *bar, QStyle::SubControl control)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar).center();
}

// A real click on one of a scroll bar's arrows.
inline void ClickArrow(QScrollBar *bar, QStyle::SubControl arrow)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollBarPoint(bar, arrow));
}

// Answers the next modal window with `answer` as soon as it is up; records its class name.
class ModalAnswerer : public QObject {
public:
    QStringList seen;
    std::function<void(QWidget *)> answer;

    explicit ModalAnswerer(std::function<void(QWidget *)> a) : answer(std::move(a))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                seen.append(QString::fromLatin1(w->metaObject()->className()));
                answer(w);
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// A dive with the given bottom time and maximum depth.
inline DiveRecord Dive(int bottomTime, int maxDepth = 0)
{
    DiveRecord d;
    d.BData[BottomTime] = qint16(bottomTime);
    d.BData[MaxDepth] = qint16(maxDepth);
    return d;
}

} // namespace pelorin::test
