/*
 * Carries a manhole's dimensions from its record into the dialog's texts and, after a save, back
 * through an edit of the document. Get_Abmessungen validates line and index, fills the model with
 * Laden, and lets the window show it. Dialog_Result decides whether anything is stored; two
 * snapshots, one on either side of the dialog, decide whether a recalculation follows.
 */
#include "editor/Abmessungen.h"

#include "common/Str.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite_Aenderungen.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"

const QString Abmessungen_Modell::Breite_Tip =
    QStringLiteral("[m] - innere Breite des Schachts ohne Wandstärke orthogonal zur Haltung");
const QString Abmessungen_Modell::Länge_Tip =
    QStringLiteral("[m] - innere Länge des Schachts ohne Wandstärke in Haltungsrichtung");
const QString Abmessungen_Modell::Höhe_Tip = QStringLiteral("[m] - Bauwerkshöhe inkl. Boden- und Deckenplatte");
const QString Abmessungen_Modell::WD_Tip = QStringLiteral("[m]");
const QString Abmessungen_Modell::zT_Tip = QStringLiteral("[m] - entspricht Dicke Bodenplatte zuzüglich Gerinnedicke");

QString Abmessungen_Modell::Feld_Text(double wert, bool begrenzt)
{
    // WD and zT come with begrenzt off and keep values outside the range; for the other three,
    // -0.2 becomes 0 and 1200 becomes 1000.
    if (begrenzt) {
        if (wert < 0) wert = 0;
        if (wert > 1000) wert = 1000;
    }
    return Str_Format_Dec(wert, 3);
}

void Abmessungen_Modell::Laden(const Schacht_Daten& m)
{
    Rechteck = m.Rechteck;
    Breite = Feld_Text(Str_Val(Str_Value(m.Breite)), true);
    Länge = Feld_Text(Str_Val(Str_Value(m.Länge)), true);
    Höhe = Feld_Text(Str_Val(Str_Value(m.Höhe)), true);
    WD = Feld_Text(Str_Val(Str_Value(m.WD)), false);
    zT = Feld_Text(Str_Val(Str_Value(m.zT)), false);
    Höhe_ToolTip =
        QStringLiteral("[m] - Bauwerkshöhe (Höhe Schachtunterteil incl. Boden- und Deckenplatte) - min. Höhe=") +
        Str_Format_Dec(m.min_Höhe, 3) + QStringLiteral(" m");
    Höhe_Tag = Str_Value(m.min_Höhe);
    Höhe_Farbe = m.Höhe >= m.min_Höhe ? Normal_Color : Error_Color;
    // Comes last, since it reads the switch, the height, its minimum and the tooltip set above.
    Set_Values();
}

QString Abmessungen_Modell::Schnappschuss() const { return Str_Value(Rechteck) + Breite + Länge + Höhe + WD + zT; }

void Abmessungen_Modell::Set_Values()
{
    // Equal to the minimum is enough.
    Höhe_Farbe = Str_Val(Höhe_Tag) > Str_Val(Höhe) ? Error_Color : Normal_Color;
    // Called directly because Laden sets the switch without a click.
    Rechteck_Click();
    Label_Tips = {Breite_Tip, Länge_Tip, Höhe_ToolTip, WD_Tip, zT_Tip};
}

void Abmessungen_Modell::Speichern(Schacht_Daten& m) const
{
    m.Rechteck = Rechteck;
    // The shown text counts, not the value once loaded: a record of 1200 was held to 1000 on
    // loading and is stored as 1000.
    m.Breite = static_cast<float>(Str_Val(Breite));
    m.Länge = static_cast<float>(Str_Val(Länge));
    m.Höhe = static_cast<float>(Str_Val(Höhe));
    m.WD = static_cast<float>(Str_Val(WD));
    m.zT = static_cast<float>(Str_Val(zT));
}

void Get_Abmessungen(Projekt_Dokument& dokument, int32_t index, int32_t x, int32_t y, Abmessungen_Anzeige& anzeige,
                     Feld_Protokoll_Ziel& ziel)
{
    const Projekt& projekt = dokument.Daten();
    if (projekt.Current_Strang < 1 || projekt.Current_Strang > projekt.Strang_Anzahl()) return;
    const Schacht_Platz ort{projekt.Current_Strang, index};
    const Strang_Daten& s = projekt.Strang(ort.Strang);
    if (index < 1 || index > static_cast<int32_t>(s.Schächte.size())) return;
    Abmessungen_Modell modell;
    {
        // Runs before Laden so that the dialog opens with the adjusted length; a cancel does not
        // take this edit back.
        dokument.Ändern(Schacht_Vorgabe(ort, Schacht_Vorgabe_Art::Runde_Länge));
        modell.Laden(s.Schächte(static_cast<std::size_t>(index)));
    }
    const QString vorher = modell.Schnappschuss();
    anzeige.Abmessungen_Zeigen(modell, x, y);
    if (modell.Dialog_Result.isEmpty()) return;
    const QString nachher = modell.Schnappschuss();
    // The dialog is modal, but the records may have been replaced while it
    // was shown: the manhole is looked up again.
    if (projekt.Current_Strang < 1 || projekt.Current_Strang > projekt.Strang_Anzahl()) return;
    const Strang_Daten& t = projekt.Strang(projekt.Current_Strang);
    // Only the upper bound is tested again; index itself has not changed since it was found to be
    // at least 1.
    if (index > static_cast<int32_t>(t.Schächte.size())) return;
    dokument.Ändern(Abmessungen_Speichern({projekt.Current_Strang, index}, modell));
    // Compared after the store, so an unchanged save skips just the recalculation and the modified
    // mark.
    if (vorher == nachher) return;
    Ändern_Und_Berechnen(ziel, Markieren::Zuletzt, false, true);
}
