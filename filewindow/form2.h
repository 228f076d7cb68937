#pragma once

#include "game.h"
#include "kernel/form.h"

namespace fabro {

// The names of the file window's controls, for the code that
// looks them up, so that a misspelt name fails to compile. They are the
// game's own names, kept as they are.
namespace Form2Names {
inline constexpr const auto &Lblplikoperacja = game::FileOperation;
inline constexpr char ProgressBar1[] = "ProgressBar1";
inline constexpr char lbldysk[] = "lbldysk";
inline constexpr char Drive1[] = "Drive1";
inline constexpr char Dir1[] = "Dir1";
inline constexpr char File1[] = "File1";
inline constexpr char Text1[] = "Text1";
inline constexpr char Timer1[] = "Timer1";
} // namespace Form2Names

// The load and save window: drive, folder and file lists and a name box under
// a label that names the operation and performs it when clicked. Nothing is
// read or written.
class Form2 : public Form {
    Q_OBJECT
public:
    explicit Form2(Program &program, FormSpec declaration = Form2::declaration());
    static FormSpec declaration();

    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    virtual void Lblplikoperacja_Click();

protected:
    void Form_Load() override;
    void bindHandlers() override;
};

} // namespace fabro
