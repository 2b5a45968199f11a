#pragma once
// Long work without user input inside it. While the work runs, windows may
// repaint and progress displays may tick (Wait_Events, Pump_Events and
// message boxes let paint, timer and posted work run), but no click, key,
// wheel turn or close request reaches a window: such input is held back and
// delivered, in its order, once the work has ended. A modal window the work
// opens (a message box, a file dialog) gets its input, so that an answer
// can arrive.
//
// One object per application, owned by the session of the open project
// (Projekt_Sitzung holds it while it works) and installed as the
// application's event filter only while it is held.
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QEvent;

class Eingabe_Aufschub : public QObject {
public:
    explicit Eingabe_Aufschub(QObject* parent = nullptr);
    ~Eingabe_Aufschub() override;

    // Nested: the input held back is delivered when the outermost hold ends.
    void Halten();
    void Loslassen();
    bool Gehalten() const { return tiefe_ > 0; }

    // Inputs held back now (tests).
    std::size_t Zurückgehalten() const { return gehalten_.size(); }

    // True for the events that come from the user: mouse, keys, wheel,
    // touch, tablet, context menus, shortcuts, and a close request that the
    // window system sends.
    static bool Ist_Benutzereingabe(const QEvent& e);

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override;

private:
    static bool Modal(const QObject* ziel);

    struct Eingabe {
        QPointer<QObject> ziel;
        std::unique_ptr<QEvent> ereignis;
    };
    int tiefe_ = 0;
    std::vector<Eingabe> gehalten_;
};

// Holds the input back for the length of a scope.
class Eingabe_Zurückhalten {
public:
    explicit Eingabe_Zurückhalten(Eingabe_Aufschub& a) : a_(a) { a_.Halten(); }
    ~Eingabe_Zurückhalten() { a_.Loslassen(); }
    Eingabe_Zurückhalten(const Eingabe_Zurückhalten&) = delete;
    Eingabe_Zurückhalten& operator=(const Eingabe_Zurückhalten&) = delete;

private:
    Eingabe_Aufschub& a_;
};
