#pragma once
// A page of the main window as a form of its own: its controls are its
// fields, numbered by the page. Enter and the page's navigation walk the
// page's own tab order, never the window's, which knows none of its fields.
// The focus moving from field to field commits the field left (after the
// control has applied its own decimals and bounds) and keeps the text of
// the field entered. Focus moves of window activation and popups leave no
// field: the field being edited is still being edited. A field they bring
// the focus to that is not the one being edited is entered then: the
// window shown with the focus in it, or a field a command left to commit it
// and whose window gave the focus back once it closed (its text is what
// the command took, so leaving it later is no change).
//
// The page says what its fields are and what leaving, entering and Enter
// do; this base follows the focus and the keys for it.
#include "hosting/Ole_Form.h"

#include <QHash>
#include <vector>

class Seiten_Formular : public Ole_Form {
public:
    static constexpr int Kein_Feld = -1;

    ~Seiten_Formular() override;

    // The field the widget w belongs to (a control or a widget inside one);
    // Kein_Feld for any other.
    int Feld_Nummer(const QWidget* w) const;
    // The next enabled field of the page's tab order gets the focus; false
    // when the page has none.
    bool Nächstes_Feld();
    // Commits the field being edited, if it changed, and keeps its new
    // text: for a command that acts on the records while a field still has
    // the focus.
    void Eingabe_Festhalten();

protected:
    Seiten_Formular(const QString& name, Control_Environment env, QWidget* parent = nullptr);

    // The control c (and, once Fokus_Verfolgen runs, every widget inside
    // it) is field feld.
    void Feld_Anmelden(QObject* c, int feld)
    {
        felder_.insert(c, feld);
        controls_.push_back(c);
    }
    // A place given in the pages' pixels, in the form's twips (15 to a pixel).
    static Site_Host::Placement Platz(const QString& name, int x, int y, int breite, int höhe, int16_t tab = -1)
    {
        Site_Host::Placement p;
        p.Name = name;
        p.Left = x * 15.0;
        p.Top = y * 15.0;
        p.Width = breite * 15.0;
        p.Height = höhe * 15.0;
        p.TabIndex = tab;
        return p;
    }
    // Once every control is placed and connected: the widgets inside the
    // fields tell their focus reason first, and the focus changes are
    // followed after the controls' own handlers, which have applied their
    // decimals and bounds by then. Enter in the text field or list c runs
    // Enter(feld).
    void Fokus_Verfolgen();
    void Enter_Verbinden(QObject* c, int feld);

    // A field the user types in (text or list), which commits and keeps.
    virtual bool Ist_Eingabe(int feld) const = 0;
    // The focus left feld for neu (Kein_Feld: out of the page): commit it.
    virtual void Feld_Verlassen(int feld, int neu) = 0;
    // The focus is in feld: keep its text for the comparison at its end.
    virtual void Feld_Betreten(int feld) = 0;
    // Enter in a field (liste: a drop-down list).
    virtual void Enter(int feld, bool liste) = 0;
    // True when the focus is in the input field feld now.
    bool Eingabe_Im_Fokus(int feld) const;
    // feld (Kein_Feld: a widget of the page that is no field) had the keys
    // and was disabled or hidden: the page gives them on, by default to the
    // next input field (Nächstes_Feld), never to a button that would act on
    // the next Space. False: none took them.
    virtual bool Fokus_Abgeben(int feld);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Fokus_Gewechselt(QWidget* alt, QWidget* neu);
    void Verlassen(int feld, int neu);
    void Betreten(int feld);

    QHash<const QObject*, int> felder_;
    // The controls as they were registered, which Fokus_Verfolgen watches.
    std::vector<QObject*> controls_;
    Qt::FocusReason letzter_grund_ = Qt::OtherFocusReason;
    // The field being edited: entered, and not left since.
    int offen_ = Kein_Feld;
};
