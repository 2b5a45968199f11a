// The composition of the pages on the worker thread, and what the dialog
// takes over from it.
#include "print/Druck_Dialog_Modell.h"

#include "common/Str.h"
#include "print/Druck_Dialog_Intern.h"

#include <QStringList>

namespace {
namespace hier {

// Everything the pages of a composition depend on.
QString Auftrag_Schlüssel(const Druck_Zustand& z, const Druck_Auftrag& auftrag, bool grau)
{
    const Druck_Kopf_Daten& k = z.Druck_Kopf_Dialog;
    const QStringList teile = {QString::number(z.Druck_Art),
                               Str_Value(z.Ausgabe_Links),
                               Str_Value(z.Ausgabe_Oben),
                               Str_Value(z.Ausgabe_Rechts),
                               Str_Value(z.Ausgabe_Unten),
                               k.Text1,
                               k.Text2,
                               k.Text3,
                               k.Text4,
                               QString::number(k.Text1_Flag),
                               QString::number(k.Text2_Flag),
                               QString::number(k.Text3_Flag),
                               QString::number(k.Text4_Flag),
                               QString::number(k.Line_Flag),
                               z.Printer_hDC->Gerät,
                               QString::number(z.Printer_hDC->gerät.dpi),
                               QString::number(grau),
                               auftrag.Path_Temp,
                               QString::number(auftrag.Prozess_Id)};
    return teile.join(QChar(0));
}

}  // namespace hier
}  // namespace

void Druck_Dialog_Modell::Komposition_Starten()
{
    Druck_Auftrag auftrag = Auftrag ? Auftrag() : Druck_Auftrag();
    auftrag.Druck_Art = z_.Druck_Art;
    auftrag.Druckbereich_Links = z_.Ausgabe_Links;
    auftrag.Druckbereich_Oben = z_.Ausgabe_Oben;
    auftrag.Druckbereich_Rechts = z_.Ausgabe_Rechts;
    auftrag.Druckbereich_Unten = z_.Ausgabe_Unten;
    auftrag.Druck_Kopf_Dialog = z_.Druck_Kopf_Dialog;
    auftrag.Drucker_Name = z_.Printer_hDC->Gerät;
    const bool grau = Anzeige.Color == 1;

    const QString schlüssel = hier::Auftrag_Schlüssel(z_, auftrag, grau);
    // The page files already hold this job (or are being written for it).
    if (schlüssel == komponiert_schlüssel_ && (!lauf_ || !lauf_->abbrechen.load())) return;

    Lauf_Beenden();
    Lauf_Abschließen();
    z_.Path_Temp = auftrag.Path_Temp;
    z_.Prozess_Id = auftrag.Prozess_Id;
    z_.Grau = grau;
    komponiert_schlüssel_ = schlüssel;
    fehlermeldung_.clear();
    vorschau_gemeldet_.clear();
    if (z_.Ausgabe_Rechts - z_.Ausgabe_Links <= 0 || z_.Ausgabe_Unten - z_.Ausgabe_Oben <= 0) {
        // Margins that leave no room would end in a page that cannot be
        // made, or in no page at all without a word. The preview says so
        // where the page would stand: a box of its own would come on top of
        // the margin box's own message about its bound.
        if (!auftrag.Path_Temp.isEmpty()) Seiten_Dateien_Löschen(auftrag.Path_Temp, auftrag.Prozess_Id);
        z_.Anzahl_Seiten = 0;
        z_.Akt_Seite = 0;
        Anzeige.Banner = true;
        Anzeige.Banner_Text = Druck_Anzeige::Kein_Platz_Text;
        Plot();
        return;
    }

    lauf_ = std::make_unique<Lauf>();
    lauf_->auftrag = std::move(auftrag);
    lauf_->gerät = z_.Printer_hDC->gerät;
    lauf_->grau = grau;
    lauf_->melden = Bei_Fortschritt;
    ++kompositionen_;
    z_.Anzahl_Seiten = 0;
    Anzeige.Banner = true;
    Anzeige.Banner_Text = QStringLiteral("Die Druck-Vorschau für '") + z_.Printer_hDC->Gerät +
                          QStringLiteral("'wird erzeugt. Bitte warten...");
    if (!Faden) {
        if (!eigener_faden_) eigener_faden_ = std::make_unique<Arbeits_Faden>();
        Faden = eigener_faden_.get();
    }
    lauf_->Starten(*Faden);
}

void Druck_Dialog_Modell::Lauf_Beenden()
{
    if (!lauf_ || lauf_->übernommen) return;
    if (lauf_->fertig.load()) {
        lauf_->Warten();
        return;
    }
    // The files of a run stopped halfway are no composition of the job.
    komponiert_schlüssel_.clear();
    lauf_->Abbrechen();
    lauf_->fertig.store(true);
}

bool Druck_Dialog_Modell::Komponiert() const { return lauf_ && !lauf_->fertig.load(); }

int32_t Druck_Dialog_Modell::Seiten_Geschrieben() const { return lauf_ ? lauf_->geschrieben.load() : z_.Anzahl_Seiten; }

void Druck_Dialog_Modell::Lauf_Abschließen()
{
    if (!lauf_ || lauf_->übernommen || !lauf_->fertig.load()) return;
    lauf_->Warten();
    lauf_->übernommen = true;
    const bool abgebrochen = lauf_->abbrechen.load();
    // A stopped run leaves the pages it wrote, and says so in its result.
    z_.Anzahl_Seiten = lauf_->ergebnis.Seiten_Anzahl;
    if (!abgebrochen && lauf_->ergebnis.Vorschau_Seite == 1) z_.Akt_Seite = 1;
    Anzeige.Banner = false;
    if (!abgebrochen) fehlermeldung_ = lauf_->ergebnis.Fehlermeldung;
    if (!fehlermeldung_.isEmpty()) {
        // No page is offered, and the preview says why where the page would
        // stand: its first sentence, the box below tells it whole.
        Anzeige.Banner = true;
        Anzeige.Banner_Text = fehlermeldung_.section(QStringLiteral("\r\n\r\n"), 0, 0)
                                  .replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    }
    Seitenanzahl_Zeigen();
    // A run that failed has told its reasons to no one yet.
    const auto meldungen = std::move(lauf_->sammler.meldungen);
    lauf_->sammler.meldungen.clear();
    if (!abgebrochen)
        for (const auto& m : meldungen) Show_Message(messages_, m.style, m.prompt, m.title);
}

void Druck_Dialog_Modell::Fortschritt_Übernehmen()
{
    if (!lauf_ || lauf_->übernommen) return;
    if (lauf_->fertig.load()) {
        Lauf_Abschließen();
        Plot();
        return;
    }
    z_.Anzahl_Seiten = lauf_->geschrieben.load();
    Seitenanzahl_Zeigen();
    if (z_.Anzahl_Seiten >= 1 && !lauf_->erste_gezeigt) {
        lauf_->erste_gezeigt = true;
        Anzeige.Banner = false;
        Plot();
    }
}

void Druck_Dialog_Modell::Seitenanzahl_Zeigen()
{
    // A job whose pages could not be made has no page total to show.
    Anzeige.Seitenanzahl = fehlermeldung_.isEmpty() ? QStringLiteral("Seitenanzahl: ") + Str_Value(z_.Anzahl_Seiten)
                                                    : QStringLiteral("Seitenanzahl:");
}

void Druck_Dialog_Modell::Komposition_Abbrechen()
{
    Lauf_Beenden();
    Lauf_Abschließen();
}

void Druck_Dialog_Modell::Warten_Auf_Ende()
{
    dd_.Schreiben_Abwarten();
    if (!lauf_ || lauf_->übernommen) return;
    lauf_->Warten();
    Lauf_Abschließen();
    Plot();
}
