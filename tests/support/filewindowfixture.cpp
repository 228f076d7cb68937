/*
 * Builds and starts the program for a test and takes it down again, choosing the file system
 * before any window exists. The accessors look their control up in the file window at each call,
 * so they work only between startGame and endGame.
 */
#include "filewindowfixture.h"

#include "atoncefilesystem.h"

#include "controls/dirlist.h"
#include "controls/drivelist.h"
#include "controls/filelist.h"
#include "controls/timer.h"
#include "form2.h"
#include "game.h"
#include "player.h"
#include "projectfabro2.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

#include <typeinfo>

namespace fabro::test {

bool FileWindowFixture::startGame()
{
    // A test that brought no stand-in of its own plays on the system's disks,
    // answered at once.
    const std::shared_ptr<FileSystem> current = currentFileSystem();
    m_ownFileSystem = typeid(*current) == typeid(FileSystem);
    if (m_ownFileSystem)
        setFileSystem(std::make_shared<AtOnceFileSystem>());
    m_program = std::make_unique<Program>(game::words());
    buildPROJECTFABRO2(*m_program);
    m_program->start();
    m_main = m_program->form(game::MainWindow);
    m_files = m_program->form(game::FileWindow);
    return QTest::qWaitForWindowExposed(m_main->window());
}

void FileWindowFixture::endGame()
{
    m_main = m_files = nullptr;
    m_program.reset();
    // Objects given to deleteLater would otherwise live until an event loop runs, perhaps into the
    // next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (std::exchange(m_ownFileSystem, false))
        setFileSystem(nullptr);
}

QLabel *FileWindowFixture::operationLabel() const { return widget<QLabel>(*m_files, Form2Names::Lblplikoperacja); }
QLineEdit *FileWindowFixture::nameBox() const { return widget<QLineEdit>(*m_files, Form2Names::Text1); }
QProgressBar *FileWindowFixture::bar() const { return widget<QProgressBar>(*m_files, Form2Names::ProgressBar1); }
Timer *FileWindowFixture::timer() const { return m_files->window()->findChild<Timer *>(Form2Names::Timer1); }
DriveList *FileWindowFixture::drives() const { return widget<DriveList>(*m_files, Form2Names::Drive1); }
DirList *FileWindowFixture::folders() const { return widget<DirList>(*m_files, Form2Names::Dir1); }
FileList *FileWindowFixture::files() const { return widget<FileList>(*m_files, Form2Names::File1); }

} // namespace fabro::test
