#pragma once
// Small projects for the tests of the length-dependent step and the soil
// disposal: one line of n sections whose manholes carry the results the
// manhole calculation would have left, and helpers to read a protocol line
// by line.
#include "testing/Test_Ausgabe.h"
#include "calc/Berechnung_Kontext.h"
#include "common/Str.h"
#include "project/Projekt.h"

#include <QString>
#include <QStringList>
#include <ostream>

// Readable texts in test failures.

namespace volumen_test {

inline const QString Unterstrich(int n) { return QString(n, QChar(0x00AF)); }

// A project with one line of n sections between manholes named "S1" ...
// "S<n+1>", each manhole with the given excavation length.
inline Projekt Strang_Projekt(int n, float al = 2.0f)
{
    Projekt projekt;
    projekt.Strang_Array.resize(1);
    Strang_Daten& strang = projekt.Strang(1);
    strang.Anzahl_Haltung = static_cast<int16_t>(n);
    strang.Haltungen.resize(static_cast<std::size_t>(n));
    strang.Schächte.resize(static_cast<std::size_t>(n + 1));
    for (int j = 1; j <= n + 1; ++j) {
        Schacht_Daten& s = strang.Schächte(static_cast<std::size_t>(j));
        s.Schacht_Beschreibung = QStringLiteral("S%1").arg(j);
        s.AL = al;
        s.V_Check = 1;
    }
    return projekt;
}

// Second section of a line of two: its start manhole "S 2" lies between two
// sections and counts half, its end manhole "S3" ends the line and counts
// whole. Areas as the cross-section left them (A_Aushub_Gesamt and A_R with
// more than three decimals).
inline Projekt Beispiel_Projekt()
{
    Projekt projekt = Strang_Projekt(2);
    projekt.Deponie.Berechnung = 1;
    Strang_Daten& strang = projekt.Strang(1);

    Schacht_Daten& s2 = strang.Schächte(2);
    s2.Schacht_Beschreibung = QStringLiteral("S 2");
    s2.AL = 2.4f;
    s2.Aushub_Gesamt = 10.5f;
    s2.Verfüllung_Gesamt = 6.25f;
    s2.V_Sauber = 0.3f;
    s2.V_Frost = 1.1f;
    s2.V_OA = 0.84f;
    s2.V_OV = 0.63f;
    s2.A_VB = 12.3f;
    s2.A_Abf = 5.77f;
    s2.Länge = 1.5f;
    s2.Schachttiefe_ist = 2.5f;
    s2.Schachttiefe_min = 2.8f;
    s2.V_Check = 0;  // between two sections the switch does not matter

    Schacht_Daten& s3 = strang.Schächte(3);
    s3.AL = 2.0f;
    s3.Aushub_Gesamt = 8.0f;
    s3.Verfüllung_Gesamt = 5.0f;
    s3.V_Sauber = 0.2f;
    s3.V_Frost = 0.8f;
    s3.V_OA = 0.7f;
    s3.V_OV = 0.5f;
    s3.A_VB = 10.0f;
    s3.A_Abf = 4.0f;
    s3.Länge = 1.2f;
    s3.Schachttiefe_ist = 2.0f;
    s3.Schachttiefe_min = 2.0f;  // equal: no warning
    s3.V_Check = 1;

    Haltung_Daten& h = strang.Haltungen(2);
    h.Berechnungsprotokoll = QStringLiteral("Querschnitt\r\n");
    h.Länge = 25.0f;
    h.A_Aushub_Gesamt = 3.4567f;
    h.A_uB = 0.12f;
    h.A_oB = 0.18f;
    h.A_SV = 0.6f;
    h.A_R = 0.0707f;
    h.A_AD = 0.45f;
    h.A_HV = 1.5f;
    h.A_HV_Verfüllung = 1.234f;
    h.A_OA = 0.42f;
    h.A_OV = 0.4f;
    h.A_BV = 0.3f;
    h.A_Aus_BV = 0.33f;
    h.AT = 2.4f;
    h.ab = 1.2f;
    h.B_SA_OK = 1.5f;
    h.Verbau = 1;
    h.BV = 0.25f;
    return projekt;
}

// The protocol split at CR LF; the text after the last CR LF (empty for a
// complete protocol) is the last element.
inline QStringList Zeilen(const QString& protokoll) { return protokoll.split(QStringLiteral("\r\n")); }

// The lines the step appended to a protocol that held `vorher` before.
inline QStringList Neue_Zeilen(const QString& protokoll, const QString& vorher)
{
    QStringList z = Zeilen(protokoll.mid(vorher.size()));
    if (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
    return z;
}

}  // namespace volumen_test
