#pragma once
// What a control takes from the world around it besides its container:
// the screen scale, the system colours, timers, the mouse position on the
// screen and the message service. A host hands one environment to all the
// controls it places; tests hand in manual timers and a cursor they move, so
// hover tracking and repeats run headless and to the millisecond.
#include "hosting/Ole_Timer.h"
#include "hosting/Ole_Types.h"
#include "hosting/Screen_Scale.h"

#include <QPoint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Message_Service;
class QWidget;

class Cursor_Source {
public:
    virtual ~Cursor_Source() = default;
    // The mouse pointer's position in screen coordinates.
    virtual QPoint Screen_Pos() const = 0;
};

struct Control_Environment {
    Screen_Scale Scale;
    System_Colors Colors = System_Colors::Standard();
    std::shared_ptr<Timer_Factory> Timers;
    std::shared_ptr<Cursor_Source> Cursor;
    // Only the entry controls show messages; null where no one may.
    Message_Service* Messages = nullptr;

    // Real timers, the real mouse pointer and the classic colours, which
    // the program keeps on every desktop (Klassische_Farben_Nehmen).
    static Control_Environment Desktop();
};

// Whether the desktop the application runs on sets colours: a palette
// (through a platform theme, a style or the application) or a dark
// appearance, which Qt's own palette then takes. Once the application has
// taken the classic palette (Klassische_Farben_Nehmen), what the desktop had
// set then.
bool Desktop_Setzt_Farben();

// Every window the program draws keeps the classic light scheme its pages
// were drawn in, whatever the desktop's theme (light, dark, a palette of its
// own): the application takes the classic palette, so that Qt's own widgets
// (message boxes, menus, drop-down lists, the fields and option buttons of
// the dialogs, a tree's selection) draw in the colours of the controls
// beside them, the rings and frames of its controls and its focus frames
// darkened over the desktop's style until they stand out from the classic
// faces (3 : 1), a dark style of fixed colours replaced by its light twin.
// Only GTK's file dialogs keep the desktop's look. Once, before any window.
void Klassische_Farben_Nehmen();

// The name of the style the program draws in (its key in the style
// factory): the desktop's, or its light twin (Klassische_Farben_Nehmen).
QString Desktop_Stil_Name();

// The classic scheme as a whole palette: every role a system colour stands
// for in the classic colour, the others from a light palette of its faces.
QPalette Klassische_Farben();

// The classic scheme's palette, for Qt's own widgets on surfaces of plain
// colours, where a host hands its controls colours other than the classic
// ones; none where they are the classic ones.
std::optional<QPalette> Klassische_Palette(const System_Colors& colors);

// Qt's own widgets on a surface of colour back (labels, toolbars, the menu
// bar, lists) draw in the colours that go with it (Farben_Zu): on a plain
// colour where the host's colours are not the classic ones, the classic
// scheme's palette, so that their text stays readable on the surface
// whatever the host's colours; otherwise the application's palette.
void Palette_Zum_Hintergrund(QWidget& widget, OLE_COLOR back, const System_Colors& colors);

// The widgets below fläche that a style sheet styles (the grids, toolbars
// and the menu bar), and those below them, take the palette of the widget
// they stand on, keeping the roles the sheet sets: Qt gives them the
// application's palette instead, whose text may be the desktop's light one
// on the surface's fixed light colour. Once per surface (again does
// nothing); it holds for the widgets it gets later too.
void Palette_Durchreichen(QWidget& fläche);

// Timers over QTimer.
class Qt_Timer_Factory : public Timer_Factory {
public:
    std::unique_ptr<Ole_Timer> Create_Timer() override;
};

class Qt_Cursor_Source : public Cursor_Source {
public:
    QPoint Screen_Pos() const override;
};

// Timers that run only when told: Advance(ms) moves the clock on and fires,
// in time order, every tick that falls due on the way.
class Manual_Timers : public Timer_Factory {
public:
    Manual_Timers();
    ~Manual_Timers() override;
    std::unique_ptr<Ole_Timer> Create_Timer() override;
    void Advance(int milliseconds);
    int64_t Now() const;
    // Timers alive and enabled right now.
    int Running() const;

    struct Clock;

private:
    std::shared_ptr<Clock> clock_;
};

class Fixed_Cursor : public Cursor_Source {
public:
    QPoint Screen_Pos() const override { return Pos; }
    QPoint Pos{-10000, -10000};
};
