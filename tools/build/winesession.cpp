// Holds a Wine session open: a Windows program that waits until it is ended.
// While it runs, Wine's services and desktop stay up for the programs that
// start beside it, instead of being shut down and started again between
// them (tools/build/wine-run.sh --session).
#include <windows.h>

int main()
{
    Sleep(INFINITE);
    return 0;
}
