// SIGINT and SIGTERM as a request to quit, so that the run ends through the player's own
// shut-down and saves its options. Watched only from the moment the display has answered: SDL's
// own handlers would be in place while it waits for a display, so that a display that never
// answers would make the start ignore them for ever.
#include "termination.h"

#include <signal.h>

namespace {

volatile sig_atomic_t terminationRequested = 0;
bool watching = false;
struct sigaction previousInterrupt;
struct sigaction previousTerminate;

void NoteTermination(int)
{
    terminationRequested = 1;
}

}  // namespace

void TerminationWatchStart()
{
    terminationRequested = 0;
    if (watching) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = NoteTermination;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
    watching = true;
}

void TerminationWatchStop()
{
    if (watching) {
        sigaction(SIGINT, &previousInterrupt, nullptr);
        sigaction(SIGTERM, &previousTerminate, nullptr);
        watching = false;
    }
}

bool TerminationRequested()
{
    return terminationRequested != 0;
}
