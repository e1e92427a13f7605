// The window the player asks for before PlatformInit, kept for the backend's start: windowed or
// full screen (ChangeWindowMode) and the drawing size (PlatformSetScreenSize), which is the
// canvas's size and the window's client size. Both operations are defined here for both
// backends.
#pragma once

bool RequestedWindowed();
int RequestedWidth();
int RequestedHeight();

// What the window's events say of the run; each backend resets it at its start.
struct WindowActivity {
    bool quitRequested = false;
    bool minimised = false;
    bool focused = true;
};
// Minimised or without input focus: the frame loop waits until the window is active or closed.
bool WindowInactive(const WindowActivity& activity);
