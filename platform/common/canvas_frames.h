// Frames recorded and composed at the flip. While recording, each drawing of a frame is kept
// in a list instead of being drawn; at the flip a list equal to the one composed last (same
// drawings, blends and sources) whose result does not depend on the pixels under it leaves the
// canvas as it is, and any other list is composed from its last drawing that covers the whole
// canvas, so that what lies under that drawing costs nothing. A source a list holds is kept
// alive until the list is dropped, so one released meanwhile still composes, and a source
// loaded afterwards cannot have the address of one in the list.
#pragma once

#include "canvas.h"

// Drawings a frame records (the player's frames draw up to about 60); past these the frame's
// drawing goes straight to the canvas.
constexpr int CanvasFrameCapacity = 256;

// Starts or pauses recording. A pause draws what the frame has recorded so far, and the drawing
// after it goes straight to the canvas until recording starts again, in the same frame.
void CanvasRecordFrames(bool recording);
// Ends recording: both lists are dropped, what is pending is not drawn.
void CanvasDropFrames();
// Records the drawing, or draws it now when not recording.
void CanvasSubmit(const CanvasDrawing& drawing);
// Draws what the frame has recorded so far on the canvas, leaving it in the frame's list: for
// what reads the canvas in the middle of a frame.
void CanvasComposePending();
// The end of a frame: composes it if needed and starts the next one. True when the canvas may
// differ from the last frame presented, or a present was asked for.
bool CanvasComposeFrame();
// The next CanvasComposeFrame answers true, as after the canvas was shown with other drawing.
void CanvasPresentNextFrame();
