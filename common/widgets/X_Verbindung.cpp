/*
 * Wraps an xcb connection that is either opened here and closed by the destructor, or borrowed
 * from Qt and left open; eigen_ tells the two apart. Each request method blocks until the server
 * replies. None of them checks c, so the object must have tested true first.
 */
#include "common/widgets/X_Verbindung.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace hier {

xcb_window_t Wurzel(xcb_connection_t* c, int screen)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Screen 1 takes one step; past the last screen rem is 0 and the root 0, which makes the
    // object false.
    for (int i = 0; i < screen && it.rem; ++i) xcb_screen_next(&it);
    return it.rem ? it.data->root : 0;
}

}  // namespace hier
}  // namespace

X_Verbindung::X_Verbindung(const QByteArray& display)
{
    int screen = 0;
    c = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screen);
    if (xcb_connection_has_error(c)) {
        // xcb_connect returns an object even on failure, and that must be released too; the null c
        // then keeps the destructor from closing it again.
        xcb_disconnect(c);
        c = nullptr;
        return;
    }
    eigen_ = true;
    root = hier::Wurzel(c, screen);
}

X_Verbindung X_Verbindung::Von_Qt()
{
    X_Verbindung v;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->connection()) {
        v.c = x11->connection();
        v.root = hier::Wurzel(v.c, 0);
    }
    return v;
}

X_Verbindung::X_Verbindung(X_Verbindung&& andere) noexcept : c(andere.c), root(andere.root), eigen_(andere.eigen_)
{
    // The source gives up the connection, so only the new object closes it.
    andere.c = nullptr;
    andere.eigen_ = false;
}

X_Verbindung::~X_Verbindung()
{
    if (c && eigen_) xcb_disconnect(c);
}

xcb_atom_t X_Verbindung::Atom(const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray X_Verbindung::Eigenschaft(xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
{
    // The length counts 32-bit units: at most 16384 bytes come back, and a longer property is cut
    // there.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 4096), nullptr), &std::free);
    if (!r || r->type == XCB_ATOM_NONE) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                      xcb_get_property_value_length(r.get()));
}

std::vector<uint32_t> X_Verbindung::Liste(xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
{
    const QByteArray b = Eigenschaft(w, name, type);
    // Whole values only: 10 bytes give 2 entries.
    std::vector<uint32_t> l(static_cast<std::size_t>(b.size()) / 4);
    if (!l.empty()) std::memcpy(l.data(), b.constData(), l.size() * 4);
    return l;
}

void X_Verbindung::Glocke()
{
    xcb_bell(c, 0);
    // One round trip: the server has rung before the connection closes.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}
