#pragma once

#include <QString>

class QWidget;

namespace pelorin {

// The message boxes the program shows. Windows ask through this seam so that tests can
// script the answers instead of clicking real boxes.
enum class MessageStyle {
    Exclamation = 48,      // warning icon, OK
    Information = 64,      // information icon, OK: a report of what was done
    YesNoStop = 276,       // critical icon, Yes and No, No the default
    RetryOrQuit = 53,      // warning icon, "Retry" (the default) and "Quit without saving"
    ConvertOrRelabel = 35, // question icon, "Convert", "Relabel" and "Cancel" (the default, also Esc)
    KeepBothOrCancel = 33, // warning icon, "Keep Both" (the default, Enter) and "Cancel" (Esc)
    ContinueOrCancel = 49, // warning icon, "Continue" (the default) and "Cancel" (also Esc)
};

enum class MessageAnswer { Ok, Yes, No, Retry, Quit, Convert, Relabel, Cancel, KeepBoth, Continue };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(QWidget *parent, const QString &text, const QString &title, MessageStyle style) = 0;
};

// The real thing, with QMessageBox.
class QtMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget *parent, const QString &text, const QString &title, MessageStyle style) override;
};

} // namespace pelorin
