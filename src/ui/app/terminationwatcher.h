#pragma once

#include <QObject>

class QSocketNotifier;

namespace pelorin {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the user-interface thread, so that ending
// the program from a terminal goes through the same saving close as the window's close button.
// A SIGHUP that was ignored when the watcher started (nohup) stays ignored.
// The signal handler only writes a byte into a socket pair; the notifier on the other end
// emits terminationRequested() from the event loop. While a watcher lives, these signals no
// longer end the program by themselves. Create one at a time; the destructor puts back the
// handlers that were there before.
class TerminationWatcher : public QObject {
    Q_OBJECT
public:
    explicit TerminationWatcher(QObject *parent = nullptr);
    ~TerminationWatcher() override;

    // False when the socket pair or the handlers could not be set up (the signals then keep
    // their old effect).
    bool isWatching() const { return m_watching; }
    // The number of the last signal delivered, 0 before any.
    int lastSignal() const { return m_lastSignal; }

signals:
    void terminationRequested();

private:
    void readSignals();

    int m_fds[2] = {-1, -1}; // [0] written by the handler, [1] read here
    int m_previousWriteFd = -1;
    bool m_watching = false;
    int m_lastSignal = 0;
    QSocketNotifier *m_notifier = nullptr;
    struct Saved;
    Saved *m_saved = nullptr;
};

} // namespace pelorin
