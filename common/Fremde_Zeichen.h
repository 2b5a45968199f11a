#pragma once
// Characters a file's code page cannot hold. A writer that would write one
// as "?" names each (up to a screenful) with its place and asks first;
// "Nein" is the default, so a run without a window writes nothing and
// names them on standard error.
#include <QString>
#include <QStringView>
#include <vector>

class Message_Service;

// A character the file's code page cannot hold, and where it stands, as
// the user finds it: "Strang 1 'Nord', Haltung 2 von 'S2' nach 'S3':
// Beschreibung", a file's section and key, a table's row and column.
struct Fremdes_Zeichen {
    QString Zeichen;
    QString Ort;
};

// How the character that begins at i of text is named to the user: itself
// and its code point, so that one that shows as nothing (a mark, a space of
// its own) is found too; einheiten: the units it takes (a pair of
// surrogates whole).
QString Zeichen_Genannt(QStringView text, qsizetype i, qsizetype* einheiten = nullptr);

// The question every writer of a file in a code page asks before it would
// write characters the code page lacks as "?": "<datei> '<pfad>' wird im
// Zeichensatz <zeichensatz> gespeichert, der ...", each character with its
// place (alle: how many there are in all, more than fremde names), then
// frage; "Nein" is the default. True: write all the same.
bool Fremde_Zeichen_Bestätigt(Message_Service& messages, const QString& datei, const QString& pfad,
                              const QString& zeichensatz, const std::vector<Fremdes_Zeichen>& fremde, qsizetype alle,
                              const QString& frage, const QString& titel);

// More places than a message box shows on one screen are counted only.
inline constexpr qsizetype Fremde_Zeichen_Gezeigt = 12;
