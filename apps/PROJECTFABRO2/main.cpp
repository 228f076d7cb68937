/*
 * Hands the fullest build's name and builder to runProgram and returns its result.
 */
#include "program.h"
#include "projectfabro2.h"

int main(int argc, char **argv)
{
    return fabro::runProgram(argc, argv, "PROJECTFABRO2", fabro::buildPROJECTFABRO2);
}
