// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes a file-size limit (ulimit -f) end a write with an error instead of ending
// the program: the system then fails the write with EFBIG, which the program
// reports as it reports a full disk ("The game cannot be kept in ...", the save
// dialog's error), and nothing the user entered is lost. The system's default
// for the signal it sends (SIGXFSZ) is to end the process at once.
//
// Called first thing at start, before any file is written.
void ignoreFileSizeSignal();
