// Time (clock.cpp): milliseconds since main() began, and a test hook on Sleep.
#pragma once

// Marked by main(); MillisecondsSinceProgramStart is -1 when it was never marked.
void MarkProgramStart();
int MillisecondsSinceProgramStart();

// A test hook, unset in the program: while set, Sleep returns at once, so frames follow each
// other as fast as they are drawn.
void LayerSetSleepSkipped(bool skipped);
