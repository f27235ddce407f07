#pragma once

#include <QLineEdit>

#include <algorithm>

namespace pelorin {

// Makes a text box just wide enough for `chars` digits, and never narrower than its style needs
// (which grows faster than a digit when the font is large).
inline void SetDigitWidth(QLineEdit *box, int chars)
{
    const int digits = box->fontMetrics().horizontalAdvance(QString(chars, u'0')) + 14;
    box->setFixedWidth(std::max(digits, box->minimumSizeHint().width()));
}

} // namespace pelorin
