#pragma once

// What every fuzz target shares: a failed invariant stops the run with a message (libFuzzer then
// keeps the input), and no single allocation may grow past a bound set by the input's size.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace pelorin::fuzz {

// The largest single allocation a target may make for an input of n bytes is
// AllocationFactor * n + AllocationSlack. The factor covers a table of records held in memory
// (a location record is 72 bytes for 6 bytes of file) with a list's growth on top; the slack
// covers Qt's own first-use buffers.
inline constexpr std::size_t AllocationFactor = 32;
inline constexpr std::size_t AllocationSlack = 256 * 1024;

// Holds the bound while it lives; a larger allocation prints its size and a stack and aborts.
class AllocationBound {
public:
    explicit AllocationBound(std::size_t inputSize);
    ~AllocationBound();
    AllocationBound(const AllocationBound &) = delete;
    AllocationBound &operator=(const AllocationBound &) = delete;
};

// Prints `what` and aborts when `ok` is false.
void Require(bool ok, const char *what);
void Require(bool ok, const char *what, const QString &detail);

// Reads the input in pieces: numbers and texts taken from the front, the rest left as it is.
class InputReader {
public:
    InputReader(const uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_pos >= m_size; }
    uint8_t byte();  // 0 past the end
    int16_t int16(); // little-endian, 0 past the end
    // A text of up to `maxBytes` bytes of UTF-8 (bad sequences become U+FFFD), ended early by a 0 byte.
    QString text(std::size_t maxBytes = 64);
    QByteArray rest();

private:
    const uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace pelorin::fuzz
