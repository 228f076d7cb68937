/*
 * Keeps one table pairing each program's name with its builder, and looks entries up in it by
 * name.
 */
#include "programs.h"

#include "fabro.h"
#include "fabro2.h"
#include "projectfabro.h"
#include "projectfabro2.h"

namespace fabro {

const std::vector<ProgramEntry> &allPrograms()
{
    // Built on the first call and kept until exit, so pointers returned by findProgram stay valid.
    static const std::vector<ProgramEntry> programs = {
        {QStringLiteral("PROJECTFABRO2"), buildPROJECTFABRO2},
        {QStringLiteral("fabro2"), buildfabro2},
        {QStringLiteral("PROJECTFABRO"), buildPROJECTFABRO},
        {QStringLiteral("FABRO"), buildFABRO},
    };
    return programs;
}

const ProgramEntry *findProgram(const QString &name)
{
    for (const ProgramEntry &p : allPrograms()) {
        // The match is exact and case-sensitive: "fabro2" is found, while "FABRO2" reaches the
        // null return.
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

} // namespace fabro
