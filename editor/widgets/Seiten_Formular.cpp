/*
 * Follows the keyboard focus through the numbered fields of a page and turns it into leave and
 * enter calls on the derived page. Focus events pass the event filter first and leave their reason
 * there; Qt then emits focusChanged, and that reason decides whether the move commits a field.
 * Fields must be registered before tracking starts, because the widgets inside them are numbered
 * only then.
 */
#include "editor/widgets/Seiten_Formular.h"

#include "common/widgets/Fokus.h"
#include "controls/entry/widgets/Text_Control.h"
#include "controls/entry/list/UVO_2013_List.h"

#include <QApplication>
#include <QFocusEvent>

Seiten_Formular::Seiten_Formular(const QString& name, Control_Environment env, QWidget* parent)
    : Ole_Form(name, env, parent)
{}

// Destroying the child widgets can still move the focus, and the handler would then call virtuals
// whose page part is already gone.
Seiten_Formular::~Seiten_Formular() { disconnect(qApp, nullptr, this, nullptr); }

int Seiten_Formular::Feld_Nummer(const QWidget* w) const
{
    for (const QObject* o = w; o && o != this; o = o->parent()) {
        const auto it = felder_.constFind(o);
        if (it != felder_.cend()) return *it;
    }
    return Kein_Feld;
}

bool Seiten_Formular::Nächstes_Feld() { return ::Next_Focus(this); }

void Seiten_Formular::Eingabe_Festhalten()
{
    const int f = Feld_Nummer(QApplication::focusWidget());
    if (f == Kein_Feld || !Ist_Eingabe(f)) return;
    Verlassen(f, f);
    Betreten(f);
}

void Seiten_Formular::Fokus_Verfolgen()
{
    // Runs over the separate list because the loop inserts into felder_, which would invalidate
    // iterators over it.
    for (QObject* control : controls_) {
        const int feld = felder_.value(control);
        control->installEventFilter(this);
        for (QWidget* w : control->findChildren<QWidget*>()) {
            w->installEventFilter(this);
            felder_.insert(w, feld);
        }
    }
    connect(qApp, &QApplication::focusChanged, this, &Seiten_Formular::Fokus_Gewechselt);
}

void Seiten_Formular::Enter_Verbinden(QObject* c, int feld)
{
    if (auto* t = qobject_cast<Text_Control*>(c))
        connect(t, &Text_Control::ReturnPress, this, [this, feld] { Enter(feld, false); });
    else if (auto* l = qobject_cast<UVO_2013_List_*>(c))
        connect(l, &UVO_2013_List_::ReturnPress, this, [this, feld] { Enter(feld, true); });
}

bool Seiten_Formular::Eingabe_Im_Fokus(int feld) const
{
    return feld != Kein_Feld && Ist_Eingabe(feld) && Feld_Nummer(QApplication::focusWidget()) == feld;
}

bool Seiten_Formular::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        letzter_grund_ = static_cast<QFocusEvent*>(event)->reason();
    return Ole_Form::eventFilter(watched, event);
}

bool Seiten_Formular::Fokus_Abgeben(int) { return Nächstes_Feld(); }

bool Seiten_Formular::focusNextPrevChild(bool next)
{
    if (QWidget* abgebend = Fokus_Abgabe(this); abgebend && Fokus_Abgeben(Feld_Nummer(abgebend))) return true;
    return Ole_Form::focusNextPrevChild(next);
}

void Seiten_Formular::Fokus_Gewechselt(QWidget* alt, QWidget* neu)
{
    const int a = alt ? Feld_Nummer(alt) : Kein_Feld;
    const int n = neu ? Feld_Nummer(neu) : Kein_Feld;
    // Equal numbers mean a move between widgets inside one field, or between two places outside
    // the fields.
    if (a == n) return;
    if (letzter_grund_ == Qt::ActiveWindowFocusReason || letzter_grund_ == Qt::PopupFocusReason) {
        // Field 3 left by a window switch stays in offen_; when the focus returns to 3, its kept
        // text is not overwritten, so the edit still counts as a change.
        if (n != offen_ && Eingabe_Im_Fokus(n)) Betreten(n);
        return;
    }
    if (a != Kein_Feld && Ist_Eingabe(a)) Verlassen(a, n);
    // Checked against the actual focus, since committing a may have moved it past n.
    if (Eingabe_Im_Fokus(n)) Betreten(n);
}

// Noted before the handler runs: leaving may move the focus on, and the
// field that takes it is entered inside.
void Seiten_Formular::Verlassen(int feld, int neu)
{
    offen_ = Kein_Feld;
    Feld_Verlassen(feld, neu);
}

void Seiten_Formular::Betreten(int feld)
{
    offen_ = feld;
    Feld_Betreten(feld);
}
