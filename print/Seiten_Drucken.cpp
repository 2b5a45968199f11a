#include "print/Seiten_Drucken.h"

#include "common/Dateidialog.h"
#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Str.h"
#include "platform/Speicher.h"
#include "print/Druck_Zustand.h"
#include "print/IEMF.h"
#include "print/Seiten_Datei.h"
#include "print/Seiten_Komposition.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cmath>

namespace {

const QString Titel_Drucken = QStringLiteral("Drucken");

void Warten(const Druck_Umfeld& u, int16_t n)
{
    if (u.Wait_Events) u.Wait_Events(n);
}

void Melden(const Druck_Umfeld& u, int32_t stil, const QString& text, const QString& titel)
{
    if (u.messages) Show_Message(*u.messages, stil, text, titel);
}

// The file printing into a file writes to; empty when the user cancelled.
QString Druckdatei_Wählen(Druck_Umfeld& u)
{
    if (!u.dlg || !u.anzeige) return {};
    Datei_Dialog& dlg = *u.dlg;
    QString vorschlag;
    if (!u.Massen_Datei.isEmpty()) {
        vorschlag = Change_Extension(Get_File_Name(u.Massen_Datei), QStringLiteral("PRN"));
    } else if (dlg.InitDir.isEmpty()) {
        if (!u.Path_Projekte.isEmpty() && Dir_Exists(u.Path_Projekte)) {
            dlg.InitDir = u.Path_Projekte;
        } else if (u.ini) {
            const QString pfad = u.ini->Read(QStringLiteral("Open"), QStringLiteral("Path"), u.Path_DIN_EN_1610_Ini,
                                             QString(), Ini_Cache::Programm);
            if (!pfad.isEmpty() && Dir_Exists(pfad)) dlg.InitDir = pfad;
        }
    }
    return File_Save_Dialog(dlg, *u.anzeige, QStringLiteral("Druckausgabe in Datei"),
                            QStringLiteral("Druck-Datei (*.PRN)|*.PRN|Druck-Archiv (*.PRA)|*.PRA|Alle Dateien (*.*)|*.*"),
                            Dialog_Flag::Overwrite_Prompt, vorschlag);
}

// The PDF printer's own question for its file, proposing the document name.
QString PDF_Datei_Wählen(Druck_Umfeld& u, const QString& dokument)
{
    if (!u.dlg || !u.anzeige) return {};
    return File_Save_Dialog(*u.dlg, *u.anzeige, QStringLiteral("Druckausgabe als PDF speichern"),
                            QStringLiteral("PDF-Datei (*.PDF)|*.PDF|Alle Dateien (*.*)|*.*"),
                            Dialog_Flag::Overwrite_Prompt, dokument);
}

bool Ganz_Geschrieben(QFileDevice& datei) { return datei.flush() && datei.size() == datei.pos(); }

}  // namespace

bool Ist_PDF_Drucker(const QString& drucker_name)
{
    const QString name = drucker_name.toUpper();
    for (const char* präfix : {"ACROBAT DISTILLER", "ACROBAT PDFWRITER", "ADOBE PDF"})
        if (name.startsWith(QLatin1String(präfix))) return true;
    return name == KORVAT_PDF_Name.toUpper();
}

QString Druck_Dokument_Name(const Druck_Zustand& z, const QString& massen_datei, const QString& path_temp, bool pdf)
{
    if (pdf) {
        if (!massen_datei.isEmpty()) return Change_Extension(Get_File_Name(massen_datei, true), QStringLiteral("PDF"));
        return Add_Backslash(path_temp) + QStringLiteral("Unbenannt.PDF");
    }
    QString titel = massen_datei.isEmpty()
                        ? QStringLiteral("KORVAT, ")
                        : QStringLiteral("KORVAT (") + Get_File_Name(massen_datei, true) + QStringLiteral("), ");
    const int16_t kopien = z.Druck_DM.dmCopies();
    titel += kopien < 2 ? QStringLiteral("1 Kopie,") : QString::number(kopien) + QStringLiteral(" Kopien,");
    titel += z.Anzahl_Seiten < 2 ? QStringLiteral(" 1 Seite, ")
                                 : QStringLiteral(" ") + QString::number(z.Anzahl_Seiten) + QStringLiteral(" Seiten, ");
    const double breite = std::nearbyint(double(z.Geometrie.Paper_Width_MM)) / 10;
    const double höhe = std::nearbyint(double(z.Geometrie.Paper_Height_MM)) / 10;
    titel += QStringLiteral(" ") + Str_Format_Dec(breite, 1) + QStringLiteral(" x ") + Str_Format_Dec(höhe, 1) +
             QStringLiteral(" cm");
    return titel;
}

void Print_Pages(Druck_Zustand& z, Druck_Umfeld& u, Druck_Ausgabe& ausgabe)
{
    const int32_t n = z.Anzahl_Seiten;
    bool gewählt = false;
    for (int32_t i = 1; i <= n && !gewählt; ++i) gewählt = z.Seite_Gewählt(i);
    if (!gewählt) {
        Melden(u, Msg::Ausruf, QStringLiteral("Es wurde für die Ausgabe keine gültige Seite ausgewählt!"),
               QStringLiteral("Seitenauswahl"));
        return;
    }
    const bool pdf = Ist_PDF_Drucker(z.Drucker_Name);
    QString datei;
    if (!pdf && z.Print_Port != QStringLiteral("FILE:") && z.Print_To_File != 0) {
        datei = Druckdatei_Wählen(u);
        if (datei.isEmpty()) return;
    }
    const QString dokument = Druck_Dokument_Name(z, u.Massen_Datei, u.Path_Temp, pdf);
    if (pdf) {
        datei = PDF_Datei_Wählen(u, dokument);
        if (datei.isEmpty()) return;
    }

    if (u.Sanduhr) u.Sanduhr(true);
    const QString gerät = QStringLiteral("'") + z.Print_Device_Name + QStringLiteral("'");
    // Without a printable area there is no scale to place the pages with.
    const bool maßstab = z.Printable_Width_MM > 0 && z.Printable_Height_MM > 0 && z.Printable_Width_Units > 0 &&
                         z.Printable_Height_Units > 0;
    if (!maßstab || ausgabe.Start_Doc(dokument, datei) <= 0) {
        Melden(u, Msg::Information, QStringLiteral("Der Drucker ") + gerät + QStringLiteral(" konnte nicht initialisiert werden!"),
               Titel_Drucken);
    } else {
        Warten(u, 10);
        bool gesendet = false;
        if (!ausgabe.Start_Page()) {
            Melden(u, Msg::Information,
                   QStringLiteral("Auf dem Drucker ") + gerät + QStringLiteral(" konnte keine Seite initialisiert werden!"),
                   Titel_Drucken);
        } else {
            IEMF emf;
            emf.Set_Scale_X(z.Printable_Width_MM, z.Printable_Width_Units);
            emf.maßstab.EMF_MM_Y = z.Printable_Height_MM;
            emf.maßstab.EMF_Units_Y = z.Printable_Height_Units;
            emf.maßstab.EMF_Origin_X = z.Geometrie.Offset_Left_MM;
            emf.maßstab.EMF_Origin_Y = z.Geometrie.Offset_Top_MM;
            int32_t x1, y1, x2, y2;
            emf.MM_To_Point(z.Ausgabe_Links, z.Ausgabe_Oben, x1, y1);
            emf.MM_To_Point(z.Ausgabe_Rechts, z.Ausgabe_Unten, x2, y2);
            const QRect ziel(x1, y1, x2 - x1, y2 - y1);
            bool beendet = false;
            for (int32_t i = 1; i <= n; ++i) {
                if (!z.Seite_Gewählt(i)) continue;
                if (beendet) ausgabe.Start_Page();
                const int32_t seite = z.Print_Reverse != 0 ? n - i + 1 : i;
                QByteArray daten;
                // A missing page file gives an empty page at its position.
                if (Seiten_Datei_Lesen(Seiten_Datei_Name(z.Path_Temp, z.Prozess_Id, seite), daten)) {
                    ausgabe.Seite_Spielen(daten, ziel);
                    Warten(u, 10);
                    Warten(u, 10);
                }
                ausgabe.End_Page();
                beendet = true;
            }
            gesendet = beendet;
        }
        // A job once started is always ended; output that could not be
        // written whole is told, never taken for printed.
        if (!ausgabe.End_Doc() && gesendet)
            Melden(u, Msg::Ausruf,
                   QStringLiteral("Die Druckausgabe für den Drucker ") + gerät +
                       QStringLiteral(" konnte nicht vollständig geschrieben werden.\r\n\r\n") + ausgabe.Fehler(),
                   Titel_Drucken);
    }
    Warten(u, 10);
    if (u.Sanduhr) u.Sanduhr(false);
}

// ---- the pages as one PDF ---------------------------------------------------------

struct PDF_Druck_Ausgabe::Dokument {
    // Qt's writer takes and frees two buffers of 10 MB for every page.
    Speicher_Für_Wiederholte_Puffer speicher;
    QString ziel;  // the chosen file; empty: the queue
    int32_t job = 0;
    std::unique_ptr<QSaveFile> datei;
    std::unique_ptr<QTemporaryFile> temp;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    Gesetzte_Texte texte;
    bool begonnen = false;
    int32_t seiten = 0;
};

PDF_Druck_Ausgabe::PDF_Druck_Ausgabe(const Druck_Zustand& z)
    : breite_mm_(z.Geometrie.Paper_Width_MM), höhe_mm_(z.Geometrie.Paper_Height_MM),
      links_mm_(z.Geometrie.Offset_Left_MM), oben_mm_(z.Geometrie.Offset_Top_MM),
      mm_je_x_(z.Printable_Width_Units > 0 ? double(z.Printable_Width_MM) / z.Printable_Width_Units : 0),
      mm_je_y_(z.Printable_Height_Units > 0 ? double(z.Printable_Height_MM) / z.Printable_Height_Units : 0)
{
}

PDF_Druck_Ausgabe::~PDF_Druck_Ausgabe()
{
    if (doc_ && doc_->painter.isActive()) doc_->painter.end();
    if (doc_ && doc_->datei) doc_->datei->cancelWriting();
}

int32_t PDF_Druck_Ausgabe::Start_Doc(const QString& dokument, const QString& datei)
{
    fehler_.clear();
    if (!(breite_mm_ > 0) || !(höhe_mm_ > 0) || !(mm_je_x_ > 0) || !(mm_je_y_ > 0)) return 0;
    auto d = std::make_unique<Dokument>();
    d->ziel = datei;
    QIODevice* gerät = nullptr;
    if (!datei.isEmpty()) {
        // Written beside the chosen file and renamed over it when whole.
        d->datei = std::make_unique<QSaveFile>(datei);
        if (!d->datei->open(QIODevice::WriteOnly)) {
            fehler_ = d->datei->errorString();
            return 0;
        }
        d->job = 1;
        gerät = d->datei.get();
    } else {
        if (!Auftrag_Anlegen || !Auftrag_Senden) return 0;
        d->temp = std::make_unique<QTemporaryFile>();
        if (!d->temp->open()) return 0;
        d->job = Auftrag_Anlegen(dokument);
        if (d->job <= 0) return 0;
        gerät = d->temp.get();
    }
    d->writer = std::make_unique<QPdfWriter>(gerät);
    d->writer->setResolution(1200);
    d->writer->setCreator(QStringLiteral("KORVAT 1610"));
    d->writer->setTitle(dokument);
    d->writer->setPageLayout(QPageLayout(QPageSize(QSizeF(breite_mm_, höhe_mm_), QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    doc_ = std::move(d);
    return doc_->job;
}

bool PDF_Druck_Ausgabe::Start_Page()
{
    if (!doc_) return false;
    if (!doc_->begonnen) {
        doc_->begonnen = doc_->painter.begin(doc_->writer.get());
        if (!doc_->begonnen) return false;
    } else if (!doc_->writer->newPage()) {
        return false;
    }
    ++doc_->seiten;
    return true;
}

void PDF_Druck_Ausgabe::Seite_Spielen(const QByteArray& daten, const QRect& ziel)
{
    if (!doc_ || !doc_->begonnen) return;
    const double je_mm = doc_->writer->resolution() / 25.4;
    const QRectF rechteck((links_mm_ + ziel.x() * mm_je_x_) * je_mm, (oben_mm_ + ziel.y() * mm_je_y_) * je_mm,
                          ziel.width() * mm_je_x_ * je_mm, ziel.height() * mm_je_y_ * je_mm);
    QPainter& p = doc_->painter;
    p.save();
    p.setClipRect(rechteck);
    Seite_Abspielen(daten, p, rechteck, &doc_->texte);
    p.restore();
}

bool PDF_Druck_Ausgabe::End_Page() { return doc_ && doc_->begonnen; }

bool PDF_Druck_Ausgabe::End_Doc()
{
    if (!doc_) return false;
    std::unique_ptr<Dokument> d = std::move(doc_);
    bool ok = d->begonnen && d->painter.end();
    d->writer.reset();
    if (d->datei) {
        // A volume that fills up cuts the file short without failing the
        // writes the buffer took: the bytes on disk must be all written.
        if (ok && !Ganz_Geschrieben(*d->datei)) {
            const QString grund = d->datei->errorString();
            d->datei->cancelWriting();
            d->datei->commit();
            fehler_ = QStringLiteral("Die Datei '") + d->ziel + QStringLiteral("' konnte nicht geschrieben werden: ") + grund;
            return false;
        }
        if (!ok) {
            d->datei->cancelWriting();
            d->datei->commit();
            fehler_ = QStringLiteral("Die Datei '") + d->ziel + QStringLiteral("' wurde nicht geschrieben.");
            return false;
        }
        if (!d->datei->commit()) {
            fehler_ = QStringLiteral("Die Datei '") + d->ziel + QStringLiteral("' konnte nicht geschrieben werden: ") +
                      d->datei->errorString();
            return false;
        }
        return true;
    }
    if (!ok || !Ganz_Geschrieben(*d->temp)) {
        fehler_ = QStringLiteral("Die Druckdaten konnten nicht erstellt werden.");
        return false;
    }
    QString fehler;
    if (!Auftrag_Senden(d->job, d->temp->fileName(), fehler)) {
        fehler_ = fehler;
        return false;
    }
    return true;
}
