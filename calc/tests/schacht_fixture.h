#pragma once
// A small project for the manhole tests: one line "Strang_1" with n sections
// and its n+1 manholes, set up like a typical project fresh from the
// defaults. The tests change what their case needs.
#include "calc/Berechnung_Kontext.h"
#include "calc/Schacht_Berechnung.h"
#include "calc/Schacht_Stufen.h"
#include "common/Str.h"
#include "project/Projekt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

class Schacht_Lauf : public ::testing::Test {
protected:
    Projekt projekt;
    Berechnung_Kontext kontext;

    // Sections DN 400 with 40 mm wall, surface 0.3 m (excavation) and 0.5 m
    // (backfill). Manholes "S1".."S<n+1>": counted, dimensions from the DN
    // table, shored with VD 0.15, working space 0.5, frost layer 0.2, no
    // blinding layer, 3.0 m deep at both sides.
    void Strang_Anlegen(int n)
    {
        projekt.Strang_Array.clear();
        projekt.Strang_Array.resize(1);
        Strang_Daten& st = projekt.Strang(1);
        st.Bezeichnung = QStringLiteral("Strang_1");
        st.aktiv = -1;
        st.Anzahl_Haltung = static_cast<int16_t>(n);
        st.Haltungen.resize(static_cast<std::size_t>(n));
        st.Schächte.resize(static_cast<std::size_t>(n + 1));
        for (Haltung_Daten& h : st.Haltungen) {
            h.DN = 400;
            h.WD = 40;
            h.SA = 0.3f;
            h.SA_Verfüllung = 0.5f;
        }
        int j = 0;
        for (Schacht_Daten& s : st.Schächte) {
            s.Schacht_Beschreibung = QStringLiteral("S%1").arg(++j);
            s.V_Check = -1;
            s.Abmessungen_Check = 0;
            s.Verbau = -1;
            s.VD = 0.15f;
            s.AR = 0.5f;
            s.Frost = 0.2f;
            s.Sauber = 0;
            s.Add_B = 0;
            s.BW = 90;
            s.Schachttiefe_an = 3.0f;
            s.Schachttiefe_ab = 3.0f;
        }
        projekt.Parameter.S_Böschungswinkel = 60;
        projekt.Parameter.VOB = 0;
    }

    Schacht_Daten& S(int j) { return projekt.Schacht(1, j); }
    Haltung_Daten& H(int j) { return projekt.Haltung(1, j); }
    Schacht_Ort Ort(int j) { return Schacht_Ort{projekt.Strang(1), j, projekt.Strang(1).Anzahl_Haltung}; }

    void Rechnen() { Sub_Berechnung_Schächte(projekt, kontext); }
};

// The number text a protocol shows for a value, 3 decimals unless told.
inline std::string Z(float wert, int16_t dezimalen = 3) { return Str_Format_Dec(wert, dezimalen).toStdString(); }

// The lines of a protocol. Every line must end with CR LF; a missing last
// line end or a lone CR or LF shows up as a line "<kein CR LF>".
inline std::vector<std::string> Zeilen(const QString& protokoll)
{
    std::vector<std::string> zeilen;
    qsizetype start = 0;
    while (start < protokoll.size()) {
        const qsizetype ende = protokoll.indexOf(QStringLiteral("\r\n"), start);
        if (ende < 0) {
            zeilen.push_back("<kein CR LF>" + protokoll.mid(start).toStdString());
            break;
        }
        const QString zeile = protokoll.mid(start, ende - start);
        if (zeile.contains(u'\r') || zeile.contains(u'\n'))
            zeilen.push_back("<kein CR LF>" + zeile.toStdString());
        else
            zeilen.push_back(zeile.toStdString());
        start = ende + 2;
    }
    return zeilen;
}

inline bool Hat_Zeile(const std::vector<std::string>& zeilen, const std::string& zeile)
{
    return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
}
inline bool Hat_Zeile(const QString& protokoll, const std::string& zeile)
{
    return Hat_Zeile(Zeilen(protokoll), zeile);
}

inline bool Enthält(const QString& protokoll, const char* text) { return protokoll.contains(QString::fromUtf8(text)); }
