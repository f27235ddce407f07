#pragma once

#include "ui/app/messageboxes.h"

namespace pelorin::bench {

// Message boxes that show nothing and answer No.
class SilentMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget *, const QString &, const QString &, MessageStyle) override { return MessageAnswer::No; }
};

} // namespace pelorin::bench
