#pragma once
// Access keys of menu entries: the marked letter ("&" before it, shown
// underlined) that chooses an entry while its menu is open, and with Alt
// opens a menu of the menu bar. Each menu's table names the letter beside
// the caption, so the caption stays as the user reads it wherever else it
// is used; the mark is made only where a menu is built.
#include <QChar>
#include <QString>

// The caption as a menu shows it: the first taste in it marked (the letter
// as written, upper or lower case), and an "&" of the caption itself doubled
// so that it shows as it is. Without taste in the caption nothing is marked.
QString Mit_Zugriffstaste(const QString& caption, QChar taste);
// The text as the user reads it: the mark gone, "&&" back to "&", and a
// key shown after a tab ("\tStrg+S") left out.
QString Ohne_Zugriffstaste(const QString& text);
// The marked letter in upper case, as a key chooses it; none without a mark.
QChar Zugriffstaste(const QString& text);
