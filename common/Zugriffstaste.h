#pragma once
// Access keys of menu entries: the marked letter ("&" before it, shown
// underlined) that chooses an entry while its menu is open, and with Alt
// opens a menu of the menu bar. Each menu's table names the letter beside
// the caption, so the caption stays as the user reads it wherever else it
// is used; the mark is made only where a menu is built.
#include <QChar>
#include <QString>
#include <QStringList>

// The caption as a menu shows it: the first taste in it marked (the letter
// as written, upper or lower case), and an "&" of the caption itself doubled
// so that it shows as it is. Without taste in the caption nothing is marked.
QString Mit_Zugriffstaste(const QString& caption, QChar taste);
// The text as the user reads it: the mark gone, "&&" back to "&", and a
// key shown after a tab ("\tStrg+S") left out.
QString Ohne_Zugriffstaste(const QString& text);
// The marked letter in upper case, as a key chooses it; none without a mark.
QChar Zugriffstaste(const QString& text);
// The texts of one menu made by others (Qt's own menu of a text field), each
// given an access key where it has none: a letter no other entry of the menu
// has, the first letter of one of its words where one is free, else any
// letter. Separators (empty texts) and the key shown after a tab stay as
// they are.
QStringList Zugriffstasten_Ergänzen(const QStringList& texte);
// Shows the standard menu of a text field (a QLineEdit: its own menu, made
// by Qt) at the global point, each entry given an access key as above; the
// menu goes once it has closed.
template <typename Feld, typename Punkt>
void Feldmenü_Zeigen(Feld& feld, const Punkt& global)
{
    auto* menü = feld.createStandardContextMenu();
    if (!menü) return;
    const auto einträge = menü->actions();
    QStringList texte;
    for (const auto* e : einträge) texte << e->text();
    texte = Zugriffstasten_Ergänzen(texte);
    for (qsizetype i = 0; i < einträge.size(); ++i)
        if (einträge[i]->text() != texte[i]) einträge[i]->setText(texte[i]);
    menü->setAttribute(Qt::WA_DeleteOnClose);
    menü->popup(global);
}
