#include "common/Eingabe_Aufschub.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>

#include <algorithm>

Eingabe_Aufschub::Eingabe_Aufschub(QObject* parent) : QObject(parent) {}

Eingabe_Aufschub::~Eingabe_Aufschub()
{
    if (tiefe_ > 0 && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool Eingabe_Aufschub::Ist_Benutzereingabe(const QEvent& e)
{
    switch (e.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::NativeGesture:
    case QEvent::InputMethod: return true;
    // A window closed by the user (not one the program closes itself).
    case QEvent::Close: return e.spontaneous();
    default: return false;
    }
}

void Eingabe_Aufschub::Halten()
{
    if (tiefe_++ == 0 && QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

void Eingabe_Aufschub::Loslassen()
{
    if (tiefe_ == 0 || --tiefe_ > 0) return;
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    // What the user did meanwhile arrives now, in its order, as queued
    // events; a window that has gone meanwhile gets nothing.
    std::vector<Eingabe> eingaben;
    eingaben.swap(gehalten_);
    for (Eingabe& e : eingaben)
        if (e.ziel) QCoreApplication::postEvent(e.ziel.data(), e.ereignis.release());
}

bool Eingabe_Aufschub::Modal(const QObject* ziel)
{
    for (const QObject* o = ziel; o; o = o->parent()) {
        // A modal window opened by the work itself (a widget's "modal", a
        // window's "modality"), read by name: the core knows no widgets.
        if (o->isWidgetType() && o->property("modal").toBool()) return true;
        if (o->isWindowType() && o->property("modality").toInt() != 0) return true;
    }
    return false;
}

bool Eingabe_Aufschub::eventFilter(QObject* ziel, QEvent* e)
{
    if (tiefe_ == 0 || !Ist_Benutzereingabe(*e) || Modal(ziel)) return false;
    // Held as a copy: the original belongs to whoever sent it.
    gehalten_.push_back({QPointer<QObject>(ziel), std::unique_ptr<QEvent>(e->clone())});
    return true;
}
