#pragma once

#include <QWidget>

namespace pelorin {

// Placeholder: the splash window arrives with its own change.
class FrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit FrmSplash(QWidget *parent = nullptr);
};

} // namespace pelorin
