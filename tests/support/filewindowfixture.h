#pragma once

// PROJECTFABRO2 started afresh for each test of the file window, and the
// file window's controls as those tests reach them. A test class derives
// from it, calls startGame() in init() once its folders are in place and
// endGame() in cleanup().
#include "kernel/form.h"
#include "kernel/program.h"

#include <QObject>

#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;

namespace fabro {
class DirList;
class DriveList;
class FileList;
class Timer;
} // namespace fabro

namespace fabro::test {

class FileWindowFixture : public QObject {
protected:
    // The program built and started; false if its main window never came
    // on screen. On the system's disks, answered at once (see
    // AtOnceFileSystem), unless the test has put a stand-in in place.
    [[nodiscard]] bool startGame();
    // The program ended and its windows deleted.
    void endGame();

    QLabel *operationLabel() const;
    QLineEdit *nameBox() const;
    QProgressBar *bar() const;
    Timer *timer() const;
    DriveList *drives() const;
    DirList *folders() const;
    FileList *files() const;

    std::unique_ptr<Program> m_program;
    Form *m_main = nullptr;
    Form *m_files = nullptr;

private:
    bool m_ownFileSystem = false;
};

} // namespace fabro::test
