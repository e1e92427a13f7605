/*
 * Marks the program start for the clock, then returns WinMain's result.
 */
#include "clock.h"
#include "platform.h"

int main()
{
    MarkProgramStart();
    return WinMain(nullptr, nullptr, nullptr, 0);
}
