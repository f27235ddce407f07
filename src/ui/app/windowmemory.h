#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace pelorin {

// The screens' sizes and scale, e.g. "1366x768@2" (several screens joined by "+"): a window's place
// is remembered per screen setup, so a laptop on its own and at a desk each keep theirs.
QString ScreenSetupKey();

// Makes a resizable window remember its size and place in the settings file, section "Windows",
// key NAME/SETUP. On its first show a stored geometry replaces the window's own placing (kept
// inside the screen); each hide stores it again.
void RememberPlace(QWidget *window, const QString &name);

// For a window that places itself and keeps only a size: the size stored under NAME/SETUP in
// section "Windows" (invalid when there is none), and storing it.
QSize RememberedSize(const QString &name);
void RememberSize(const QString &name, QSize size);

} // namespace pelorin
