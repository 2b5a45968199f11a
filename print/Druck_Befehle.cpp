/*
 * Turns a toolbar key into one of the print commands and runs it against the main window
 * interface. The dialog prints go through Dialog_Druck, which builds a page set and a job and lets
 * Druck_Ablauf show the dialog and print. The two protocols are first joined to text and shown in
 * the protocol window through Protokoll_Anzeigen. All commands share the state z_, whose kind,
 * definition file and orientation are set before a window opens. Scope guards undo the frozen tab
 * strip and the busy state when a command returns early or throws.
 */
#include "print/Druck_Befehle.h"

#include "common/Am_Ende.h"
#include "common/Dateien.h"
#include "common/Message.h"
#include "common/Umgebung.h"
#include "print/Druck_Auftrag_Fuer.h"
#include "print/Protokoll_Verbinden.h"
#include "print/Seiten_Satz.h"
#include "project/Projekt.h"

#include <algorithm>
#include <utility>

namespace {
namespace hier {

const QString Text_Druckvorschau = QStringLiteral("Druckvorschau wird erzeugt. Bitte warten ...");
const QString Text_Vorschau = QStringLiteral("Vorschau wird erzeugt. Bitte warten ...");

// Definition files are named without a folder by the commands and looked up in Path_DDUVO.
QString Definition(const Umgebung& env, const QString& datei) { return Add_Backslash(env.Path_DDUVO) + datei; }

}  // namespace hier
}  // namespace

bool Druck_Kopf_Geändert(const Druck_Kopf_Daten& a, const Druck_Kopf_Daten& b)
{
    return a.Text1 != b.Text1 || a.Text2 != b.Text2 || a.Text3 != b.Text3 || a.Text4 != b.Text4 ||
           a.Text1_Flag != b.Text1_Flag || a.Text2_Flag != b.Text2_Flag || a.Text3_Flag != b.Text3_Flag ||
           a.Text4_Flag != b.Text4_Flag || a.Line_Flag != b.Line_Flag;
}

bool Druck_Ablauf(Druck_Zustand& z, Druck_Dialog_Dienst& dienst, const Druck_Auftrag& auftrag, const Seiten_Satz& satz,
                  const Druck_Kopf_Daten* kopf, const std::function<void(const Druck_Kopf_Daten&)>& kopf_zurück,
                  const std::function<void()>& vorschau_fertig)
{
    // Leaves before the dialog and before z is touched, so the caller can report the failure with
    // its state unchanged.
    if (!satz.Gültig()) return false;
    // The page set is emptied however the dialog ends.
    Am_Ende leeren([&] { satz.Leeren(); });
    if (kopf) z.Druck_Kopf_Dialog = *kopf;
    // A result left from an earlier dialog would otherwise start printing even if this one is
    // cancelled.
    z.Dialog_Result.clear();
    dienst.Dialog_Zeigen(z, auftrag);
    // The dialog edits the copy in z, so *kopf still holds the titles as they were handed in and
    // serves as the comparison. This stands before the print test because changed titles are kept
    // even when nothing is printed.
    if (kopf && kopf_zurück && Druck_Kopf_Geändert(z.Druck_Kopf_Dialog, *kopf)) kopf_zurück(z.Druck_Kopf_Dialog);
    // Any non-empty result means print. It is cleared before printing so that it counts once.
    if (!z.Dialog_Result.isEmpty()) {
        z.Dialog_Result.clear();
        if (vorschau_fertig) vorschau_fertig();
        dienst.Seiten_Drucken(z);
    }
    return true;
}

void Druck_Befehle::Print_Leiste_Click(const QString& key)
{
    f_.BeginUpdate();
    // Waiting events are handled while the strip is still frozen, and the second pump lets the
    // window catch up once it is released.
    Am_Ende pausen([this] {
        f_.Messages().Pump_Events();
        f_.EndUpdate();
        f_.Messages().Pump_Events();
    });
    f_.Messages().Pump_Events();
    // What is typed in a field belongs to the project before anything reads it.
    f_.Eingaben_Übernehmen();
    // Read once, before a command changes the page. Page 3 shows the list, and a list that shows
    // is printed in its present order and state; otherwise Load_DN rebuilds it from the records
    // first.
    const bool liste_zeigt = f_.get_Tab_Index() == 3;
    if (key == QStringLiteral("Ein_Drucken")) {
        // The current section's commands belong to page 2, so the window changes there first; if
        // it already shows, nothing is switched.
        if (f_.get_Tab_Index() != 2) f_.set_Tab_Index(2);
        Print_Eingabe();
    } else if (key == QStringLiteral("Ein_Gesamt_Drucken")) {
        if (!liste_zeigt) f_.Load_DN();
        Print_Eingabe_Gesamt();
    } else if (key == QStringLiteral("H_Drucken")) {
        if (f_.get_Tab_Index() != 2) f_.set_Tab_Index(2);
        Print_Protokoll();
    } else if (key == QStringLiteral("Print_button")) {
        if (!liste_zeigt) f_.Load_DN();
        Print_Liste();
    } else if (key == QStringLiteral("Haltung_Liste_Druck")) {
        // The command rebuilds the list itself when its page is not showing.
        Print_Haltung_Liste();
    } else if (key == QStringLiteral("Show_Haltung")) {
        Show_Layers_Print(false);
    } else if (key == QStringLiteral("Show_Schichten")) {
        Show_Layers_Print(true);
    } else if (key == QStringLiteral("Rohrtypen")) {
        Show_Rohrtypen();
    } else if (key == QStringLiteral("Lageplan")) {
        f_.Demo_Lageplan_Open();
    } else if (key == QStringLiteral("DA11")) {
        f_.DA11_Export();
    }
}

void Druck_Befehle::Dialog_Druck(int16_t art, const QString& definition, int16_t orientierung)
{
    f_.Messages().Pump_Events();
    f_.Beschäftigt(hier::Text_Druckvorschau, true);
    // Created before the page set, so it runs after it: on return the set is destroyed first and
    // only then is the window enabled again.
    Am_Ende frei([this] {
        f_.Beschäftigt(QString(), false);
        f_.Messages().Pump_Events();
    });
    f_.Messages().Pump_Events();
    z_.Druck_Art = art;
    z_.DD_Datei = hier::Definition(f_.Env(), definition);
    // 0 means no wish: the orientation already in z_ stays. The input sheets pass 2, the result
    // list passes 0.
    if (orientierung != 0) z_.DD_Orientierung = orientierung;

    // The job holds the folder and process id of this set, so the set has to live until
    // Druck_Ablauf has returned.
    const Seiten_Satz satz(f_.Env().Path_Temp);
    Druck_Quelle q;
    q.projekt = &f_.Daten();
    q.env = &f_.Env();
    q.messages = &f_.Messages();
    q.liste = f_.Liste();
    const Druck_Auftrag auftrag = Druck_Auftrag_Für(q, art, satz);
    // A copy, not a reference, so the titles from before the dialog stay available for the
    // comparison whatever happens to the project meanwhile.
    const Druck_Kopf_Daten kopf = f_.Daten().Druck_Kopf;
    if (!Druck_Ablauf(
            z_, f_.Druck_Dialog(), auftrag, satz, &kopf, [this](const Druck_Kopf_Daten& k) { f_.Druck_Kopf_Setzen(k); },
            [this] { f_.Status_Text(QString()); }))
        Show_Message(f_.Messages(), Msg::Information, QString::fromUtf16(Drucker_Fehler_Text),
                     QStringLiteral("Drucker"));
}

void Druck_Befehle::Print_Eingabe()
{
    Dialog_Druck(Druck_Arten::Eingabewerte_Haltung, QStringLiteral("Eingabe.DDUVO"), 2);
}

void Druck_Befehle::Print_Eingabe_Gesamt()
{
    Dialog_Druck(Druck_Arten::Eingabewerte_Alle, QStringLiteral("Eingabe.DDUVO"), 2);
}

void Druck_Befehle::Print_Haltung_Liste()
{
    // Needed here as well as in the dispatch, which leaves this command's list alone; the job
    // reads its rows from Liste().
    if (f_.get_Tab_Index() != 3) f_.Load_DN();
    // The result list asks for no orientation of its own: a new definition
    // of it is made from the shared landscape standard "Quer.DDUVO", a
    // stored one is taken as the user left it.
    Dialog_Druck(Druck_Arten::Ergebnis_Liste, QStringLiteral("Quer.DDUVO"), 0);
    // Set after Dialog_Druck has returned, when its guard has already ended the busy state; a
    // disabled window could not take the focus.
    f_.DN_Fokus();
}

void Druck_Befehle::Protokoll_Anzeigen(int16_t art)
{
    // Definition, orientation and kind go into z_ before the window opens, since it receives z_
    // along with the text.
    z_.DD_Datei = hier::Definition(f_.Env(), QStringLiteral("Protokoll.DDUVO"));
    z_.DD_Orientierung = 2;
    z_.Druck_Art = art;
    f_.Protokoll_Zeigen(protokoll_text_, protokoll_titel_, z_);
    f_.Messages().Pump_Events();
    // The window is modal and has closed by now, so the text, which may be long for a whole
    // project, need not be held further.
    protokoll_text_.clear();
}

void Druck_Befehle::Print_Protokoll()
{
    f_.Messages().Pump_Events();
    f_.Beschäftigt(hier::Text_Vorschau, true);
    Am_Ende frei([this] {
        f_.Beschäftigt(QString(), false);
        f_.Messages().Pump_Events();
    });
    f_.Messages().Pump_Events();
    const Projekt& p = f_.Daten();
    // The same limits as in Druck_Auftrag_Für, so the protocol shown and the one in a print job
    // are for the same section and index.
    const int32_t strang = std::max(1, p.Current_Strang);
    const int32_t index = strang <= p.Strang_Anzahl() ? std::max(1, p.Strang(strang).Current_Index) : 1;
    protokoll_titel_ = Protokoll_Titel_Haltung(p, strang, index);
    protokoll_text_ = Protokoll_Haltung(p, strang, index);
    Protokoll_Anzeigen(Druck_Arten::Berechnungsprotokoll);
}

void Druck_Befehle::Print_Liste()
{
    f_.Beschäftigt(hier::Text_Vorschau, true);
    Am_Ende frei([this] {
        f_.Beschäftigt(QString(), false);
        f_.Messages().Pump_Events();
    });
    z_.Druck_Art = Druck_Arten::Gesamt_Berechnungsprotokoll;
    f_.Messages().Pump_Events();
    Sub_Print();
}

void Druck_Befehle::Sub_Print()
{
    protokoll_titel_ = QString::fromUtf16(Protokoll_Gesamt_Titel);
    const Druck_Liste* liste = f_.Liste();
    // No list, or no active row in it: the window opens empty.
    protokoll_text_ = liste ? Protokoll_Gesamt(f_.Daten(), Protokoll_Zeilen_Von(*liste)) : QString();
    Protokoll_Anzeigen(Druck_Arten::Gesamt_Berechnungsprotokoll);
}

void Druck_Befehle::Show_Layers_Print(bool modus)
{
    // Set before the window opens, because Schichten_Drucken takes the kind of its job from
    // z.Druck_Art.
    z_.Druck_Art = modus ? Druck_Arten::Schichten_Aufbau : Druck_Arten::Haltungsbezeichnungen;
    f_.Schichten_Zeigen(modus, z_);
    f_.Messages().Pump_Events();
}

void Druck_Befehle::Show_Rohrtypen()
{
    // A recalculation is needed only if the catalogue was read anew, as the results may rest on
    // the old pipe data.
    if (f_.Rohrtypen_Zeigen()) f_.Übernehmen_Und_Berechnen();
    f_.Messages().Pump_Events();
}

bool Schichten_Drucken(Druck_Zustand& z, Druck_Dialog_Dienst& dienst, const Druck_Quelle& quelle)
{
    // The page set needs Path_Temp, so without an environment this fails just as it does when no
    // set could be made.
    if (!quelle.env) return false;
    const Seiten_Satz satz(quelle.env->Path_Temp);
    const Druck_Auftrag auftrag = Druck_Auftrag_Für(quelle, z.Druck_Art, satz);
    // With no titles passed in, Druck_Ablauf leaves z.Druck_Kopf_Dialog as it is and reports no
    // change back.
    return Druck_Ablauf(z, dienst, auftrag, satz, nullptr, nullptr);
}
