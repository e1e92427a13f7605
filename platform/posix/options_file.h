// The POSIX side of the options file beyond platform.h: the clean-up a running copy does at
// start, and a test seam for the file lock.
#pragma once

// Removes the temporary files "<options file>.XXXXXX" that a save cut short by a kill left
// beside the options file last read, and returns how many. Call only while this copy holds the
// single-copy lock: then no other copy can be saving.
int OptionsFileRemoveStaleTemporaries();

// The flock() the options file calls; null restores the system's. For tests that need a lock
// to fail the way a network mount makes it fail.
using OptionsFileLockFunction = int (*)(int fd, int operation);
void OptionsFileSetLockFunction(OptionsFileLockFunction lock);
