#include "ui/app/terminationwatcher.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace pelorin {

namespace {
// The one thing the handler may touch: the write end of the current watcher's socket pair.
std::atomic<int> g_writeFd{-1};

// SIGHUP: the terminal that started the program was closed.
constexpr int WatchedSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void onTerminationSignal(int sig)
{
    const int saved = errno;
    const int fd = g_writeFd.load();
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(sig);
        // Non-blocking: with the buffer full a request is already pending, so dropping is fine.
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
    errno = saved;
}

bool setNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}
} // namespace

struct TerminationWatcher::Saved {
    struct sigaction actions[std::size(WatchedSignals)];
};

TerminationWatcher::TerminationWatcher(QObject *parent) : QObject(parent)
{
    static_assert(std::atomic<int>::is_always_lock_free, "the handler needs a lock-free store");
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, m_fds) != 0)
        return;
    if (!setNonBlocking(m_fds[0]) || !setNonBlocking(m_fds[1])) {
        ::close(m_fds[0]);
        ::close(m_fds[1]);
        m_fds[0] = m_fds[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationWatcher::readSignals);

    m_previousWriteFd = g_writeFd.exchange(m_fds[0]);
    m_saved = new Saved;
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    m_watching = true;
    for (size_t i = 0; i < std::size(WatchedSignals); ++i) {
        if (::sigaction(WatchedSignals[i], nullptr, &m_saved->actions[i]) != 0) {
            m_watching = false;
            continue;
        }
        // A hang-up ignored on purpose (nohup) stays ignored.
        if (WatchedSignals[i] == SIGHUP && m_saved->actions[i].sa_handler == SIG_IGN)
            continue;
        if (::sigaction(WatchedSignals[i], &action, nullptr) != 0)
            m_watching = false;
    }
}

TerminationWatcher::~TerminationWatcher()
{
    if (m_saved) {
        for (size_t i = 0; i < std::size(WatchedSignals); ++i)
            ::sigaction(WatchedSignals[i], &m_saved->actions[i], nullptr);
        delete m_saved;
        g_writeFd.store(m_previousWriteFd);
    }
    delete m_notifier;
    for (int fd : m_fds) {
        if (fd >= 0)
            ::close(fd);
    }
}

void TerminationWatcher::readSignals()
{
    unsigned char buf[64];
    ssize_t n;
    bool any = false;
    while ((n = ::read(m_fds[1], buf, sizeof buf)) > 0) {
        m_lastSignal = buf[n - 1];
        any = true;
    }
    // Several signals waiting at once make one request: the close runs once.
    if (any)
        emit terminationRequested();
}

} // namespace pelorin
