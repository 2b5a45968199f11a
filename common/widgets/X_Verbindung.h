#pragma once
// A connection to an X server and the requests the window routines make over
// it: atoms, the properties of a window, the bell. Where no X server answers
// it is false and asks nothing.
#include <QByteArray>
#include <cstdint>
#include <vector>
#include <xcb/xcb.h>

class X_Verbindung {
public:
    // A connection of its own to display (empty: $DISPLAY), closed with it.
    explicit X_Verbindung(const QByteArray& display);
    // Qt's connection, where Qt runs on X11 (left open).
    static X_Verbindung Von_Qt();
    ~X_Verbindung();
    X_Verbindung(X_Verbindung&& andere) noexcept;
    X_Verbindung(const X_Verbindung&) = delete;
    X_Verbindung& operator=(const X_Verbindung&) = delete;
    X_Verbindung& operator=(X_Verbindung&&) = delete;

    explicit operator bool() const { return c && root; }

    xcb_atom_t Atom(const char* name);
    // A window's property of the type; empty where it has none.
    QByteArray Eigenschaft(xcb_window_t w, xcb_atom_t name, xcb_atom_t type);
    // A property of 32-bit values (numbers, windows, atoms).
    std::vector<uint32_t> Liste(xcb_window_t w, xcb_atom_t name, xcb_atom_t type);
    // Rings the server's bell; returns once the server has rung it.
    void Glocke();

    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;

private:
    X_Verbindung() = default;
    bool eigen_ = false;
};
