// What the parts of the Win32 layer share among themselves; the player never sees this.
#pragma once

// <windows.h> declares WinMain with the system's types, which clashes with the player's
// declaration in platform.h; no unit of the layer calls it, so it is renamed out of the way here.
#define WinMain SystemWinMain
#include <windows.h>
#undef WinMain

#include <cstddef>
#include <cstdint>
#include <string>

#include "log.h"

// window.cpp: the window, its canvas and its messages.
HWND LayerWindow();      // null before PlatformInit and after PlatformEnd
HDC LayerCanvasDC();     // a memory DC holding the canvas's DIB section; null likewise
bool LayerQuitRequested();
// A client-area position in canvas pixels; a position beside the stretched picture (in a black
// bar or beyond the client area) is (-1, -1), never a pixel on its edge.
POINT LayerClientToCanvas(int x, int y);

// input.cpp: keyboard, mouse and wheel, sampled once per frame.
void InputReset();
bool InputHandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);  // true when it was input
void InputLetGo();  // focus lost: nothing stays held
void InputTakeFrame();

// joystick.cpp: the first joystick through the multimedia joystick API.
void JoystickStart();
void JoystickTakeFrame();
uint32_t JoystickFrameButtons();  // buttons 1 to 4 as bits 1, 2, 4, 8; 0 when there is none

// text.cpp: the default font, drawn with GDI on the canvas.
void TextStart();
void TextStop();

// sounds.cpp: the audio device (XAudio2) and the sounds.
void AudioStart();
void AudioStop();
bool LayerAudioReady();

// pictures.cpp: the imaging factory, started on first use.
void PicturesStop();

// clock.cpp: a 1 ms timer resolution while the window lives.
void ClockStart();
void ClockStop();

// instance_lock.cpp: one running copy per session (a named mutex). What went wrong, if
// anything, is left in `problem` for the log.
enum class InstanceLock { Taken, HeldByAnotherCopy, Unavailable };
InstanceLock InstanceLockTake(char* problem, size_t size);
void InstanceLockRelease();

// resources.cpp: the bytes of a resource of the program ("CG", "MUSIC", "SE"), which live as
// long as the process; false when there is none.
bool FindResourceBytes(const char* type, int id, const unsigned char** bytes, uint32_t* size);

// utf16.cpp: UTF-8 to the UTF-16 of the wide API.
std::wstring Utf16(const char* utf8);

// The pictures and sounds held at the moment, for the tests.
int LayerLivePictureCount();
int LayerLiveSoundCount();
