#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace pelorin {

// Keeps a second copy of the program away from a data folder that one copy is already using.
// Placeholder until the change that brings it lands: always succeeds.
class InstanceLock {
public:
    InstanceLock();
    ~InstanceLock();
    // True when this process now holds the folder; false when another running copy holds it.
    bool tryLock(const QString &dataFolder);

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace pelorin
