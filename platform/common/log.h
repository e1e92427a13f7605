// "Log.txt" in the working folder: what the layer found at start-up and every failure.
#pragma once

#if defined(__MINGW32__)
#define LAYER_LOG_FORMAT __attribute__((format(gnu_printf, 1, 2)))
#else
#define LAYER_LOG_FORMAT __attribute__((format(printf, 1, 2)))
#endif

// Appends one line (printf format, no newline needed).
void LayerLog(const char* format, ...) LAYER_LOG_FORMAT;

// A fresh run empties the log; a copy that finds another copy running only adds its line to
// that copy's log.
void LogStartRun(bool fresh);
void LogClose();
