// One running copy at a time, as each backend's system counts it (its instance_lock.cpp).
#pragma once

#include <cstddef>

// What went wrong, if anything, is left in `problem` for the log.
enum class InstanceLock { Taken, HeldByAnotherCopy, Unavailable };
InstanceLock InstanceLockTake(char* problem, size_t size);
void InstanceLockRelease();
