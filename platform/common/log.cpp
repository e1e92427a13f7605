// "Log.txt" in the working directory, emptied at the start of a run. Lines are appended and
// flushed one by one, so the log survives a crash and a second copy's line does not overwrite
// the first copy's.
#include <cstdarg>
#include <cstdio>

#include "log.h"

namespace {

FILE* logFile = nullptr;

}  // namespace

void LayerLog(const char* format, ...)
{
    if (!logFile) {
        logFile = std::fopen("Log.txt", "a");
        if (!logFile) {
            return;
        }
    }
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(logFile, format, arguments);
    va_end(arguments);
    std::fputc('\n', logFile);
    std::fflush(logFile);
}

void LogStartRun(bool fresh)
{
    LogClose();
    if (fresh) {
        if (FILE* emptied = std::fopen("Log.txt", "w")) {
            std::fclose(emptied);
        }
    }
}

void LogClose()
{
    if (logFile) {
        std::fclose(logFile);
        logFile = nullptr;
    }
}
