#include "canvas_frames.h"

#include <utility>

namespace {

struct FrameList {
    CanvasDrawing drawings[CanvasFrameCapacity];
    int count = 0;
};

FrameList lists[2];
FrameList* frame = &lists[0];     // the frame being recorded
FrameList* composed = &lists[1];  // the last frame composed on the canvas
bool recording = false;
int applied = 0;              // drawings of `frame` already on the canvas
bool overflowed = false;      // the frame's list was full: some drawing went straight to the canvas
bool composedKnown = false;   // the canvas holds what `composed` draws, and nothing drawn after it
bool presentAsked = false;    // the next frame is presented whatever it holds

void Drop(FrameList* list)
{
    for (int i = 0; i < list->count; ++i) {
        const CanvasDrawing& drawing = list->drawings[i];
        if (drawing.sourceKind) {
            drawing.sourceKind->drop(drawing.source);
        }
    }
    list->count = 0;
}

bool Covered(const FrameList& list)
{
    for (int i = 0; i < list.count; ++i) {
        if (CanvasCoveredBy(list.drawings[i])) {
            return true;
        }
    }
    return false;
}

// Whether composing the frame would leave the canvas as it is: the same drawings as last time,
// starting from a covered canvas.
bool SameAsComposed()
{
    if (!composedKnown || applied > 0 || frame->count != composed->count || !Covered(*frame)) {
        return false;
    }
    for (int i = 0; i < frame->count; ++i) {
        if (!(frame->drawings[i] == composed->drawings[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

void CanvasRecordFrames(bool on)
{
    if (recording && !on) {
        CanvasComposePending();
        composedKnown = false;  // drawing goes to the canvas behind the lists' back
    }
    recording = on;
}

void CanvasDropFrames()
{
    Drop(frame);
    Drop(composed);
    recording = false;
    applied = 0;
    overflowed = false;
    composedKnown = false;
    presentAsked = false;
}

void CanvasSubmit(const CanvasDrawing& drawing)
{
    if (!recording) {
        CanvasDraw(drawing);
        return;
    }
    if (frame->count == CanvasFrameCapacity) {
        // A list that is full is drawn, the rest of the frame straight after it.
        CanvasComposePending();
        overflowed = true;
        CanvasDraw(drawing);
        return;
    }
    if (drawing.sourceKind) {
        drawing.sourceKind->keep(drawing.source);
    }
    frame->drawings[frame->count++] = drawing;
}

void CanvasComposePending()
{
    int first = applied;
    for (int i = frame->count - 1; i > applied; --i) {
        if (CanvasCoveredBy(frame->drawings[i])) {
            first = i;
            break;
        }
    }
    for (int i = first; i < frame->count; ++i) {
        CanvasDraw(frame->drawings[i]);
    }
    applied = frame->count;
}

bool CanvasComposeFrame()
{
    if (!recording) {
        return true;
    }
    const bool same = SameAsComposed();
    const bool changed = presentAsked || (!same && frame->count > 0);
    if (!same) {
        CanvasComposePending();
    }
    Drop(composed);
    std::swap(frame, composed);
    composedKnown = !overflowed;
    overflowed = false;
    applied = 0;
    presentAsked = false;
    return changed;
}

void CanvasPresentNextFrame()
{
    presentAsked = true;
}
