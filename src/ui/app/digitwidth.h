#pragma once

#include <QLineEdit>

#include <algorithm>

namespace pelorin {

// Makes a text box just wide enough for `chars` digits, and never narrower than its style needs
// (which grows faster than a digit when the font is large).
inline void SetDigitWidth(QLineEdit *box, int chars)
{
    // A whole pixel per digit, as the boxes always were: the fractional advance of a string of digits
    // made the log window two pixels narrower than its 763 at the default font.
    const int digits = box->fontMetrics().horizontalAdvance(u'0') * chars + 14;
    box->setFixedWidth(std::max(digits, box->minimumSizeHint().width()));
}

} // namespace pelorin
