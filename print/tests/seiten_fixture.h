#pragma once
// A print job on a temporary folder, laid out for a reference device of
// 254 dots per inch, so that one millimetre is exactly 10 device units and
// positions in the page files read as tenths of millimetres.
#include "testing/Test_Ausgabe.h"
#include "common/Message.h"
#include "print/Seiten_Datei.h"
#include "print/Seiten_Komposition.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace seiten_test {

class Seiten : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Referenz_Gerät gerät{QStringLiteral("Test"), 254};
    Scripted_Messages messages;
    Druck_Auftrag a;
    Druck_Ergebnis e;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A4 portrait inside 10 mm margins: 190 x 277 mm.
        a.Druckbereich_Links = 10;
        a.Druckbereich_Oben = 10;
        a.Druckbereich_Rechts = 200;
        a.Druckbereich_Unten = 287;
        a.EMF_Reference_DC = &gerät;
        a.Print_Ini = dir.filePath(QStringLiteral("Print.ini"));
        a.Path_Temp = dir.path();
        a.Prozess_Id = 4711;
        a.messages = &messages;
        a.heute = QDate(2026, 3, 9);
        a.Printer_Font = a.Printer_Seite_Font = QStringLiteral("Liberation Sans");
    }

    QString Datei(int seite) const { return Seiten_Datei_Name(dir.path(), 4711, seite); }

    QStringList Befehle(int seite) const
    {
        QByteArray d;
        if (!Seiten_Datei_Lesen(Datei(seite), d)) return {};
        return Seite_Als_Text(d);
    }

    int Seiten_Dateien() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("4711_Seite*") + QString::fromUtf16(Seiten_Endung)}).size();
    }

    // The y of the first text command with this text; -1 when none.
    int Text_Y(const QStringList& befehle, const QString& text) const
    {
        for (const QString& b : befehle)
            if (b.startsWith(u"Text ") && b.section(u' ', 3) == text) return b.section(u' ', 2, 2).toInt();
        return -1;
    }
    int Text_X(const QStringList& befehle, const QString& text) const
    {
        for (const QString& b : befehle)
            if (b.startsWith(u"Text ") && b.section(u' ', 3) == text) return b.section(u' ', 1, 1).toInt();
        return -100000;
    }

    // Page n as a picture of 4 pixels per millimetre (for a reviewer: also
    // written to $KORVAT_SEITEN_PNG when set).
    QImage Bild(int seite, const QString& name = QString()) const
    {
        QByteArray d;
        if (!Seiten_Datei_Lesen(Datei(seite), d)) return {};
        const float pw = a.Druckbereich_Rechts - a.Druckbereich_Links, ph = a.Druckbereich_Unten - a.Druckbereich_Oben;
        QImage img(int(pw * 4) + 40, int(ph * 4) + 40, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        Seite_Abspielen(d, p, QRectF(20, 20, pw * 4, ph * 4));
        p.end();
        const QString ziel = qEnvironmentVariable("KORVAT_SEITEN_PNG");
        if (!ziel.isEmpty() && !name.isEmpty()) img.save(QDir(ziel).filePath(name + QStringLiteral(".png")));
        return img;
    }
};

}  // namespace seiten_test
