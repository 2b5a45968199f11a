#pragma once
// A small project for the section stages: one line "Strang_1" of n sections
// between manholes "S1", "S2", ..., pipe "SB" NW/DN 300 with a 20 mm wall
// from the catalogue, entered manhole depths 2.000 (start) and 2.200 (end).
#include "testing/Test_Ausgabe.h"
#include "calc/Berechnung.h"
#include "calc/Berechnung_Kontext.h"
#include "calc/Haltung_Stufen.h"
#include "common/Message.h"
#include "common/Str.h"
#include "project/Projekt.h"

#include <QString>
#include <QStringList>
#include <ostream>

struct Haltung_Projekt {
    Projekt projekt;
    Scripted_Messages messages;
    Berechnung_Kontext kontext;

    explicit Haltung_Projekt(int anzahl = 1)
    {
        kontext.messages = &messages;

        Material_Daten sb;
        sb.Material = QStringLiteral("SB");
        for (int dn : {150, 300, 500, 1000}) sb.Rohrtypen.push_back(Rohrtyp_Daten{dn, 20, 0, static_cast<float>(dn)});
        projekt.Katalog.Materialien.push_back(sb);

        Parameter_Daten& par = projekt.Parameter;
        par.Untere_Bettung = 1;
        par.Auflagerwinkel = 120;
        par.Böschungswinkel = 60;
        par.VOB = 0;

        Strang_Daten strang;
        strang.aktiv = 1;
        strang.Bezeichnung = QStringLiteral("Strang_1");
        strang.Current_Index = 1;
        strang.Anzahl_Haltung = static_cast<int16_t>(anzahl);
        for (int j = 1; j <= anzahl + 1; ++j) {
            Schacht_Daten s;
            s.Schacht_Beschreibung = QStringLiteral("S") + Str_Value(static_cast<int32_t>(j));
            s.Schachttiefe_ab = 2.0f;
            s.Schachttiefe_an = 2.2f;
            strang.Schächte.push_back(s);
        }
        for (int j = 1; j <= anzahl; ++j) {
            Haltung_Daten h;
            h.aktiv = -1;
            h.Material = QStringLiteral("SB");
            h.Nennweite = 300;
            h.DN = 300;
            h.Länge = 40;
            h.AD = 0.3f;
            h.SA = 0.3f;
            h.SA_Verfüllung = 0.3f;
            h.BW = 90;
            h.VD = 0.1f;
            strang.Haltungen.push_back(h);
        }
        projekt.Strang_Array.push_back(strang);
        projekt.Current_Strang = 1;
    }

    Haltung_Daten& h(int j = 1) { return projekt.Haltung(1, j); }
    Schacht_Daten& s(int k) { return projekt.Schacht(1, k); }

    // Reset and the cross-section stages of one section, as the driver runs them.
    bool Rechnen(int j = 1, bool show_message = false)
    {
        Haltung_Ergebnisse_Zurücksetzen(h(j));
        return Haltung_Berechnen(projekt, kontext, 1, j, show_message);
    }

    // A run of a single stage on the record as it stands.
    Haltung_Lauf Lauf(int j = 1, bool show_message = false)
    {
        Strang_Daten& st = projekt.Strang(1);
        return Haltung_Lauf{projekt, kontext, 1, j, st, h(j), s(j), s(j + 1), show_message};
    }

    QStringList Zeilen(int j = 1) const
    {
        return projekt.Haltung(1, j).Berechnungsprotokoll.Text().split(QStringLiteral("\r\n"));
    }
};

inline QString Striche(qsizetype n) { return QString(n, QChar(0x00AF)); }
