#include "print/Seiten_Drucken.h"

#include "platform/Ausgabe_Datei.h"
#include "common/Dateidialog.h"
#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Str.h"
#include "platform/Speicher.h"
#include "print/Arbeits_Faden.h"
#include "print/Druck_Zustand.h"
#include "print/IEMF.h"
#include "print/PDF_Verbinden.h"
#include "print/Seiten_Datei.h"
#include "print/Seiten_Komposition.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <thread>
#include <vector>

namespace {
namespace hier {

const QString Titel_Drucken = QStringLiteral("Drucken");

void Warten(const Druck_Umfeld& u)
{
    if (u.messages) u.messages->Pump_Events();
}

void Melden(const Druck_Umfeld& u, int32_t stil, const QString& text, const QString& titel)
{
    if (u.messages) Show_Message(*u.messages, stil, text, titel);
}

bool Ordner_Da(const QString& ordner) { return !ordner.isEmpty() && Dir_Exists(ordner); }

// The project's folder when the project has a file and the folder exists.
QString Projekt_Ordner(const Druck_Umfeld& u)
{
    const QString ordner = u.Massen_Datei.isEmpty() ? QString() : Get_Parent_Path(u.Massen_Datei);
    return Ordner_Da(ordner) ? ordner : QString();
}

// Where a print file's dialog opens when the main window's dialog holds no
// folder yet: Path_Projekte, else [Open] Path, each when it exists.
QString Ablage_Ordner(const Druck_Umfeld& u)
{
    if (Ordner_Da(u.Path_Projekte)) return u.Path_Projekte;
    if (!u.ini) return {};
    const QString pfad = u.ini->Read(QStringLiteral("Open"), QStringLiteral("Path"), u.Path_DIN_EN_1610_Ini, QString(),
                                     Ini_Cache::Programm);
    return Ordner_Da(pfad) ? pfad : QString();
}

// The file printing into a file writes to; empty when the user cancelled.
// With a project file and no folder kept yet, the dialog opens in the
// project's folder, where the proposed name belongs (else it would open in
// whatever folder the program was started from).
QString Druckdatei_Wählen(Druck_Umfeld& u)
{
    if (!u.dlg || !u.anzeige || !u.messages) return {};
    Datei_Dialog& dlg = *u.dlg;
    QString vorschlag;
    if (!u.Massen_Datei.isEmpty()) {
        vorschlag = Change_Extension(Get_File_Name(u.Massen_Datei), QStringLiteral("PRN"));
        if (dlg.InitDir.isEmpty()) dlg.InitDir = Projekt_Ordner(u);
    } else if (dlg.InitDir.isEmpty()) {
        dlg.InitDir = Ablage_Ordner(u);
    }
    return File_Save_Dialog(
        dlg, *u.anzeige, *u.messages, QStringLiteral("Druckausgabe in Datei"),
        QStringLiteral("Druck-Datei (*.PRN)|*.PRN|Druck-Archiv (*.PRA)|*.PRA|Alle Dateien (*.*)|*.*"),
        Dialog_Flag::Overwrite_Prompt, vorschlag);
}

// The PDF printer's own question for its file, proposing the document's
// name. It opens in the project's folder; a project without a file: where
// printing into a file opens. Being the printer's, it leaves the main
// window's dialog as it was.
QString PDF_Datei_Wählen(Druck_Umfeld& u, const QString& dokument)
{
    if (!u.dlg || !u.anzeige || !u.messages) return {};
    Datei_Dialog pdf;
    pdf.InitDir = Projekt_Ordner(u);
    if (pdf.InitDir.isEmpty()) pdf.InitDir = !u.dlg->InitDir.isEmpty() ? u.dlg->InitDir : Ablage_Ordner(u);
    return File_Save_Dialog(pdf, *u.anzeige, *u.messages, QStringLiteral("Druckausgabe als PDF speichern"),
                            QStringLiteral("PDF-Datei (*.PDF)|*.PDF|Alle Dateien (*.*)|*.*"),
                            Dialog_Flag::Overwrite_Prompt, Get_File_Name(dokument, true));
}

bool Ganz_Geschrieben(QFileDevice& datei) { return datei.flush() && datei.size() == datei.pos(); }

}  // namespace hier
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
    // The pages the job holds: those chosen of the composed ones (a queue
    // shows the title, and a job of one page is no job of seven).
    int32_t seiten = 0;
    for (int32_t i = 1; i <= z.Anzahl_Seiten; ++i) seiten += z.Seite_Gewählt(i) ? 1 : 0;
    if (seiten == 0) seiten = z.Anzahl_Seiten;
    titel += seiten < 2 ? QStringLiteral(" 1 Seite, ")
                        : QStringLiteral(" ") + QString::number(seiten) + QStringLiteral(" Seiten, ");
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
        hier::Melden(u, Msg::Ausruf, QStringLiteral("Es wurde für die Ausgabe keine gültige Seite ausgewählt!"),
                     QStringLiteral("Seitenauswahl"));
        return;
    }
    const bool pdf = Ist_PDF_Drucker(z.Drucker_Name);
    QString datei;
    if (!pdf && z.Print_Port != QStringLiteral("FILE:") && z.Print_To_File != 0) {
        datei = hier::Druckdatei_Wählen(u);
        if (datei.isEmpty()) return;
    }
    QString dokument = Druck_Dokument_Name(z, u.Massen_Datei, u.Path_Temp, pdf);
    if (pdf) {
        datei = hier::PDF_Datei_Wählen(u, dokument);
        if (datei.isEmpty()) return;
        // The document is named as it was saved, not as it was proposed.
        dokument = Get_File_Name(datei, true);
    }

    if (u.Sanduhr) u.Sanduhr(true);
    const QString gerät = QStringLiteral("'") + z.Print_Device_Name + QStringLiteral("'");
    // Without a printable area there is no scale to place the pages with.
    const bool maßstab = z.Printable_Width_MM > 0 && z.Printable_Height_MM > 0 && z.Printable_Width_Units > 0 &&
                         z.Printable_Height_Units > 0;
    if (!maßstab || ausgabe.Start_Doc(dokument, datei, u.Massen_Datei) <= 0) {
        hier::Melden(u, Msg::Information,
                     QStringLiteral("Der Drucker ") + gerät + QStringLiteral(" konnte nicht initialisiert werden!"),
                     hier::Titel_Drucken);
    } else {
        hier::Warten(u);
        bool gesendet = false, aufgegeben = false;
        if (!ausgabe.Start_Page()) {
            hier::Melden(u, Msg::Information,
                         QStringLiteral("Auf dem Drucker ") + gerät +
                             QStringLiteral(" konnte keine Seite initialisiert werden!"),
                         hier::Titel_Drucken);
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
                QString grund;
                if (!Seiten_Datei_Lesen(Seiten_Datei_Name(z.Path_Temp, z.Prozess_Id, seite), daten, &grund)) {
                    aufgegeben = true;
                    ausgabe.Abbrechen();
                    hier::Melden(u, Msg::Information,
                                 Seite_Nicht_Erstellt_Text(z.Drucker_Name, Seite_Nicht_Lesbar_Grund(seite, grund)),
                                 QStringLiteral("Drucker"));
                    break;
                }
                ausgabe.Seite_Spielen(daten, ziel);
                hier::Warten(u);
                hier::Warten(u);
                ausgabe.End_Page();
                beendet = true;
            }
            gesendet = beendet;
        }
        // A job once started is always ended (or given up); output that
        // could not be written whole is told, never taken for printed.
        if (!aufgegeben && !ausgabe.End_Doc() && gesendet)
            hier::Melden(u, Msg::Ausruf,
                         QStringLiteral("Die Druckausgabe für den Drucker ") + gerät +
                             QStringLiteral(" konnte nicht vollständig geschrieben werden.\r\n\r\n") + ausgabe.Fehler(),
                         hier::Titel_Drucken);
    }
    hier::Warten(u);
    if (u.Sanduhr) u.Sanduhr(false);
}

// ---- the pages as one PDF ---------------------------------------------------------

namespace {
namespace hier {

// Pages written by one writer; a long job is written in pieces of this
// many pages side by side and joined.
constexpr size_t Stück_Seiten = 250;

// Texts each writer keeps laid out: its piece's recurring labels and
// values (some thousands), few enough for several writers' memory.
constexpr qsizetype Texte_Je_Schreiber = 4000;

// Writers working side by side: a few, leaving the window's thread its core.
size_t Schreiber_Anzahl()
{
    const unsigned kerne = std::thread::hardware_concurrency();
    return std::clamp<size_t>(kerne > 1 ? kerne - 1 : 1, 1, 4);
}

}  // namespace hier
}  // namespace

// A writer: a thread of its own kept for the whole job, and the texts it
// laid out, so that neither its fonts nor its texts are made anew for every
// piece. The texts go on the thread that made them.
struct PDF_Druck_Ausgabe::Schreiber {
    Arbeits_Faden faden;
    std::unique_ptr<Gesetzte_Texte> texte = std::make_unique<Gesetzte_Texte>(hier::Texte_Je_Schreiber);
    ~Schreiber()
    {
        faden.Geben([this] { texte.reset(); }).wait();
    }
};

struct PDF_Druck_Ausgabe::Dokument {
    // Qt's writer takes and frees two buffers of 10 MB for every page.
    Speicher_Für_Wiederholte_Puffer speicher;
    QString ziel;  // the chosen file; empty: the queue
    QString titel;
    int32_t job = 0;
    std::unique_ptr<Ausgabe_Datei> datei;
    std::unique_ptr<QTemporaryFile> temp;
    QIODevice* gerät = nullptr;
    std::vector<Seite> stück;  // the pages of the piece being filled
    // The writers, made when the first piece is full; each takes every n-th.
    std::vector<std::unique_ptr<Schreiber>> schreiber;
    size_t nächster = 0;
    // Pieces being written, in order; joined once there are two.
    struct In_Arbeit {
        std::future<void> fertig;
        std::shared_ptr<QByteArray> pdf;
    };
    std::deque<In_Arbeit> in_arbeit;
    std::unique_ptr<PDF_Verbinder> verbinder;
    bool ok = true;
    // The writers end (their pieces done) before what they write into.
    ~Dokument()
    {
        for (auto& a : in_arbeit) a.fertig.wait();
        schreiber.clear();
    }
};

PDF_Druck_Ausgabe::PDF_Druck_Ausgabe(const Druck_Zustand& z)
    : breite_mm_(z.Geometrie.Paper_Width_MM),
      höhe_mm_(z.Geometrie.Paper_Height_MM),
      links_mm_(z.Geometrie.Offset_Left_MM),
      oben_mm_(z.Geometrie.Offset_Top_MM),
      mm_je_x_(z.Printable_Width_Units > 0 ? double(z.Printable_Width_MM) / z.Printable_Width_Units : 0),
      mm_je_y_(z.Printable_Height_Units > 0 ? double(z.Printable_Height_MM) / z.Printable_Height_Units : 0)
{}

PDF_Druck_Ausgabe::~PDF_Druck_Ausgabe()
{
    // The writers fill pieces of their own; the document waits for them as it goes.
    if (doc_ && doc_->datei) doc_->datei->Verwerfen();
}

bool PDF_Druck_Ausgabe::Stück_Schreiben(QIODevice& aus, const QString& titel, const std::vector<Seite>& seiten,
                                        Gesetzte_Texte& texte) const
{
    QPdfWriter writer(&aus);
    writer.setResolution(Auflösung);
    writer.setCreator(QStringLiteral("KORVAT 1610"));
    writer.setTitle(titel);
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(breite_mm_, höhe_mm_), QPageSize::Millimeter),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&writer)) return false;
    bool ok = true;
    for (size_t i = 0; i < seiten.size(); ++i) {
        if (i > 0 && !writer.newPage()) ok = false;
        for (const auto& [daten, rechteck] : seiten[i]) {
            p.save();
            p.setClipRect(rechteck);
            Seite_Abspielen(daten, p, rechteck, &texte);
            p.restore();
        }
    }
    return p.end() && ok;
}

int32_t PDF_Druck_Ausgabe::Start_Doc(const QString& dokument, const QString& datei, const QString& projekt)
{
    fehler_.clear();
    if (!(breite_mm_ > 0) || !(höhe_mm_ > 0) || !(mm_je_x_ > 0) || !(mm_je_y_ > 0)) return 0;
    auto d = std::make_unique<Dokument>();
    d->ziel = datei;
    d->titel = dokument;
    if (!datei.isEmpty()) {
        // Written beside the chosen file and renamed over it when whole.
        Ausgabe_Art art;
        art.projekt = projekt;
        d->datei = std::make_unique<Ausgabe_Datei>(datei, art);
        if (!d->datei->Öffnen()) {
            fehler_ = QStringLiteral("Die Datei '") + datei + QStringLiteral("' ") +
                      (d->datei->Fehler() == Ausgabe_Fehler::Verweigert
                           ? d->datei->Grund()
                           : QStringLiteral("konnte nicht geschrieben werden: ") + d->datei->Grund());
            return 0;
        }
        d->job = 1;
        d->gerät = &d->datei->Gerät();
    } else {
        if (!Auftrag_Anlegen || !Auftrag_Senden) return 0;
        d->temp = std::make_unique<QTemporaryFile>();
        if (!d->temp->open()) return 0;
        d->job = Auftrag_Anlegen(dokument);
        if (d->job <= 0) return 0;
        d->gerät = d->temp.get();
    }
    doc_ = std::move(d);
    return doc_->job;
}

bool PDF_Druck_Ausgabe::Start_Page()
{
    if (!doc_) return false;
    doc_->stück.emplace_back();
    return true;
}

void PDF_Druck_Ausgabe::Seite_Spielen(const QByteArray& daten, const QRect& ziel)
{
    if (!doc_ || doc_->stück.empty()) return;
    const double je_mm = Auflösung / 25.4;
    const QRectF rechteck((links_mm_ + ziel.x() * mm_je_x_) * je_mm, (oben_mm_ + ziel.y() * mm_je_y_) * je_mm,
                          ziel.width() * mm_je_x_ * je_mm, ziel.height() * mm_je_y_ * je_mm);
    doc_->stück.back().emplace_back(daten, rechteck);
}

bool PDF_Druck_Ausgabe::End_Page()
{
    if (!doc_) return false;
    if (doc_->stück.size() >= hier::Stück_Seiten) Stück_Abgeben();
    return true;
}

void PDF_Druck_Ausgabe::Stück_Abgeben()
{
    Dokument& d = *doc_;
    if (d.schreiber.empty())
        for (size_t i = 0; i < hier::Schreiber_Anzahl(); ++i) d.schreiber.push_back(std::make_unique<Schreiber>());
    Schreiber& s = *d.schreiber[d.nächster++ % d.schreiber.size()];
    auto pdf = std::make_shared<QByteArray>();
    std::future<void> fertig = s.faden.Geben([this, &s, pdf, titel = d.titel, seiten = std::move(d.stück)] {
        QBuffer puffer(pdf.get());
        puffer.open(QIODevice::WriteOnly);
        if (!Stück_Schreiben(puffer, titel, seiten, *s.texte)) pdf->clear();
    });
    d.in_arbeit.push_back({std::move(fertig), std::move(pdf)});
    d.stück.clear();
    // The pieces are joined in order as they are done; the pages waiting
    // to be written stay few.
    while (d.in_arbeit.size() > d.schreiber.size()) Stück_Verbinden();
}

void PDF_Druck_Ausgabe::Stück_Verbinden()
{
    Dokument& d = *doc_;
    d.in_arbeit.front().fertig.wait();
    const std::shared_ptr<QByteArray> pdf = std::move(d.in_arbeit.front().pdf);
    d.in_arbeit.pop_front();
    if (!d.ok) return;
    if (!d.verbinder) d.verbinder = std::make_unique<PDF_Verbinder>(*d.gerät);
    if (pdf->isEmpty() || !d.verbinder->Anhängen(*pdf)) {
        d.ok = false;
        fehler_ = d.verbinder->Fehler();
    }
}

void PDF_Druck_Ausgabe::Abbrechen()
{
    if (!doc_) return;
    std::unique_ptr<Dokument> d = std::move(doc_);
    if (d->datei) d->datei->Verwerfen();
    if (!d->datei && d->job > 0 && Auftrag_Abbrechen) Auftrag_Abbrechen(d->job);
}

bool PDF_Druck_Ausgabe::End_Doc()
{
    if (!doc_) return false;
    bool ok;
    if (doc_->in_arbeit.empty()) {
        // A job of one piece: written by one writer straight into the output.
        Gesetzte_Texte texte(hier::Texte_Je_Schreiber);
        ok = !doc_->stück.empty() && Stück_Schreiben(*doc_->gerät, doc_->titel, doc_->stück, texte);
    } else {
        if (!doc_->stück.empty()) Stück_Abgeben();
        while (!doc_->in_arbeit.empty()) Stück_Verbinden();
        ok = doc_->ok && doc_->verbinder->Abschließen();
        if (!ok && fehler_.isEmpty()) fehler_ = doc_->verbinder->Fehler();
    }
    std::unique_ptr<Dokument> d = std::move(doc_);
    if (d->datei) {
        if (!ok) {
            // A write the volume refused is the reason, whatever the writer
            // made of it.
            d->datei->Verwerfen();
            if (d->datei->Fehler() != Ausgabe_Fehler::Keiner)
                fehler_ = QStringLiteral("Die Datei '") + d->ziel +
                          QStringLiteral("' konnte nicht geschrieben werden: ") + d->datei->Grund();
            else
                fehler_ = QStringLiteral("Die Datei '") + d->ziel + QStringLiteral("' wurde nicht geschrieben.") +
                          (fehler_.isEmpty() ? QString() : QStringLiteral(" ") + fehler_);
            return false;
        }
        if (!d->datei->Übernehmen()) {
            fehler_ = QStringLiteral("Die Datei '") + d->ziel + QStringLiteral("' ") +
                      (d->datei->Fehler() == Ausgabe_Fehler::Verweigert
                           ? d->datei->Grund()
                           : QStringLiteral("konnte nicht geschrieben werden: ") + d->datei->Grund());
            return false;
        }
        return true;
    }
    if (!ok || !hier::Ganz_Geschrieben(*d->temp)) {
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
