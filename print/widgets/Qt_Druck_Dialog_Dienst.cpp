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
#endif

Qt_Druck_Dialog_Dienst::Qt_Druck_Dialog_Dienst(const Umgebung& env, Message_Service& messages,
                                               Datei_Dialog_Anzeige& dialoge, Control_Environment control_env,
                                               QWidget* owner)
    : env_(env), messages_(messages), dialoge_(dialoge), control_env_(std::move(control_env)), owner_(owner)
{
}

Qt_Druck_Dialog_Dienst::~Qt_Druck_Dialog_Dienst() = default;

void Qt_Druck_Dialog_Dienst::Dialog_Zeigen(Druck_Zustand& z, const Druck_Auftrag& auftrag)
{
    Druck_Dialog_Modell m(z, drucker_, messages_,
                          Add_Backslash(env_.Path_Data) + QStringLiteral("Users/DDUVO"));
    m.Auftrag = [auftrag] { return auftrag; };
    m.Faden = &faden_;
    // A window of its own: the main window stays disabled meanwhile, its children would be too.
    Druck_Dialog d(m, control_env_, nullptr);
    d.Hilfe = Hilfe;
    d.setWindowModality(Qt::ApplicationModal);
    d.Load();
    if (Bei_Anzeige) Bei_Anzeige(d);
    // A dialog that found no printer has told so and hidden itself.
    if (!m.Anzeige.Verborgen) Show_Dialog(&d, owner_);
    // Hidden by "Drucken" (the choice stays) or closed; the worker ends
    // before the page files are read or deleted.
    if (d.isVisible()) d.hide();
    m.Unload();
}

void Qt_Druck_Dialog_Dienst::Seiten_Drucken(Druck_Zustand& z)
{
    Druck_Umfeld u;
    u.messages = &messages_;
    u.dlg = &dlg_;
    u.anzeige = &dialoge_;
    u.ini = ini;
    u.Path_DIN_EN_1610_Ini = Path_DIN_EN_1610_Ini;
    u.Path_Projekte = env_.Path_Projekte;
    u.Path_Temp = env_.Path_Temp;
    u.Massen_Datei = Massen_Datei;
    u.Wait_Events = [](int16_t) { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    u.Sanduhr = Sanduhr;
    PDF_Druck_Ausgabe ausgabe(z);
    const QString queue = z.Print_Device_Name;
    const int32_t kopien = std::max<int32_t>(1, z.Druck_DM.dmCopies());
    const bool grau = z.Grau;
    ausgabe.Auftrag_Anlegen = [queue, kopien, grau](const QString& titel) {
        return Cups_Auftrag_Anlegen(queue, titel, kopien, grau);
    };
    ausgabe.Auftrag_Senden = [queue](int32_t job, const QString& pdf, QString& fehler) {
        return Cups_Auftrag_Senden(queue, job, pdf, fehler);
    };
    Print_Pages(z, u, ausgabe);
}

int32_t Cups_Auftrag_Anlegen(const QString& queue, const QString& titel, int32_t kopien, bool grau)
{
#ifdef KORVAT_HAVE_CUPS
    cups_option_t* optionen = nullptr;
    int anzahl = 0;
    anzahl = cupsAddOption("copies", QByteArray::number(std::max(1, kopien)).constData(), anzahl, &optionen);
    anzahl = cupsAddOption("print-color-mode", grau ? "monochrome" : "color", anzahl, &optionen);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), titel.toUtf8().constData(), anzahl,
                                  optionen);
    cupsFreeOptions(anzahl, optionen);
    return job;
#else
    (void)queue, (void)titel, (void)kopien, (void)grau;
    return 0;
#endif
}

bool Cups_Auftrag_Senden(const QString& queue, int32_t job, const QString& pdf_datei, QString& fehler)
{
#ifdef KORVAT_HAVE_CUPS
    QFile f(pdf_datei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = f.errorString();
        cupsCancelJob(queue.toUtf8().constData(), job);
        return false;
    }
    const QByteArray name = queue.toUtf8();
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, "KORVAT 1610", CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        fehler = QString::fromUtf8(cupsLastErrorString());
        cupsCancelJob(name.constData(), job);
        return false;
    }
    bool ok = true;
    while (ok && !f.atEnd()) {
        const QByteArray stück = f.read(1 << 16);
        ok = !stück.isEmpty() &&
             cupsWriteRequestData(CUPS_HTTP_DEFAULT, stück.constData(), size_t(stück.size())) == HTTP_STATUS_CONTINUE;
    }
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
