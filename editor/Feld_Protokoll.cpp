/*
 * Turns a difference between a field's text at focus entry and at focus loss into calls on that
 * field's target, and gives other handlers' edits the same marking and recalculation in an order
 * they choose.
 */
#include "editor/Feld_Protokoll.h"

#include "common/Str.h"

void Ändern_Und_Berechnen(Feld_Protokoll_Ziel& ziel, Markieren wann, bool show_message, bool get_value,
                          const std::function<void()>& ändern)
{
    if (wann == Markieren::Zuerst) ziel.set_Save(true);
    if (ändern) ändern();
    // Follows the edit, so the results already include it.
    ziel.Neu_Berechnen(show_message, get_value);
    if (wann == Markieren::Zuletzt) ziel.set_Save(true);
}

void Feld_Protokoll::Text_Init(const QString& name, const QString& text)
{
    tags_.insert(name, text);
    edit_control_name_ = name;
}

bool Feld_Protokoll::Text_Change(const QString& name, const QString& text, bool Is_Text, bool must_Calc)
{
    // A focus move caused by filling the window is not the user's.
    if (füllen_ > 0) return false;
    const auto it = tags_.constFind(name);
    if (it == tags_.cend()) return false;
    if (Is_Text) {
        if (text == *it) return false;
    } else if (Str_Val(text) == Str_Val(*it)) {
        // Leading numbers decide here: 12 retyped as 012 commits nothing.
        return false;
    }
    Feld_Protokoll_Ziel& ziel = Ziel(name);
    ziel.set_Save(true);
    if (must_Calc)
        ziel.Neu_Berechnen(true, true);
    else
        ziel.Felder_Übernehmen();
    return true;
}
