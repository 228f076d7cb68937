/*
 * Starts the three-window program through runProgram and returns its result as the exit code.
 */
#include "program.h"
#include "projectfabro.h"

int main(int argc, char **argv)
{
    return fabro::runProgram(argc, argv, "PROJECTFABRO", fabro::buildPROJECTFABRO);
}
