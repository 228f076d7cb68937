/*
 * Overrides four Form1 handlers so that each shows a fixed message and does nothing else; the base
 * versions are not called. The two order handlers share one text, the load and save handlers the
 * other.
 */
#include "fabro2form1.h"

namespace fabro {

namespace {
const char *const NoOrderWindow = "Ta wersja gry nie ma jeszcze okna zamówień.";
const char *const NoFileWindow = "Ta wersja gry nie ma jeszcze okna ładowania i zapisu gry.";
} // namespace

Fabro2Form1::Fabro2Form1(Program &program)
    : Form1(program)
{
}

void Fabro2Form1::zamowspodnie()
{
    showMessage(NoOrderWindow);
}
void Fabro2Form1::zamowkoszule()
{
    showMessage(NoOrderWindow);
}
void Fabro2Form1::mnladuj_Click()
{
    showMessage(NoFileWindow);
}
void Fabro2Form1::mnzapisz_Click()
{
    showMessage(NoFileWindow);
}

} // namespace fabro
