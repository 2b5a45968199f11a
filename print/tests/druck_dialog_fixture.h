#pragma once
// A print job of the total protocol on a temporary folder, with the printer
// "KORVAT PDF" alone and its definitions in the folder's DDUVO subfolder:
// what the dialog's model and its window are tested on.
#include "common/Message.h"
#include "common/tests/watched_messages.h"
#include "print/Druck_Dialog_Modell.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class Druck_Dialog_Fixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Druck_Zustand z;
    Beschriebene_Drucker drucker{{KORVAT_PDF_Drucker()}};
    Watched_Messages messages;
    std::unique_ptr<Druck_Dialog_Modell> m;
    QString protokoll;

    static QString Zeilen(int n, const QString& text = QStringLiteral("Zeile"))
    {
        QString t;
        for (int i = 1; i <= n; ++i) t += text + QString::number(i) + QStringLiteral("\r\n");
        return t;
    }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        z.Druck_Art = Druck_Arten::Gesamt_Berechnungsprotokoll;
        z.DD_Datei = dir.filePath(QStringLiteral("DDUVO/Protokoll.DDUVO"));
        z.DD_Orientierung = 2;
        protokoll = Zeilen(20);
    }
    // A new model over the job, its preview hook counting in plots; over
    // the printers of dienst where one is given.
    void Modell_Machen(int* plots = nullptr, Drucker_Dienst* dienst = nullptr)
    {
        m = std::make_unique<Druck_Dialog_Modell>(z, dienst ? *dienst : drucker, messages,
                                                  dir.filePath(QStringLiteral("Standard")));
        m->Auftrag = [this] {
            Druck_Auftrag a;
            a.Print_Ini = dir.filePath(QStringLiteral("Print.ini"));
            a.Path_Temp = dir.path();
            a.Prozess_Id = 4711;
            a.Protokoll_Text = protokoll;
            a.Printer_Font = a.Printer_Seite_Font = QStringLiteral("Liberation Sans");
            a.heute = QDate(2026, 3, 9);
            return a;
        };
        if (plots) m->Show_Sim_Plot = [plots] { ++*plots; };
    }
};
