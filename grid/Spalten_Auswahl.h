#pragma once
// The column dialog " Spalten ein-/ausblenden" without its window: the list of
// offered columns with their ticks, the switch button "alle demarkieren" /
// "alle markieren", the keys the dialog answers to and its answer. The window
// (sev_Visible_Spalten) shows it; tests drive it directly.
#include <QString>
#include <cstdint>
#include <vector>

class Spalten_Auswahl {
public:
    struct Zeile {
        QString Text;
        int32_t Spalte = 0;  // the grid column the row stands for (the row's tag)
        bool Ein = false;
    };

    static inline const QString Titel = QStringLiteral(" Spalten ein-/ausblenden");
    static inline const QString Auswahl_Wort = QStringLiteral("Auswahl");

    std::vector<Zeile> Zeilen;
    // The switch button Sel_All: 0 (Switch1) shows "alle demarkieren", 1 (Switch2) "alle markieren".
    int32_t Sel_All_State = 0;
    QString Dialog_Value;  // "Auswahl" when saved, empty otherwise
    bool Versteckt = false;

    QString Sel_All_Caption() const
    {
        return Sel_All_State == 0 ? QStringLiteral("alle demarkieren") : QStringLiteral("alle markieren");
    }
    void Add(const QString& text, int32_t spalte, bool ein) { Zeilen.push_back({text.trimmed(), spalte, ein}); }
    // Sorted by text, ascending, as the list shows them.
    void Sort();
    void Select_All();
    void ReSelect_All();
    void Toggle(std::size_t zeile);
    // Sel_All clicked: the switch flips, then the rows follow its new state.
    void Sel_All_Click();
    // "+" ticks all, "-" unticks all; F3 saves, F2 cancels. True when the key was used.
    bool Key(int key, const QString& text);
    void Speichern();  // Auswahl / F3
    void Abbrechen();  // Cancel / F2 / close box
};
