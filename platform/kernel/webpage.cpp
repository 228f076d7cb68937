/*
 * Readies a WebAssembly program's fonts and current folder, and describes its visible widgets to
 * the page's JavaScript. A call to fabroWidgets goes through widgetsJson to widgetsOnScreen, which
 * walks the application's widgets and relies on placeOnPage and entries for positions and items.
 * Nothing is kept between calls, so each answer is a fresh snapshot. prepareWebPage needs the
 * QApplication to exist already, since it uses the font database.
 */
#include "kernel/webpage.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>

namespace fabro {

void prepareWebPage()
{
    const QDir fonts(QStringLiteral("/fonts"));
    // entryList gives bare file names, hence filePath below. With /fonts missing or empty the list
    // is empty and no face is added.
    for (const QString &name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
    // The page starts a program in the file system's root; the player's
    // own folder is where the file window opens.
    const QString home = QDir::homePath();
    // Made first, because setCurrent fails on a folder that does not exist.
    QDir().mkpath(home);
    QDir::setCurrent(home);
}

namespace {

// Only the corner is mapped; the size is kept. A local corner of (5, 3) in a widget at (100, 50)
// gives x 105, y 53.
QJsonObject placeOnPage(QWidget *w, const QRect &local)
{
    const QPoint at = w->mapToGlobal(local.topLeft());
    return {{QStringLiteral("x"), at.x()}, {QStringLiteral("y"), at.y()},
            {QStringLiteral("width"), local.width()}, {QStringLiteral("height"), local.height()}};
}

// The entries of a menu or a list, each with its text and place.
QJsonArray entries(QWidget *w)
{
    QJsonArray items;
    auto add = [&items, w](const QString &text, const QRect &r) {
        QJsonObject item = placeOnPage(w, r);
        item.insert(QStringLiteral("text"), text);
        items.append(item);
    };
    if (auto *bar = qobject_cast<QMenuBar *>(w)) {
        for (QAction *a : bar->actions())
            add(a->text(), bar->actionGeometry(a));
    } else if (auto *menu = qobject_cast<QMenu *>(w)) {
        for (QAction *a : menu->actions())
            add(a->text(), menu->actionGeometry(a));
    } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
        QAbstractItemModel *model = view->model();
        for (int row = 0; model && row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex i = model->index(row, 0, view->rootIndex());
            // visualRect counts from the viewport, which may sit inside a frame; adding its
            // position makes the rectangle relative to the view, as placeOnPage expects.
            const QRect r = view->visualRect(i).translated(view->viewport()->pos());
            if (r.isValid())
                add(i.data().toString(), r);
        }
    }
    return items;
}

} // namespace

QString widgetsOnScreen()
{
    QJsonArray widgets;
    for (QWidget *w : QApplication::allWidgets()) {
        // Menus and menu bars count even without an object name; any other widget needs one to be
        // listed.
        const bool listed = qobject_cast<QMenuBar *>(w) || qobject_cast<QMenu *>(w);
        if (!w->isVisible() || (w->objectName().isEmpty() && !listed))
            continue;
        QJsonObject o = placeOnPage(w, w->rect());
        o.insert(QStringLiteral("name"), w->objectName());
        o.insert(QStringLiteral("class"), QString::fromLatin1(w->metaObject()->className()));
        o.insert(QStringLiteral("window"), w->window()->windowTitle());
        // rect() leaves out the title bar and borders, so a window's outer rectangle is given
        // separately.
        if (w->isWindow()) {
            const QRect frame = w->frameGeometry();
            o.insert(QStringLiteral("frame"), QJsonObject{{QStringLiteral("x"), frame.x()},
                                                          {QStringLiteral("y"), frame.y()},
                                                          {QStringLiteral("width"), frame.width()},
                                                          {QStringLiteral("height"), frame.height()}});
        }
        if (const QJsonArray items = entries(w); !items.isEmpty())
            o.insert(QStringLiteral("items"), items);
        if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w)) {
            o.insert(QStringLiteral("text"), a->text(QAccessible::Name));
            o.insert(QStringLiteral("value"), a->text(QAccessible::Value));
        }
        widgets.append(o);
    }
    return QString::fromUtf8(QJsonDocument(widgets).toJson(QJsonDocument::Compact));
}

// A page that defines no fabroEnded is left alone: the typeof test skips the call instead of
// throwing.
void tellPageEnded(int code)
{
    // clang-format off
    EM_ASM({
        if (typeof globalThis.fabroEnded === "function")
            globalThis.fabroEnded($0);
    }, code);
    // clang-format on
}

} // namespace fabro

namespace {
// toStdString encodes as UTF-8, which embind expects when it makes a JavaScript string.
std::string widgetsJson()
{
    return fabro::widgetsOnScreen().toStdString();
}
} // namespace

EMSCRIPTEN_BINDINGS(fabro_page)
{
    emscripten::function("fabroWidgets", &widgetsJson);
}
