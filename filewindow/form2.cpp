#include "form2.h"

#include "game.h"
#include "kernel/program.h"

namespace fabro {

using namespace Form2Names;

Form2::Form2(Program &program, FormSpec declaration)
    : Form(program, std::move(declaration))
{
}

FormSpec Form2::declaration()
{
    using K = ControlKind;
    const Colour teal = Colour::of(0, 128, 128);
    FormSpec f;
    f.name = game::FileWindow;
    f.caption = QStringLiteral("inne");
    f.clientWidth = 8175;
    f.clientHeight = 6195;
    f.placement = Placement::Desktop;
    f.background = Colour::system(Colour::Kind::InactiveBorder);
    f.escapeCloses = true;
    // clang-format off
    f.controls = {
        {.name = game::FileOperation, .kind = K::Label, .text = "Label1", .place = {360, 120, 4455, 615},
         .font = {13.5, true}, .align = Align::Centre, .tabIndex = 0, .key = Qt::CTRL | Qt::Key_Return},
        {.name = ProgressBar1, .kind = K::ProgressBar, .accessibleName = "Postęp", .place = {4800, 120, 2415, 495}, .tabIndex = 6,
         .visible = false, .minimum = 0, .maximum = 100},
        {.name = lbldysk, .kind = K::Label, .text = "DYSK", .place = {240, 960, 495, 255}, .tabIndex = 2},
        {.name = Drive1, .kind = K::DriveList, .accessibleName = "Dysk", .place = {960, 960, 2175, 315}, .background = teal, .tabIndex = 1},
        {.name = Dir1, .kind = K::DirList, .accessibleName = "Foldery", .place = {240, 1440, 2895, 2790}, .background = teal, .tabIndex = 3},
        {.name = File1, .kind = K::FileList, .accessibleName = "Pliki", .place = {3240, 1440, 4695, 2730}, .font = {9.75, true},
         .background = teal, .tabIndex = 4},
        {.name = Text1, .kind = K::TextBox, .text = "Text1", .accessibleName = "Nazwa pliku gry", .place = {240, 4320, 7695, 435}, .font = {13.5, true},
         .background = teal, .tabIndex = 5},
        {.name = Timer1, .kind = K::Timer, .interval = 0},
    };
    // clang-format on
    return f;
}

void Form2::bindHandlers()
{
    onChange(Drive1, &Form2::Drive1_Change);
    onChange(Dir1, &Form2::Dir1_Change);
    onClick(File1, &Form2::File1_Click);
    onClick(game::FileOperation, &Form2::Lblplikoperacja_Click);
    // A drive or folder that could not be read, told to the player.
    const auto warn = [this](const QString &message, const QString &details) {
        showMessage(message, QMessageBox::Warning, details);
    };
    DriveList &drives = driveList(Drive1);
    DirList &folders = dirList(Dir1);
    connect(&drives, &DriveList::problem, this, warn);
    connect(&folders, &DirList::problem, this, warn);
    connect(&fileList(File1), &FileList::problem, this, warn);
    // Both lists know the same drives, and the drive shown is the one that
    // holds the folder shown, wherever the player went.
    folders.setDriveSource([&drives] { return drives.source()(); });
    connect(&folders, &DirList::Change, &drives, [&drives, &folders] { drives.showDriveOf(folders.path()); });
    // A drive or folder whose disk kept the lists waiting, given up or
    // refused: the drive list goes back to the folder still shown.
    connect(&folders, &DirList::stayed, &drives, [&drives, &folders] { drives.showDriveOf(folders.path()); });
}

void Form2::Form_Load()
{
    textBox(Text1).setText("fabromojagra");
}

void Form2::Drive1_Change()
{
    DirList &dir = dirList(Dir1);
    // A drive that cannot be read leaves the folder list where it was; the
    // drive list goes back to that folder's drive.
    if (!dir.setPath(driveList(Drive1).drive()))
        driveList(Drive1).showDriveOf(dir.path());
}

void Form2::Dir1_Change()
{
    fileList(File1).setFileName(dirList(Dir1).path());
}

void Form2::File1_Click()
{
    textBox(Text1).setText(fileList(File1).fileName());
}

void Form2::Lblplikoperacja_Click()
{
    setVisible(false);
    progressBar(ProgressBar1).setVisible(true);
    timer(Timer1).setInterval(1);
    program().startupForm().setVisible(true);
}

} // namespace fabro
