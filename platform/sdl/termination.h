// SIGINT and SIGTERM (termination.cpp), noted as a quit request while watched (SDL's own
// handlers are never installed).
#pragma once

void TerminationWatchStart();
void TerminationWatchStop();
bool TerminationRequested();
