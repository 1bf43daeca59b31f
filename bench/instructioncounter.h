// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user-space instructions the calling thread (the GUI thread) runs, from
// the processor's own counter through perf_event_open: a figure the load of a
// shared machine does not move. Where the kernel or the machine offers no such
// counter (a virtual machine, perf_event_paranoid above 2, a container that
// filters the call), available() is false and the benchmarks give times alone.

#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

class InstructionCounter
{
public:
    InstructionCounter()
    {
        perf_event_attr attributes {};
        std::memset(&attributes, 0, sizeof attributes);
        attributes.size = sizeof attributes;
        attributes.type = PERF_TYPE_HARDWARE;
        attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
        attributes.exclude_kernel = 1;
        attributes.exclude_hv = 1;
        // This thread, on any processor, no group, no flags.
        m_fd = int(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
    }
    ~InstructionCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    InstructionCounter(const InstructionCounter &) = delete;
    InstructionCounter &operator=(const InstructionCounter &) = delete;

    bool available() const { return m_fd >= 0; }
    // The instructions counted so far; 0 without a counter.
    long long count() const
    {
        long long value = 0;
        if (m_fd < 0 || read(m_fd, &value, sizeof value) != ssize_t(sizeof value))
            return 0;
        return value;
    }

private:
    int m_fd = -1;
};
