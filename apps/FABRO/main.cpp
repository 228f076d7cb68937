/*
 * Passes a name and a builder to runProgram, whose result becomes the exit code.
 */
#include "program.h"
#include "fabro.h"

int main(int argc, char **argv)
{
    return fabro::runProgram(argc, argv, "FABRO", fabro::buildFABRO);
}
