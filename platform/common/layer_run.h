// The steps of a run both backends take in the same order at PlatformInit and PlatformEnd.
#pragma once

#include "instance_lock.h"

// Takes the one-copy lock and starts "Log.txt" with the window asked for (a copy that finds
// another running only adds its lines to that copy's log), with what went wrong with the lock,
// if anything.
InstanceLock StartRunLog();

// Once the window is open: the font and a clean input state.
void StartWindowParts();

// The audio device and the joysticks. The SDL layer starts them once the first frame is on
// screen, which need not wait for them; the Win32 layer with the window, before the rest.
void StartDeviceParts();

// What the player left loaded is released first, so nothing outlives the audio device; then
// the backend's `shutDown` undoes its start, and the log ends.
void EndRun(void (*shutDown)());

// Defined by each backend's parts, called by StartWindowParts and StartDeviceParts.
void AudioStart();
void JoystickStart();
void TextStart();
void InputReset();
