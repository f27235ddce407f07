#pragma once

#include <QString>

class QLabel;

namespace pelorin {

// Makes a label that shows a figure (a total, an average, a count) speak as "caption" with its
// figure as value and text, so a screen reader reads the number and not only what it means.
// The label keeps no accessible name of its own, so that every change of its text is announced.
void MarkAsFigure(QLabel *label, const QString &caption);

} // namespace pelorin
