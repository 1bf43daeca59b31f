// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the process holds: its resident memory in KiB, after the allocator has
// handed back to the system what it can of what it holds free; and the bytes
// the allocator has handed out and not had back (every thread's arenas, the
// large blocks mapped on their own included). The resident growth is what the
// system sees, but within one run it also hides what earlier frees left for
// reuse; the bytes in use count what the program keeps, however it is laid out.

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

inline long residentKiB()
{
    malloc_trim(0);
    long pages = 0;
    long resident = 0;
    if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

inline double heapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}
