#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace pelorin {

// The running copy listens on a local socket for one word, "raise", from a second copy that the
// data folder's lock turns away, and brings its log window to the front. Anything else is refused.
class RaiseServer : public QObject {
    Q_OBJECT
public:
    explicit RaiseServer(QObject *parent = nullptr);
    ~RaiseServer() override;

    // Listens at `socketPath` (InstanceLock::RaiseSocketPath), owner only. The caller holds the
    // folder's lock, so a socket left there by a crashed copy is taken over. False with an empty
    // path or when listening fails.
    bool listen(const QString &socketPath);

signals:
    void raiseRequested();

private:
    void take();
    QLocalServer *m_server;
};

// Asks the copy listening at `socketPath` to raise its window; true when the word was delivered.
// Waits at most `timeoutMs`.
bool AskToRaise(const QString &socketPath, int timeoutMs = 1000);

} // namespace pelorin
