#pragma once
// The print dialog and printing as the windows of this program use them:
// the dialog Druck_Dialog over its model with the printers of this computer,
// shown modally; the chosen pages as one PDF into a file (the printer
// "KORVAT PDF", or printing into a file) or streamed to the CUPS queue.
#include "common/Dateidialog.h"
#include "hosting/Control_Environment.h"
#include "print/Arbeits_Faden.h"
#include "print/Druck_Befehle.h"
#include "print/Seiten_Drucken.h"
#include "print/widgets/Qt_Drucker_Dienst.h"

#include <QPointer>
#include <QString>
#include <functional>

class Ini_Cache;
class Message_Service;
class QWidget;
struct Umgebung;

class Qt_Druck_Dialog_Dienst final : public Druck_Dialog_Dienst {
public:
    // owner: the main window, over which the dialog shows; it stays the caller's.
    Qt_Druck_Dialog_Dienst(const Umgebung& env, Message_Service& messages, Datei_Dialog_Anzeige& dialoge,
                           Control_Environment control_env, QWidget* owner);
    ~Qt_Druck_Dialog_Dienst() override;

    void Dialog_Zeigen(Druck_Zustand& z, const Druck_Auftrag& auftrag) override;
    void Seiten_Drucken(Druck_Zustand& z) override;

    // What printing reads besides the print state (the open project's file,
    // the settings file and its cache for the print file's folder).
    QString Massen_Datei;
    // The main window's file dialog, whose folder printing into a file
    // shares; none: a dialog of the service's own.
    Datei_Dialog* Dlg = nullptr;
    QString Path_DIN_EN_1610_Ini;
    Ini_Cache* ini = nullptr;
    std::function<void(bool)> Sanduhr;
    // F1 in the dialog.
    std::function<void()> Hilfe;
    // Called with the dialog before it shows (tests answer it; the gallery pictures it).
    std::function<void(QWidget& dialog)> Bei_Anzeige;

private:
    const Umgebung& env_;
    Message_Service& messages_;
    Datei_Dialog_Anzeige& dialoge_;
    Control_Environment control_env_;
    QPointer<QWidget> owner_;
    Qt_Drucker_Dienst drucker_;
    Datei_Dialog dlg_;
    // Composes the pages of every dialog of the run: its fonts stay made.
    Arbeits_Faden faden_;
};

// What a CUPS job asks of the queue besides its pages.
struct Cups_Optionen {
    int32_t kopien = 1;
    bool grau = false;
    // The sheet as the pages were laid out for it (mm; 0: the queue's own)
    // and whether it lies across.
    double blatt_breite_mm = 0, blatt_höhe_mm = 0;
    bool quer = false;
    // The chosen quality: -1 draft, -2 low, -3 medium, -4 high, or dots per
    // inch; 0: the queue's own.
    int16_t qualität = 0;
};
// The options of the print state's settings and sheet.
Cups_Optionen Cups_Optionen_Von(const Druck_Zustand& z);

// A job in the CUPS queue: its number, 0 when the queue refuses it. The
// paper (as "media") and the orientation are always asked for, the quality
// only as the queue offers it (its "print-quality" or a resolution it lists).
int32_t Cups_Auftrag_Anlegen(const QString& queue, const QString& titel, const Cups_Optionen& optionen);
// Streams a PDF file into the job; false with the reason when it fails.
bool Cups_Auftrag_Senden(const QString& queue, int32_t job, const QString& pdf_datei, QString& fehler);
// Cancels a job made that is not to be printed.
void Cups_Auftrag_Abbrechen(const QString& queue, int32_t job);
