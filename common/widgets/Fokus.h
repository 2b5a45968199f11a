#pragma once
// Keyboard navigation between input fields: Enter in a field moves on to the
// next text, spin, list or plain text field in tab order, wrapping round;
// giving a field the focus safely, or only while the user is not typing
// elsewhere, or a little later unless the user chose meanwhile; the keys of
// a control that is disabled under them; the focus as windows open and
// close, and the context menu by the keys.
//
// A control placed on a form takes its tab position, tab stop and visibility
// from its site. A plain widget of the window (a plain text box) takes its
// tab position from its "TabIndex" property; without one it is not in the
// tab order.
#include "common/Fensterbild.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class Ole_Timer;
class Timer_Factory;

// How navigation sees one control of a window.
Fokus_Eintrag Focus_Entry(const QWidget* control);
// The control's tab position, or -1 (disabled, hidden, no tab stop, none).
int32_t Get_Tab_Index(const QWidget* control);
// The control of window that holds the focus (or held it last), or null.
QWidget* Active_Control(QWidget* window);
// Moves the focus from the active control of window (null: the active
// window) to the next input field. True when the focus was given.
bool Next_Focus(QWidget* window = nullptr);
// Focuses the control when it is enabled and visible (true); otherwise moves
// on with Next_Focus in its window and answers false.
bool Set_Focus_Safe(QWidget* control);
// Focuses the control unless, with check, the user is typing in another field.
void Focus_Unless_Editing(QWidget* control, bool check);
// Qt hands the keys of a control that is disabled or hidden while it has
// them to the next widget of the window's focus chain, whatever that one
// does (">|" disabling itself at the last section handed them to the
// "löschen" below it, where a Space deletes): it asks the control and its
// parents for it (QWidget::focusNextPrevChild). A form that knows better
// takes the hand-off there: this names the control of form that is handing
// the keys on now, and is null for Tab's and Shift+Tab's moves.
QWidget* Fokus_Abgabe(const QWidget* form);
// Escape anywhere in window presses its button that cancels or closes it:
// press runs what that button's click runs. The focus stays where it is, so
// a field being typed in is left as it is, not committed. The window's own
// popups (an opened list) take their Escape first.
void Escape_Drückt(QWidget* window, std::function<void()> press);

// ---- The focus as windows open and close ----
// One watch per program keeps, for each of its windows, the control that had
// the focus last: Qt forgets it when the window is disabled (a command that
// runs disables its window, and a print dialog its protocol window) or when
// a command moves the focus to the window itself so that the field being
// typed in commits. With the watch
// - a window or message that opens without a control in focus gives it to
//   its first control in tab order;
// - once it closes, the window that was active when it opened is activated
//   again, and that window's control has the focus again;
// - a window enabled or activated again without a control in focus gives it
//   back to its control (the next in tab order when that one has gone,
//   hidden or disabled);
// - a control the program focuses in a window the desktop has not activated
//   yet (the start's field, when the activation comes after the focus timer)
//   is that window's control all the same.
// The window services, Show_Dialog and the message box set the watch up;
// setting it up again changes nothing.
// - the Menu key and Shift+F10 open the context menu of the control that
//   has the keys, as a right click on it does: it gets a context-menu event
//   at the place the keys stand in it (a list's current cell, a text's
//   cursor, else its middle), which its menu opens at (Menü_Ort). Qt sends
//   one for the Menu key on some platforms only, and none for Shift+F10;
//   the platform's own is dropped, so a menu opens once on every platform.
void Fokus_Wache_Einrichten();
// Gives window's focus back to the control of it that had it last, unless a
// control of it has the focus; nothing while window is hidden or disabled.
void Fokus_Zurückgeben(QWidget* window);

// Where a context menu opens: at the place of the control whose menu the
// keys asked for, while that request runs; else at the mouse.
QPoint Menü_Ort();

// ---- The focus given a little later ----
// A control of a page that is being chosen shows only once the change has
// ended, so it gets the focus from a timer (250 ms): Setzen switches the
// timer off, remembers the control and switches it on again; its tick
// switches it off and gives the focus (geben, Set_Focus_Safe unless told
// otherwise). What the user does meanwhile wins: once a mouse button or a
// key was pressed in the window of fenster after Setzen, the tick leaves
// the focus where the user put it, so a field clicked or typed into keeps
// the keys. The window's input is looked at only while the timer runs.
class Aufgeschobener_Fokus final : public QObject {
public:
    Aufgeschobener_Fokus(QWidget& fenster, Timer_Factory& timers,
                         std::function<void(QWidget*)> geben = &Set_Focus_Safe);
    ~Aufgeschobener_Fokus() override;

    void Setzen(QWidget* control);
    // The timer off; nothing is given.
    void Aus();
    // The timer runs: the focus meant is yet to be given.
    bool Wartet() const;
    QWidget* Control() const { return control_; }
    Ole_Timer& Timer() { return *timer_; }

    // Runs after every tick that ends the wait, whether it gave the focus or not.
    std::function<void()> Nach_Tick;
    // While it answers true a tick waits for the next (the timer stays on).
    std::function<bool()> Halten;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Tick();
    void Beobachten(bool an);

    QWidget& fenster_;
    std::unique_ptr<Ole_Timer> timer_;
    std::function<void(QWidget*)> geben_;
    QPointer<QWidget> control_;
    bool gewählt_ = false;  // the user pressed a button or key in the window since Setzen
    bool beobachtet_ = false;
};
