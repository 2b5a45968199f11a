#pragma once
// The desktop's top-level windows for the GEOgraf pick, over X11: the
// window manager's stacking list (the top window first), each window's
// class (WM_CLASS, in capitals) and title (_NET_WM_NAME, else WM_NAME), and
// whether it is minimised. Without an X server it finds no window, so a pick
// says that no GEOgraf job is open.
#include "links/GG_Link.h"

class GG_X11_Fenster : public GG_Fenster {
public:
    // display: the X display to ask (empty: $DISPLAY).
    explicit GG_X11_Fenster(QByteArray display = {}) : display_(std::move(display)) {}
    std::vector<GG_Fenster_Info> Fenster() override;
    void Maximieren(uint32_t id) override;
    void Nach_Vorne(uint32_t id) override;

private:
    QByteArray display_;
};

class QWidget;

// The program's main window during a pick.
class GG_Qt_Hauptfenster : public GG_Hauptfenster {
public:
    explicit GG_Qt_Hauptfenster(QWidget* fenster) : fenster_(fenster) {}
    Zustand Fenster_Zustand() const override;
    void Set_Fenster_Zustand(Zustand z) override;
    int32_t Handle() const override;
    void Nach_Vorne() override;

private:
    QWidget* fenster_;
};
