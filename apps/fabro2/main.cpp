/*
 * Runs the single-window fabro2 build through runProgram, returning its result.
 */
#include "program.h"
#include "fabro2.h"

int main(int argc, char **argv)
{
    return fabro::runProgram(argc, argv, "fabro2", fabro::buildfabro2);
}
