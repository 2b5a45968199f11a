#pragma once
// A hand-built project for the section page: one line of three sections
// (four manholes) with plain, valid values, and a second line of one
// section, held by a document, whose records the tests set up in place;
// the page model beside it.
#include "testing/Dokument_Zugang.h"
#include "common/Str.h"
#include "editor/Haltungsseite_Modell.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"

#include <gtest/gtest.h>

class Seite_Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Projekt_Leeren(projekt);
        projekt.Strang_Array.resize(2);
        Strang_Dimensionieren(projekt.Strang(1), 3);
        Strang_Dimensionieren(projekt.Strang(2), 1);
        for (int32_t n = 1; n <= 2; ++n) {
            Strang_Daten& s = projekt.Strang(n);
            s.aktiv = -1;
            s.Bezeichnung = QStringLiteral("Strang %1").arg(n);
            s.Current_Index = 1;
            for (int32_t i = 1; i <= s.Anzahl_Haltung; ++i) {
                Haltung_Daten& h = s.Haltungen(static_cast<std::size_t>(i));
                h.aktiv = -1;
                h.Material = QStringLiteral("STZ");
                h.Nennweite = 300;
                h.DN = 300;
                h.DN_Exist = -1;
                h.WD = 35;
                h.OD = 370;
                h.Länge = 30;
                h.mind_Länge = 1;
                h.SA = 0.3f;
                h.SA_Verfüllung = 0.3f;
                h.max_SA = 0.8f;
                h.AD = 0.3f;
                h.BW = 90;
                h.VD = 0.1f;
                h.uB = 0.15f;
                h.m_Schachttiefe = 2.5f;
                h.AT = 2.6f;
                h.ab = 1.1f;
                h.V_Aushub_Gesamt = 80;
            }
            for (int32_t i = 1; i <= s.Anzahl_Haltung + 1; ++i) {
                Schacht_Daten& m = s.Schächte(static_cast<std::size_t>(i));
                m.Schacht_Beschreibung = QStringLiteral("%1%2").arg(40 * n).arg(QChar(u'A' + (i - 1)));
                m.Deckelhöhe = 100;
                m.Geländehöhe = 100;
                m.Straßenaufbau = 0.3f;
                m.Sohlhöhe_an = 97.5f;
                m.Sohlhöhe_ab = 97.5f;
                m.Schachttiefe_an = 2.5f;
                m.Schachttiefe_ab = 2.5f;
                m.Schachttiefe_min = 1.5f;
                m.V_Check = -1;
                m.AR = 0.5f;
                m.Add_B = 0.5f;
                m.BW = 90;
                m.VD = 0.1f;
                m.max_Schachttiefe = 2.5f;
                m.max_DN = 300;
                m.WD = 0.12f;
                m.Breite = 1;
                m.Länge = 1;
                m.AT = 2.6f;
                m.AB = 3;
                m.AL = 3;
                m.Aushub_Gesamt = 10;
                m.V_OA = 2;
            }
        }
        projekt.Current_Strang = 1;
    }

    // The records as the tests set them up in place. Once an edit of the
    // document ran, a write goes through Bearbeiten (testing/Dokument_Zugang.h),
    // as Zeige's does: one through these is a late write to the next edit.
    Strang_Daten& L1() { return projekt.Strang(1); }
    Haltung_Daten& H(int32_t i) { return projekt.Haltung(1, i); }
    Schacht_Daten& M(int32_t i) { return projekt.Schacht(1, i); }
    void Zeige(int32_t i)
    {
        Bearbeiten(dokument)->Strang(1).Current_Index = i;
        Set_Values(projekt, seite);
    }

    Projekt_Dokument dokument{QStringLiteral("TEST")};
    Projekt& projekt = Bearbeiten(dokument);
    Haltungsseite_Modell seite;
};
