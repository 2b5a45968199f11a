#pragma once
// Position numbers (OZ), the project's OZ mask and the DA11 checks of sheet
// and position numbers.
#include "project/Projekt_Aenderung.h"

#include <QString>
#include <array>
#include <cstdint>

class Message_Service;

// The OZ mask read by counting characters: the digit d ("1" to "4") as often
// as level d has digits, "P" as often as the position has digits.
struct OZ_Maske {
    std::array<int, 4> Breite{};  // width of levels 1..4
    int Ebenen = 0;               // highest level that occurs, 0 when none
    int Position = 0;             // width of the position
    bool Fremd = false;           // holds a character other than "1" to "4", "P" and an uncounted "p"
    // A mask that a project file can hold but the parameter page never
    // commits: no position digit, a level without digits below a level
    // with digits, or a foreign character (an earlier version took a
    // tender's edition "90" into the mask, and the DA11 header would name
    // it). Under it stored position numbers are left as they are.
    bool Unbrauchbar() const;
};

OZ_Maske OZ_Maske_Lesen(const QString& maske);

// A number written with four zeros in front, of which the last w characters
// are kept (2 of width 2: "02"; 3 of width 6: "00003"); a number with more
// digits than w is written whole (1234 of width 3: "1234"), never cut to
// another. A width of 0 gives "".
QString OZ_Teil(int64_t wert, int breite);

inline const QString OZ_Fehler_Null = QStringLiteral("In der 'Ordnungszahl' sind noch 0-Werte zugewiesen");
inline const QString OZ_Fehler_Maske = QStringLiteral("Die 'Ordnungszahl' passt nicht zur 'Maske der Ordnungszahl'");
inline const QString OZ_Fehler_Zu_Breit = QStringLiteral("Die 'Ordnungszahl' hat mehr Stellen als die Maske zulässt");
inline const QString OZ_Fehler_Zu_Tief = QStringLiteral("Die 'Ordnungszahl' hat mehr Ebenen als die Maske zulässt");
inline const QString Blatt_Fehler_Keine =
    QStringLiteral("Der Haltung ist noch keine gültige 'Blattnummer' zugewiesen worden");
inline const QString Blatt_Fehler_Doppelt =
    QStringLiteral("Die zugewiese 'Blattnummer' der Haltung ist nicht eindeutig");

// One position number brought into the mask's form; fehler gets "" or the
// error text. Under an unusable mask the text is returned unchanged with
// OZ_Fehler_Maske (an empty text stays empty without error). A number one of
// whose levels or whose position has more digits than the mask gives it is
// returned unchanged with OZ_Fehler_Zu_Breit: cut to the mask's width it
// would name another position (01.01.1010 under "1122PPP" would become
// 01.01.010), and its quantity would be billed there. Leading zeros are no
// digits of a value (001.01.0010 becomes 01.01.010). For the same reason a
// number with more levels than the mask is returned unchanged with
// OZ_Fehler_Zu_Tief: 1.2.3.4 under "1122PPP" would become 01.02.004. Levels
// beyond the mask's that are zeros only are dropped, as a deeper mask added
// them: a mask changed and changed back gives every number back.
QString OZ_Normalisieren(const QString& text, const OZ_Maske& maske, QString& fehler);

struct DA11_Prüfung_Ergebnis {
    bool Geändert = false;           // at least one position number was rewritten
    bool Maske_Unbrauchbar = false;  // and at least one position number was left as it stood
};

// The sheet-number and position-number checks over every section of every
// line, active or not: position numbers normalised in place, every error text
// written anew. Linear in the number of sections.
DA11_Prüfung_Ergebnis Sub_Prüfe_DA11(Projekt& projekt);

// The same checks as an edit (the quantity page after its position numbers
// were written back): reaches every section; marks the project modified
// when a position number was rewritten.
class DA11_Prüfung final : public Projekt_Änderung {
public:
    Änderungs_Meldung Meldung() const override
    {
        return ergebnis_.Geändert ? Änderungs_Meldung::Markiert : Änderungs_Meldung::Still;
    }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override { ergebnis_ = Sub_Prüfe_DA11(projekt); }
    const DA11_Prüfung_Ergebnis& Ergebnis() const { return ergebnis_; }

private:
    DA11_Prüfung_Ergebnis ergebnis_;
};

// The one message about an unusable mask.
void Maske_Unbrauchbar_Melden(Message_Service& messages, const QString& maske);
