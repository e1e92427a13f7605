// The steps of a run both backends take in the same order at PlatformInit and PlatformEnd.
#pragma once

#include "instance_lock.h"

// Takes the one-copy lock and starts "Log.txt" with the window asked for (a copy that finds
// another running only adds its lines to that copy's log), with what went wrong with the lock,
// if anything.
InstanceLock StartRunLog();

// Once the window is open: the audio device, the joysticks, the font and a clean input state.
void StartWindowParts();

// What the player left loaded is released first, so nothing outlives the audio device; then
// the backend's `shutDown` undoes its start, and the log ends.
void EndRun(void (*shutDown)());

// Defined by each backend's parts, called by StartWindowParts.
void AudioStart();
void JoystickStart();
void TextStart();
void InputReset();
