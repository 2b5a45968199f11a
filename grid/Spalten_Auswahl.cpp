/*
 * Changes the ticks and the answer of the column dialog in plain fields, which the dialog's caller
 * reads once it is closed.
 */
#include "grid/Spalten_Auswahl.h"

#include <algorithm>

void Spalten_Auswahl::Sort()
{
    // Stable, so texts that differ only in case keep the order in which they were added.
    std::stable_sort(Zeilen.begin(), Zeilen.end(),
                     [](const Zeile& a, const Zeile& b) { return a.Text.compare(b.Text, Qt::CaseInsensitive) < 0; });
}

void Spalten_Auswahl::Select_All()
{
    for (Zeile& z : Zeilen) z.Ein = true;
}

void Spalten_Auswahl::ReSelect_All()
{
    for (Zeile& z : Zeilen) z.Ein = false;
}

void Spalten_Auswahl::Toggle(std::size_t zeile)
{
    // An index past the end is ignored.
    if (zeile < Zeilen.size()) Zeilen[zeile].Ein = !Zeilen[zeile].Ein;
}

void Spalten_Auswahl::Sel_All_Click()
{
    Sel_All_State = Sel_All_State == 0 ? 1 : 0;
    if (Sel_All_State == 1)
        ReSelect_All();
    else
        Select_All();
}

bool Spalten_Auswahl::Key(int key, const QString& text)
{
    if (text == QStringLiteral("+")) {
        // The keys set the switch too, so a click after "+" goes from 0 to 1 and unticks the rows.
        Sel_All_State = 0;
        Select_All();
        return true;
    }
    if (text == QStringLiteral("-")) {
        Sel_All_State = 1;
        ReSelect_All();
        return true;
    }
    if (key == Qt::Key_F3) {
        Speichern();
        return true;
    }
    if (key == Qt::Key_F2) {
        Abbrechen();
        return true;
    }
    return false;
}

void Spalten_Auswahl::Speichern()
{
    Dialog_Value = Auswahl_Wort;
    Versteckt = true;
}

void Spalten_Auswahl::Abbrechen()
{
    Dialog_Value.clear();
    Versteckt = true;
}
