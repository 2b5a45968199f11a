/*
 * Lists the desktop's windows over X11, brings one of them to the front or maximises it, and
 * adapts the program's own Qt main window for a pick. Each X11 call opens its own connection and
 * does nothing, or returns an empty list, when there is none. Changes go out partly as plain X
 * requests and partly as client messages to the window manager, and are flushed before the
 * connection goes.
 */
#include "links/widgets/GG_X11_Fenster.h"

#include "common/Str.h"
#include "common/widgets/Fenster.h"
#include "common/widgets/X_Verbindung.h"

#include <QWidget>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {
namespace hier {

// A client message to the window manager about window w.
void Nachricht(X_Verbindung& v, xcb_window_t w, xcb_atom_t typ, uint32_t a, uint32_t b, uint32_t d)
{
    // Zeroed, so that the data words not set below are sent as 0.
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = typ;
    e.data.data32[0] = a;
    e.data.data32[1] = b;
    e.data.data32[2] = d;
    // The message goes to the root window with the substructure masks because that is where a
    // window manager listens; sent to the window itself it would reach the wrong program.
    xcb_send_event(v.c, 0, v.root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
}

}  // namespace hier
}  // namespace

std::vector<GG_Fenster_Info> GG_X11_Fenster::Fenster()
{
    std::vector<GG_Fenster_Info> l;
    X_Verbindung v(display_);
    if (!v) return l;
    std::vector<uint32_t> fenster = v.Liste(v.root, v.Atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    if (fenster.empty()) {
        // No window manager: the root's children, bottom first as well.
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> r(
            xcb_query_tree_reply(v.c, xcb_query_tree(v.c, v.root), nullptr), &std::free);
        // The reply is null when the query fails; the list then stays empty.
        if (r) {
            const xcb_window_t* k = xcb_query_tree_children(r.get());
            fenster.assign(k, k + xcb_query_tree_children_length(r.get()));
        }
    }
    const xcb_atom_t net_name = v.Atom("_NET_WM_NAME"), utf8 = v.Atom("UTF8_STRING");
    const xcb_atom_t wm_state = v.Atom("WM_STATE"), net_state = v.Atom("_NET_WM_STATE");
    const xcb_atom_t hidden = v.Atom("_NET_WM_STATE_HIDDEN");
    // Both sources list the lowest window first, so walking backwards puts the top window first in
    // the result.
    for (auto it = fenster.rbegin(); it != fenster.rend(); ++it) {
        GG_Fenster_Info f;
        f.Id = *it;
        // WM_CLASS holds the instance, then the class, each ending with NUL.
        const QList<QByteArray> klasse = v.Eigenschaft(*it, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
        // For "xterm", NUL, "XTerm", NUL the split gives xterm, XTerm and an empty part, so index
        // 1 is the class. Without the property value(1) is empty rather than out of range.
        f.Klasse = Str_Upper(QString::fromLatin1(klasse.value(1)));
        const QByteArray titel = v.Eigenschaft(*it, net_name, utf8);
        f.Titel = titel.isEmpty() ? QString::fromLatin1(v.Eigenschaft(*it, XCB_ATOM_WM_NAME, XCB_ATOM_STRING))
                                  : QString::fromUtf8(titel);
        const std::vector<uint32_t> s = v.Liste(*it, wm_state, wm_state);
        f.Minimiert = !s.empty() && s[0] == 3;  // IconicState
        for (uint32_t a : v.Liste(*it, net_state, XCB_ATOM_ATOM))
            if (a == hidden) f.Minimiert = true;
        l.push_back(f);
    }
    return l;
}

void GG_X11_Fenster::Maximieren(uint32_t id)
{
    X_Verbindung v(display_);
    if (!v) return;
    // Mapping comes first, since it also brings back a window that was minimised.
    xcb_map_window(v.c, id);
    // The 1 asks to add the states; both directions go in one message so the window grows once.
    hier::Nachricht(v, id, v.Atom("_NET_WM_STATE"), 1, v.Atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                    v.Atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
    xcb_flush(v.c);
}

void GG_X11_Fenster::Nach_Vorne(uint32_t id)
{
    X_Verbindung v(display_);
    if (!v) return;
    const uint32_t oben = XCB_STACK_MODE_ABOVE;
    // Restacks directly, which also works without a window manager; the message after it asks a
    // running one to activate the window.
    xcb_configure_window(v.c, id, XCB_CONFIG_WINDOW_STACK_MODE, &oben);
    hier::Nachricht(v, id, v.Atom("_NET_ACTIVE_WINDOW"), 2, XCB_CURRENT_TIME, 0);
    xcb_flush(v.c);
}

GG_Hauptfenster::Zustand GG_Qt_Hauptfenster::Fenster_Zustand() const
{
    const Qt::WindowStates s = fenster_->window()->windowState();
    // Minimised is tested first because a window can carry both flags, and a maximised one that
    // was minimised counts as minimised.
    if (s & Qt::WindowMinimized) return Zustand::Minimiert;
    if (s & Qt::WindowMaximized) return Zustand::Maximiert;
    return Zustand::Normal;
}

void GG_Qt_Hauptfenster::Set_Fenster_Zustand(Zustand z)
{
    QWidget* w = fenster_->window();
    switch (z) {
    // Adds the flag to the present state, so a maximised window is remembered as such; the other
    // cases replace the state and thereby also end a minimised one.
    case Zustand::Minimiert: w->setWindowState(w->windowState() | Qt::WindowMinimized); break;
    case Zustand::Maximiert: w->setWindowState(Qt::WindowMaximized); break;
    case Zustand::Normal: w->setWindowState(Qt::WindowNoState); break;
    }
}

// X11 window ids fit in 32 bits, so the narrowing loses nothing there.
int32_t GG_Qt_Hauptfenster::Handle() const { return static_cast<int32_t>(fenster_->window()->winId()); }

void GG_Qt_Hauptfenster::Nach_Vorne()
{
    // Topmost is switched on and straight off again: the window comes up without staying above all
    // others.
    Set_Topmost(fenster_->window(), true);
    Set_Topmost(fenster_->window(), false);
}
