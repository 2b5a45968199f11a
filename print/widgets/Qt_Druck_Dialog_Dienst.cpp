/*
 * Dialog_Zeigen runs the modal dialog on a model bound to the caller's print state; Seiten_Drucken
 * later takes that same state, wires the settings, the file dialog and the CUPS calls into
 * Print_Pages and lets it do the work. A CUPS job goes through three free functions that share
 * only the queue name and the job number: one makes the job with all its options, one streams the
 * PDF into it, one cancels it. Built without CUPS, they compile to stubs that report failure or do
 * nothing.
 */
#include "print/widgets/Qt_Druck_Dialog_Dienst.h"

#include "common/Dateien.h"
#include "common/Umgebung.h"
#include "common/widgets/Fenster.h"
#include "print/Druck_Dialog_Modell.h"
#include "print/widgets/Druck_Dialog.h"

#include <QApplication>
#include <QFile>

#ifdef KORVAT_HAVE_CUPS
#include <cups/cups.h>
#include <cups/pwg.h>
#endif

#include <algorithm>
#include <cmath>

Qt_Druck_Dialog_Dienst::Qt_Druck_Dialog_Dienst(const Umgebung& env, Message_Service& messages,
                                               Datei_Dialog_Anzeige& dialoge, Control_Environment control_env,
                                               QWidget* owner)
    : env_(env), messages_(messages), dialoge_(dialoge), control_env_(std::move(control_env)), owner_(owner)
{}

Qt_Druck_Dialog_Dienst::~Qt_Druck_Dialog_Dienst() = default;

void Qt_Druck_Dialog_Dienst::Dialog_Zeigen(Druck_Zustand& z, const Druck_Auftrag& auftrag)
{
    // The printers as they are now: a queue added since the last dialog is offered.
    drucker_.Neu_Lesen();
    // The model works on z itself and on drucker_, so the printer list is renewed before the model
    // is built. The worker faden_ belongs to the service and outlives model and dialog.
    Druck_Dialog_Modell m(z, drucker_, messages_, Add_Backslash(env_.Path_Data) + QStringLiteral("Users/DDUVO"));
    m.Auftrag = [auftrag] { return auftrag; };
    m.Faden = &faden_;
    // A window of its own: the main window stays disabled meanwhile, its children would be too.
    Druck_Dialog d(m, control_env_, nullptr);
    d.Hilfe = Hilfe;
    d.setWindowModality(Qt::ApplicationModal);
    d.Load();
    // The printer's settings window stands over the dialog.
    drucker_.Fenster = &d;
    if (Bei_Anzeige) Bei_Anzeige(d);
    // A dialog that found no printer has told so and hidden itself.
    if (!m.Anzeige.Verborgen) Show_Dialog(&d, owner_);
    // d is a local and drucker_ lives on: without this reset the next settings window would get a
    // destroyed dialog as its owner.
    drucker_.Fenster = nullptr;
    // Hidden by "Drucken" (the choice stays) or closed; the worker ends
    // before the page files are read or deleted.
    if (d.isVisible()) d.hide();
    m.Unload();
}

void Qt_Druck_Dialog_Dienst::Seiten_Drucken(Druck_Zustand& z)
{
    Druck_Umfeld u;
    u.messages = &messages_;
    // The caller's file dialog wins when one is set, otherwise the service's own dlg_ is used, so
    // the pointer handed on is never null.
    u.dlg = Dlg ? Dlg : &dlg_;
    u.anzeige = &dialoge_;
    u.ini = ini;
    u.Path_DIN_EN_1610_Ini = Path_DIN_EN_1610_Ini;
    u.Path_Projekte = env_.Path_Projekte;
    u.Path_Temp = env_.Path_Temp;
    u.Massen_Datei = Massen_Datei;
    u.Sanduhr = Sanduhr;
    PDF_Druck_Ausgabe ausgabe(z);
    // Queue and options are copied here and captured by value, so all three callbacks address the
    // same queue even if z changes while printing.
    const QString queue = z.Print_Device_Name;
    const Cups_Optionen optionen = Cups_Optionen_Von(z);
    ausgabe.Auftrag_Anlegen = [queue, optionen](const QString& titel) {
        return Cups_Auftrag_Anlegen(queue, titel, optionen);
    };
    ausgabe.Auftrag_Senden = [queue](int32_t job, const QString& pdf, QString& fehler) {
        return Cups_Auftrag_Senden(queue, job, pdf, fehler);
    };
    ausgabe.Auftrag_Abbrechen = [queue](int32_t job) { Cups_Auftrag_Abbrechen(queue, job); };
    Print_Pages(z, u, ausgabe);
}

Cups_Optionen Cups_Optionen_Von(const Druck_Zustand& z)
{
    Cups_Optionen o;
    // A settings block with zero or negative copies still prints one.
    o.kopien = std::max<int32_t>(1, z.Druck_DM.dmCopies());
    o.grau = z.Grau;
    o.blatt_breite_mm = z.Geometrie.Paper_Width_MM;
    o.blatt_höhe_mm = z.Geometrie.Paper_Height_MM;
    // A sheet wider than high counts as across even when the orientation field says upright: 420 x
    // 297 mm gives quer with dmOrientation 1.
    o.quer = z.Druck_DM.dmOrientation() == 2 || o.blatt_breite_mm > o.blatt_höhe_mm;
    o.qualität = z.Druck_DM.dmPrintQuality();
    return o;
}

#ifdef KORVAT_HAVE_CUPS
namespace {
namespace hier {

// The IPP quality of the old quality numbers: draft and low as draft,
// medium as normal, high as high.
const char* IPP_Qualität(int16_t q)
{
    // Null stands for no named quality; the caller then treats a positive number as dots per inch
    // and asks nothing for other negative ones.
    switch (q) {
    case -1:
    case -2: return "3";
    case -3: return "4";
    case -4: return "5";
    default: return nullptr;
    }
}

}  // namespace hier
}  // namespace
#endif

int32_t Cups_Auftrag_Anlegen(const QString& queue, const QString& titel, const Cups_Optionen& o)
{
#ifdef KORVAT_HAVE_CUPS
    const QByteArray name = queue.toUtf8();
    cups_option_t* optionen = nullptr;
    int anzahl = 0;
    // cupsAddOption copies name and value and may move the array, so the temporary strings are
    // fine, and both the returned count and the pointer must be carried on to the next call.
    anzahl = cupsAddOption("copies", QByteArray::number(std::max(1, o.kopien)).constData(), anzahl, &optionen);
    anzahl = cupsAddOption("print-color-mode", o.grau ? "monochrome" : "color", anzahl, &optionen);
    if (o.blatt_breite_mm > 0 && o.blatt_höhe_mm > 0) {
        // The sheet the pages were laid out for, named as the print system
        // names papers (iso_a3_297x420mm), upright; the orientation apart.
        const double kurz = std::min(o.blatt_breite_mm, o.blatt_höhe_mm);
        const double lang = std::max(o.blatt_breite_mm, o.blatt_höhe_mm);
        // The lookup takes hundredths of a millimetre, short side first: an A3 sheet of 297 x 420
        // mm is asked as 29700 by 42000. When it finds no size, "media" is left out and the queue
        // uses its own.
        if (pwg_media_t* papier = pwgMediaForSize(int(std::lround(kurz * 100)), int(std::lround(lang * 100))))
            anzahl = cupsAddOption("media", papier->pwg, anzahl, &optionen);
        // IPP numbers the orientations: 3 is portrait, 4 is landscape.
        anzahl = cupsAddOption("orientation-requested", o.quer ? "4" : "3", anzahl, &optionen);
    }
    if (o.qualität != 0) {
        // Only what the queue offers: anything else would fail the job.
        cups_dest_t* ziel = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
        // An unknown queue gives no ziel and so no info; the quality is then skipped and the job
        // is still tried.
        cups_dinfo_t* info = ziel ? cupsCopyDestInfo(CUPS_HTTP_DEFAULT, ziel) : nullptr;
        if (info) {
            if (const char* ipp = hier::IPP_Qualität(o.qualität)) {
                if (cupsCheckDestSupported(CUPS_HTTP_DEFAULT, ziel, info, CUPS_PRINT_QUALITY, ipp))
                    anzahl = cupsAddOption(CUPS_PRINT_QUALITY, ipp, anzahl, &optionen);
            } else if (o.qualität > 0) {
                // A resolution is passed as text with its unit, 600 becoming "600dpi", and only if
                // the queue supports exactly that.
                const QByteArray dpi = QByteArray::number(o.qualität) + "dpi";
                if (cupsCheckDestSupported(CUPS_HTTP_DEFAULT, ziel, info, "printer-resolution", dpi.constData()))
                    anzahl = cupsAddOption("printer-resolution", dpi.constData(), anzahl, &optionen);
            }
            cupsFreeDestInfo(info);
        }
        if (ziel) cupsFreeDests(1, ziel);
    }
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), titel.toUtf8().constData(), anzahl, optionen);
    // The options are needed up to cupsCreateJob and are freed whether or not it gave a job; 0
    // means it failed.
    cupsFreeOptions(anzahl, optionen);
    return job;
#else
    (void)queue, (void)titel, (void)o;
    return 0;
#endif
}

bool Cups_Auftrag_Senden(const QString& queue, int32_t job, const QString& pdf_datei, QString& fehler)
{
#ifdef KORVAT_HAVE_CUPS
    QFile f(pdf_datei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = f.errorString();
        // The job already exists in the queue at this point, so it is cancelled rather than left
        // there without a document.
        cupsCancelJob(queue.toUtf8().constData(), job);
        return false;
    }
    const QByteArray name = queue.toUtf8();
    // The final 1 marks this as the job's last document, so the queue need not wait for more
    // before it prints.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, "KORVAT 1610", CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        fehler = QString::fromUtf8(cupsLastErrorString());
        cupsCancelJob(name.constData(), job);
        return false;
    }
    bool ok = true;
    while (ok && !f.atEnd()) {
        const QByteArray stück = f.read(1 << 16);
        // The file goes out in pieces of 64 KiB. An empty piece before the end means a read error
        // and ends the loop, which would otherwise never reach atEnd.
        ok = !stück.isEmpty() &&
             cupsWriteRequestData(CUPS_HTTP_DEFAULT, stück.constData(), size_t(stück.size())) == HTTP_STATUS_CONTINUE;
    }
    // The document is finished even after a failed write, since this closes the request begun by
    // cupsStartDocument. Status values up to IPP_STATUS_OK_CONFLICTING are the successful ones.
    const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
    if (!ok || status > IPP_STATUS_OK_CONFLICTING) {
        fehler = QString::fromUtf8(cupsLastErrorString());
        return false;
    }
    return true;
#else
    (void)queue, (void)job, (void)pdf_datei;
    fehler = QStringLiteral("Dieses Programm wurde ohne CUPS gebaut.");
    return false;
#endif
}

void Cups_Auftrag_Abbrechen(const QString& queue, int32_t job)
{
#ifdef KORVAT_HAVE_CUPS
    cupsCancelJob(queue.toUtf8().constData(), job);
#else
    (void)queue, (void)job;
#endif
}
