#pragma once
// Printing the composed pages once the print dialog was confirmed: the
// chosen output positions (reverse order counted from the end) are played
// from their page files onto an output, each page stretched onto the output
// area and clipped to it. The output is an interface: a print queue, a PDF
// file (the printer "KORVAT PDF", or printing into a file), or a recording
// in the tests. Copies are the output's business (a queue's job option).
#include <QByteArray>
#include <QRect>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Datei_Dialog_Anzeige;
class Gesetzte_Texte;
class QIODevice;
class Ini_Cache;
class Message_Service;
struct Datei_Dialog;
struct Druck_Zustand;

// Where printed pages go (in place of the printer's device context).
class Druck_Ausgabe {
public:
    virtual ~Druck_Ausgabe() = default;
    // Starts the document: the job number (> 0), else 0. datei: where the
    // output is written; empty: to the printer itself. projekt: the open
    // project's file (empty: none), whose group a file beside it takes.
    virtual int32_t Start_Doc(const QString& dokument, const QString& datei, const QString& projekt) = 0;
    virtual bool Start_Page() = 0;
    // Plays a page file's bytes into ziel (device units), clipped to ziel.
    virtual void Seite_Spielen(const QByteArray& daten, const QRect& ziel) = 0;
    virtual bool End_Page() = 0;
    // Ends the document; false when its output could not be made whole
    // (Fehler() says why).
    virtual bool End_Doc() = 0;
    // Ends a started document without any output: no file is written, no
    // job printed.
    virtual void Abbrechen() = 0;
    virtual QString Fehler() const { return {}; }
};

// What printing needs besides the print state.
struct Druck_Umfeld {
    Message_Service* messages = nullptr;
    // The main window's common dialog and what shows it.
    Datei_Dialog* dlg = nullptr;
    Datei_Dialog_Anzeige* anzeige = nullptr;
    // "DIN_EN_1610.ini" and the cache it is read through ([Open] Path).
    Ini_Cache* ini = nullptr;
    QString Path_DIN_EN_1610_Ini;
    QString Path_Projekte;
    QString Path_Temp;
    // The open project's file; empty when none.
    QString Massen_Datei;
    // The hourglass on and off (pending window events run through messages).
    std::function<void(bool)> Sanduhr;
};

// A printer that writes PDF files itself (no print-to-file dialog of ours).
bool Ist_PDF_Drucker(const QString& drucker_name);
// The job's name: the PDF file's name for a PDF printer, else the job title
// ("KORVAT (Kanal.Massen), 2 Kopien, 3 Seiten,  21.0 x 29.7 cm").
QString Druck_Dokument_Name(const Druck_Zustand& z, const QString& massen_datei, const QString& path_temp, bool pdf);

// Sends the chosen pages to ausgabe. Shows the page-choice message when no
// page is chosen; asks for the file when printing into a file or to the PDF
// printer (cancelled: nothing is sent). A page file that cannot be read
// (gone, cut short) is never printed as an empty page: the document is
// given up, and the page's message says why (Seite_Nicht_Erstellt_Text).
void Print_Pages(Druck_Zustand& z, Druck_Umfeld& umfeld, Druck_Ausgabe& ausgabe);

// The pages as one PDF: sheet and printable area of the print state, device
// units of its printable area; written beside its file and renamed over it
// when whole, through the one writer (platform/Ausgabe_Datei.h), so a print
// into a file beside the project is the project's group's as every output
// there. A long job is written in pieces by writers side by side and
// joined into one document (PDF_Verbinder). A queue takes the finished PDF: Auftrag_Anlegen makes the job
// (its number, 0 when the queue refuses), Auftrag_Senden streams the file.
// What the print system makes of a job is its own: a queue that writes PDF
// files (cups-pdf and the like) writes them as the print system's user, into
// the folder it is set up with, with the rights it gives them; the program
// neither names that file nor can set its group or mode bits.
class PDF_Druck_Ausgabe final : public Druck_Ausgabe {
public:
    explicit PDF_Druck_Ausgabe(const Druck_Zustand& z);
    ~PDF_Druck_Ausgabe() override;

    std::function<int32_t(const QString& titel)> Auftrag_Anlegen;
    std::function<bool(int32_t job, const QString& pdf_datei, QString& fehler)> Auftrag_Senden;
    // A job made that is not to be printed.
    std::function<void(int32_t job)> Auftrag_Abbrechen;

    int32_t Start_Doc(const QString& dokument, const QString& datei, const QString& projekt) override;
    bool Start_Page() override;
    void Seite_Spielen(const QByteArray& daten, const QRect& ziel) override;
    bool End_Page() override;
    bool End_Doc() override;
    void Abbrechen() override;
    QString Fehler() const override { return fehler_; }

private:
    // A page: the page files played on it, each into its rectangle.
    using Seite = std::vector<std::pair<QByteArray, QRectF>>;
    static constexpr int Auflösung = 1200;
    struct Dokument;
    struct Schreiber;
    // Writes the pages as one PDF into aus (on any thread, texte laid out
    // on that thread).
    bool Stück_Schreiben(QIODevice& aus, const QString& titel, const std::vector<Seite>& seiten,
                         Gesetzte_Texte& texte) const;
    // The pages collected go to a writer of their own; pieces done are joined.
    void Stück_Abgeben();
    void Stück_Verbinden();
    std::unique_ptr<Dokument> doc_;
    double breite_mm_, höhe_mm_, links_mm_, oben_mm_, mm_je_x_, mm_je_y_;
    QString fehler_;
};
