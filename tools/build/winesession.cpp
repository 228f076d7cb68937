// Holds a Wine session open: a Windows program that waits until it is ended.
// While it runs, Wine's services and desktop stay up for the programs that
// start beside it, instead of being shut down and started again between
// them (fabro.sh windows, around the tests).
#include <windows.h>

int main()
{
    Sleep(INFINITE);
    return 0;
}
