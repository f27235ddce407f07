#pragma once

#include <QObject>

namespace pelorin {

// Turns SIGTERM and SIGINT into a Qt signal on the user-interface thread, so that ending the
// program from a terminal goes through the same saving close as the window's close button.
// Placeholder until the change that brings it lands: never emits.
class TerminationWatcher : public QObject {
    Q_OBJECT
public:
    explicit TerminationWatcher(QObject *parent = nullptr);

signals:
    void terminationRequested();
};

} // namespace pelorin
