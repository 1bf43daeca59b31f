// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/filesizesignal.h"

#include <csignal>

// Sets SIGXFSZ to ignored for the whole process, so threads started later are covered too.
void ignoreFileSizeSignal()
{
    struct sigaction ignore
    {
    };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}
