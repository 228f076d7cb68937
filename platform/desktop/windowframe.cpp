#include "desktop/windowframe.h"

#include "fabroconfig.h"

#include <QWindow>

#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <algorithm>
#include <chrono>
#include <vector>

#if FABRO_HAVE_XCB && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace fabro {

namespace {

#if FABRO_HAVE_XCB && QT_CONFIG(xcb)

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The 32-bit items of a property, or none when it is not set.
std::vector<uint32_t> cardinals(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type)
{
    xcb_get_property_reply_t *r
        = xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 4096), nullptr);
    std::vector<uint32_t> items;
    if (r && r->format == 32) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(r));
        items.assign(data, data + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return items;
}

// EWMH lets a client ask for the frame extents of a window not yet mapped:
// the window manager answers by setting _NET_FRAME_EXTENTS on it.
QMargins askWindowManager(xcb_connection_t *c, xcb_window_t window)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    if (!tree)
        return {};
    const xcb_window_t root = tree->root;
    std::free(tree);

    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    const std::vector<uint32_t> supported = cardinals(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    // A bare X server adds nothing; a window manager that cannot say is not
    // waited for.
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return {};

    xcb_client_message_event_t ask;
    std::memset(&ask, 0, sizeof ask);
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = window;
    ask.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&ask));
    xcb_flush(c);

    // The answer comes within a few round trips; Qt reads the connection's
    // events itself, so the property is looked at rather than waited for.
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(300);
    do {
        const std::vector<uint32_t> e = cardinals(c, window, extents, XCB_ATOM_CARDINAL);
        if (e.size() == 4) // left, right, top, bottom
            return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
        QThread::msleep(2);
    } while (steady_clock::now() < deadline);
    return {};
}

#endif

} // namespace

QMargins WindowFrame::expectedMargins(QWidget *window)
{
#if FABRO_HAVE_XCB && QT_CONFIG(xcb)
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {};
    // The native window is made now, unmapped, for the window manager to
    // look at its kind and decorations.
    const QMargins device = askWindowManager(x11->connection(), static_cast<xcb_window_t>(window->winId()));
    const qreal ratio = window->devicePixelRatioF();
    return QMargins(qRound(device.left() / ratio), qRound(device.top() / ratio), qRound(device.right() / ratio),
                    qRound(device.bottom() / ratio));
#else
    Q_UNUSED(window);
    return {};
#endif
}

bool WindowFrame::centreOnScreen(QWidget *window)
{
    const QMargins frame = expectedMargins(window);
    const QRect screen = window->screen()->availableGeometry();
    const QSize outer = window->size().grownBy(frame);
    const QPoint frameTopLeft(screen.x() + (screen.width() - outer.width()) / 2,
                              screen.y() + (screen.height() - outer.height()) / 2);
    // Once the native window exists a move places its client area, before
    // that the whole window.
    if (window->testAttribute(Qt::WA_WState_Created))
        window->move(frameTopLeft + QPoint(frame.left(), frame.top()));
    else
        window->move(frameTopLeft);
    return !frame.isNull();
}

void WindowFrame::centreWithShownFrame(QWidget *window)
{
    const QRect frame = window->frameGeometry();
    if (frame == window->geometry())
        return;
    const QRect screen = window->screen()->availableGeometry();
    const QPoint wanted(screen.x() + (screen.width() - frame.width()) / 2,
                        screen.y() + (screen.height() - frame.height()) / 2);
    if (frame.topLeft() != wanted)
        window->move(wanted);
}

} // namespace fabro
