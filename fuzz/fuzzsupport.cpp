/*
 * Stops a fuzz target that asks for too much memory or breaks an invariant, and cuts raw input
 * into typed values. An AllocationBound sets one process-wide limit, which the malloc hook checks
 * until the bound is destroyed. Failures print a line and abort, so the fuzzer sees a crash.
 */
#include "fuzzsupport.h"

#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace pelorin::fuzz {

namespace {

std::atomic<std::size_t> allocationLimit{0}; // 0: no bound in force

// The limit applies to each single request, not to a running total; a request of exactly the limit
// passes.
void onMalloc(const volatile void *, std::size_t size)
{
    const std::size_t limit = allocationLimit.load(std::memory_order_relaxed);
    if (limit == 0 || size <= limit)
        return;
    allocationLimit = 0; // the report itself allocates
    std::fprintf(stderr, "==pelorin-fuzz== allocation of %zu bytes, bound %zu (%zu x input + %zu)\n", size, limit,
                 AllocationFactor, AllocationSlack);
    __sanitizer_print_stack_trace();
    std::abort();
}

void onFree(const volatile void *) {}

const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);

} // namespace

AllocationBound::AllocationBound(std::size_t inputSize)
{
    (void)hooksInstalled;
    allocationLimit = AllocationFactor * inputSize + AllocationSlack;
}

// Bounds don't nest: ending one lifts the limit altogether.
AllocationBound::~AllocationBound() { allocationLimit = 0; }

void Require(bool ok, const char *what)
{
    if (ok)
        return;
    allocationLimit = 0;
    std::fprintf(stderr, "==pelorin-fuzz== invariant broken: %s\n", what);
    std::abort();
}

void Require(bool ok, const char *what, const QString &detail)
{
    if (ok)
        return;
    // qUtf8Printable allocates, so the limit must be gone before the detail is converted.
    allocationLimit = 0;
    std::fprintf(stderr, "==pelorin-fuzz== invariant broken: %s (%s)\n", what, qUtf8Printable(detail));
    std::abort();
}

// Past the end this gives 0, so short inputs still yield values.
uint8_t InputReader::byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

int16_t InputReader::int16()
{
    const unsigned low = byte();
    const unsigned high = byte();
    // Low byte first: 0x01 then 0x80 gives 0x8001, which is -32767.
    return int16_t(uint16_t(low | (high << 8)));
}

QString InputReader::text(std::size_t maxBytes)
{
    const std::size_t start = m_pos;
    std::size_t end = start;
    while (end < m_size && end - start < maxBytes && m_data[end] != 0)
        ++end;
    // A zero byte that ends the text is skipped, even right after maxBytes bytes; otherwise the
    // next read would start on it.
    m_pos = end < m_size && m_data[end] == 0 ? end + 1 : end;
    return QString::fromUtf8(reinterpret_cast<const char *>(m_data + start), qsizetype(end - start));
}

QByteArray InputReader::rest()
{
    const QByteArray bytes(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(m_size - m_pos));
    m_pos = m_size;
    return bytes;
}

} // namespace pelorin::fuzz
