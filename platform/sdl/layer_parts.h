// What the window, canvas, input, text, audio-device and question-box parts of the SDL layer
// share among themselves. Pictures and sounds need only layer.h.
#pragma once

#include <SDL.h>

// window.cpp: the window and its events.
SDL_Window* LayerWindow();  // null before PlatformInit and after PlatformEnd
void LayerPresentCanvas();  // canvas -> texture -> window
void LayerPresentAgain();   // the last presented canvas again (after an expose or a resize)
void LayerHandleEvent(const SDL_Event& event);
bool LayerQuitRequested();  // the window was closed or the process told to quit
void LayerRunInputHook(bool inQuestionBox);  // the test hook of layer.h, if one is set

// picture_area.cpp: the canvas's place in a window (or renderer output) of the given size, and a
// position there mapped back to a canvas pixel; false when it lies outside the canvas.
SDL_Rect PictureArea(int areaWidth, int areaHeight, int canvasWidth, int canvasHeight);
bool AreaToCanvas(const SDL_Rect& area, int canvasWidth, int canvasHeight, int x, int y, int* canvasX, int* canvasY);

// clock.cpp: milliseconds since main() began (marked there), or -1 when it was never marked.
void MarkProgramStart();
int MillisecondsSinceProgramStart();

// display.cpp: the display. DisplayOpen starts SDL's video on a display that answered, or
// leaves what went wrong in `problem` for the log; an offscreen or dummy driver counts only
// when SDL_VIDEODRIVER names it. Once the window exists its loss is watched for: it queues a
// quit, and from then on the display is not touched again.
bool DisplayOpen(char* problem, size_t size);
void DisplayWatchForLoss(SDL_Window* window);
bool DisplayLost();

// termination.cpp: SIGINT and SIGTERM noted as a quit request while watched (SDL's own
// handlers are never installed).
void TerminationWatchStart();
void TerminationWatchStop();
bool TerminationRequested();

// canvas.cpp: the shared drawing canvas seen as an SDL surface (LayerCanvas in layer.h), in the
// given pixels (kept by their owner until CanvasDestroy) or, when they are null, in pixels of
// its own. "Log.txt" is written by the shared log.cpp (log.h).
bool CanvasCreate(int width, int height, void* pixels, int pitch);
void CanvasDestroy();
// Whether the canvas differs from what was last presented; remembers it as presented.
bool CanvasTakeChanges();

// input.cpp: keyboard, mouse and wheel, sampled once per frame.
void InputReset();
void InputHandleEvent(const SDL_Event& event);
void InputTakeFrame();
// A window position as a canvas pixel; false, with (-1, -1), outside the canvas (in a black
// bar or beyond the window), where no button lies.
bool InputCanvasPosition(int windowX, int windowY, int* canvasX, int* canvasY);
// While a modal box runs, the keys and buttons pressed in it answer the box: they reach the
// player neither as presses nor as held until they are let go, and wheel turns are dropped.
void InputBeginModal();
void InputEndModal();

// joystick.cpp: the joysticks and game controllers, in order of arrival.
void JoystickStart();
void JoystickStop();
void JoystickHandleEvent(const SDL_Event& event);
void JoystickTakeFrame();
void JoystickForgetPresses();
// Buttons 1 to 4 of the device as bits 1, 2, 4, 8 in this frame; false when there is none.
bool JoystickFrameButtons(int device, uint32_t* buttons);

// text.cpp: the default font.
void TextLoadFontconfig();  // begins loading fontconfig in the background
void TextStart();
void TextStop();
int TextFontSize();
int TextLineHeight();            // 0 while no font can draw
int TextWidth(const char* utf8); // 0 while no font can draw

// audio_device.cpp: the audio device (LayerAudioReady in layer.h): signed 16-bit samples in
// the machine's byte order, 44100 Hz, stereo, whatever the hardware takes.
void AudioStart();
void AudioStop();
SDL_AudioDeviceID AudioDevice();  // 0 while none is open
SDL_AudioSpec AudioDeviceSpec();

// sounds.cpp: the audio thread's callback, which mixes the sounds that play.
void SoundsMix(void* unused, Uint8* stream, int length);

// instance_lock.cpp: one running copy per user. What went wrong, if anything, is left in
// `problem` for the log.
enum class InstanceLock { Taken, HeldByAnotherCopy, Unavailable };
InstanceLock InstanceLockTake(char* problem, size_t size);
void InstanceLockRelease();

// question_box.cpp: where the parts of the question box lie on the canvas.
struct QuestionBoxLayout {
    SDL_Rect panel;
    SDL_Rect titleBar;
    SDL_Rect icon;
    SDL_Rect text;
    SDL_Rect yes;
    SDL_Rect no;
    int lineHeight;
};
QuestionBoxLayout LayOutQuestionBox(const char* text);
