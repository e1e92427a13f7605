// The window the player asks for before PlatformInit, kept for the backend's start: windowed or
// full screen (ChangeWindowMode) and the drawing size (PlatformSetScreenSize), which is the
// canvas's size and the window's client size. Both operations are defined here for both
// backends.
#pragma once

#include "instance_lock.h"

bool RequestedWindowed();
int RequestedWidth();
int RequestedHeight();

// The start of a run: takes the one-copy lock and starts "Log.txt" with the window asked for
// (a copy that finds another running only adds its lines to that copy's log), with what went
// wrong with the lock, if anything.
InstanceLock StartRunLog();
// The end of a run's log.
void EndRunLog();
