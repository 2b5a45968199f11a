#include "app/widgets/Druck_Leiste.h"

#include "app/Hauptfenster_Regeln.h"
#include "calc/Projekt_Sitzung.h"
#include "common/Dateidialog.h"
#include "common/Ini.h"
#include "common/Umgebung.h"
#include "hosting/Control_Environment.h"
#include "platform/Shell_Start.h"
#include "project/Projekt_Dokument.h"
#include "app/widgets/Geometrie_Log.h"
#include "common/widgets/Dialog_Rolle.h"
#include "common/widgets/Fenster.h"
#include "print/Protokoll_RTF.h"
#include "common/Dateien.h"
#include "grid/Dialog_Antwort.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "print/widgets/Berechnung_Form.h"
#include "print/widgets/Druck_Dialog.h"
#include "print/widgets/Qt_Druck_Dialog_Dienst.h"
#include "print/widgets/Schichten_Form.h"
#include "strangimport/widgets/Rohrtypen_Form.h"
#include "strangimport/widgets/Strang_Import_Fenster.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTimer>

Druck_Leiste::Druck_Leiste(const Seiten_Kontext& kontext, Projekt_Sitzung& sitzung, Druck_Leiste_Hauptfenster& fenster)
    : k_(kontext), sitzung_(sitzung), f_(fenster), befehle_(*this, zustand_)
{}

Druck_Leiste::~Druck_Leiste()
{
    while (sanduhr_ > 0) {
        QApplication::restoreOverrideCursor();
        --sanduhr_;
    }
}

const Umgebung& Druck_Leiste::Env() { return k_.Env; }
Message_Service& Druck_Leiste::Messages() { return k_.Messages; }

Druck_Dialog_Dienst& Druck_Leiste::Druck_Dialog()
{
    if (Dialog_Dienst) return *Dialog_Dienst;
    if (!dialog_) {
        Control_Environment env = k_.Environment;
        env.Messages = &k_.Messages;
        dialog_ = std::make_unique<Qt_Druck_Dialog_Dienst>(k_.Env, k_.Messages, k_.Dialoge, env, k_.Fenster);
        dialog_->Path_DIN_EN_1610_Ini = Programm_Ini(k_.Env);
        dialog_->Dlg = &k_.Dlg;
        dialog_->ini = &k_.Cache;
        dialog_->Hilfe = [this] { f_.Hilfe_Inhalt(); };
        // Where its controls stand once it is shown (tests of the real program).
        if (!f_.Geometrie_Log().isEmpty())
            dialog_->Bei_Anzeige = [this](QWidget& d) {
                // Whether its pages are being composed, and what its fields show.
                auto* dialog = dynamic_cast<::Druck_Dialog*>(&d);
                Geometrie_Log_Folgen(&d, f_.Geometrie_Log() + QStringLiteral(".Druck_Dialog"), [dialog] {
                    const bool läuft = dialog && dialog->Modell().Komponiert();
                    return QStringList{QStringLiteral("Komposition\t") + QString::number(läuft ? 1 : 0)};
                });
            };
    }
    dialog_->Massen_Datei = k_.Dokument.Daten().Massen_Datei;
    return *dialog_;
}

const Projekt& Druck_Leiste::Daten() { return k_.Dokument.Daten(); }
void Druck_Leiste::Eingaben_Übernehmen() { sitzung_.Eingaben_Übernehmen(); }

void Druck_Leiste::Druck_Kopf_Setzen(const Druck_Kopf_Daten& kopf) { k_.Dokument.Ändern(Druck_Kopf_Änderung(kopf)); }

int32_t Druck_Leiste::get_Tab_Index() { return f_.get_Tab_Index(); }
void Druck_Leiste::set_Tab_Index(int32_t seite) { f_.set_Tab_Index(seite); }
void Druck_Leiste::BeginUpdate() { f_.BeginUpdate(); }
void Druck_Leiste::EndUpdate() { f_.EndUpdate(); }
void Druck_Leiste::Print_Leiste_Click(const QString& key)
{
    // The command runs under the session's busy guard, which pauses the
    // catalogue watch for its whole length; its dialogs wait for the user.
    Sitzung_Beschäftigt beschäftigt(sitzung_, Sitzung_Beschäftigt::Eingaben::Durchlassen);
    // Each command reads the list as the records stand when it runs.
    liste_gebaut_ = false;
    befehle_.Print_Leiste_Click(key);
}

// The commands read the session's list. The list page shows it and keeps it
// as it shows it, rebuilt after every recalculation and grouping change
// while it shows, its cells as the user set them there; a command on another
// page has it built anew from the records alone: no grid filled for a page
// nobody sees. In the list's DA11 edit mode it carries the position
// numbers, as the page shows them.
void Druck_Leiste::Load_DN()
{
    sitzung_.Liste_Neu_Aufbauen(f_.Liste_Seite().DA11_Bearbeitung());
    liste_gebaut_ = true;
}

const Druck_Liste* Druck_Leiste::Liste()
{
    Druck_Leiste_Liste& seite = f_.Liste_Seite();
    if (!seite.Gezeigt() && !liste_gebaut_) Load_DN();
    // The rows as shown or built; the columns as the user has the list.
    liste_ = std::make_unique<Mengen_Druck_Liste>(sitzung_.Gebaute_Liste(), seite.Spalten(),
                                                  k_.Dokument.Ansicht().Current_Gruppierung);
    return liste_.get();
}

void Druck_Leiste::Beschäftigt(const QString& status_text, bool an)
{
    f_.Status_Setzen(status_text);
    if (an) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        ++sanduhr_;
    } else if (sanduhr_ > 0) {
        QApplication::restoreOverrideCursor();
        --sanduhr_;
    }
    k_.Fenster->setEnabled(!an);
}

void Druck_Leiste::Status_Text(const QString& text) { f_.Status_Setzen(text); }

QRect Druck_Leiste::Arbeitsbereich() const
{
    const QRect raum = Dialog_Raum(k_.Fenster);
    return raum.isEmpty() ? QRect(0, 0, 1280, 800) : raum;
}

Druck_Quelle Druck_Leiste::Quelle()
{
    Druck_Quelle q;
    q.projekt = &k_.Dokument.Daten();
    q.env = &k_.Env;
    q.messages = &k_.Messages;
    q.liste = liste_.get();
    return q;
}

void Druck_Leiste::Protokoll_Zeigen(const QString& protokoll_text, const QString& protokoll_titel, Druck_Zustand& z)
{
    const RTF_Einstellungen e =
        RTF_Einstellungen_Lesen(Add_Backslash(k_.Env.Path_Program) + QStringLiteral("Print.ini"));
    Qt_Text_Messer messer;
    const Protokoll_Ansicht ansicht(protokoll_text, e, messer);
    Berechnung_Umfeld u;
    u.messages = &k_.Messages;
    u.dialoge = &k_.Dialoge;
    u.shell = &k_.Shell;
    u.Suchbegriff = &Suchbegriff;
    u.zustand = &z;
    u.druck = &Druck_Dialog();
    u.quelle = Quelle();
    u.Druck_Kopf_Setzen = [this](const Druck_Kopf_Daten& k) { Druck_Kopf_Setzen(k); };
    u.Massen_Datei = k_.Dokument.Daten().Massen_Datei;
    u.Path_Projekte = k_.Env.Path_Projekte;
    u.Path_DIN_EN_1610_Ini = Programm_Ini(k_.Env);
    u.Text_Kopieren = [](const QString& text) {
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(text);
    };
    u.RTF_Kopieren = [](const QByteArray& rtf, const QString& text) {
        QApplication::clipboard()->clear();
        auto* daten = new QMimeData;
        daten->setData(QStringLiteral("text/rtf"), rtf);
        daten->setData(QStringLiteral("application/rtf"), rtf);
        daten->setText(text);
        QApplication::clipboard()->setMimeData(daten);
    };
    Berechnung_Form* fenster = nullptr;
    u.Suchen_Dialog = [&fenster](QString& begriff) {
        Dialog_Antwort antwort;
        Suchen_Form suchen(antwort, begriff, fenster);
        suchen.exec();
        return !antwort.Dialog_Result.isEmpty();
    };
    Berechnung_Form_Modell modell(ansicht, protokoll_text, protokoll_titel, u);
    Control_Environment env = k_.Environment;
    env.Messages = &k_.Messages;
    // Windows of their own: the main window is disabled meanwhile, and its children with it.
    Berechnung_Form form(modell, env, nullptr);
    fenster = &form;
    form.Hilfe = [this] { f_.Hilfe_Inhalt(); };
    form.Zeiger_Zurück = [this] {
        if (sanduhr_ > 0) {
            QApplication::restoreOverrideCursor();
            --sanduhr_;
        }
    };
    form.Load(Arbeitsbereich());
    if (Bei_Fenster) Bei_Fenster(form);
    // Where its controls stand, once it is shown and wherever it is placed
    // then (tests of the real program).
    if (!f_.Geometrie_Log().isEmpty())
        Geometrie_Log_Folgen(&form, f_.Geometrie_Log() + QStringLiteral(".Berechnung_Form"));
    Show_Dialog(&form, k_.Fenster);
}

void Druck_Leiste::Schichten_Zeigen(bool schichten_modus, Druck_Zustand& z)
{
    Control_Environment env = k_.Environment;
    env.Messages = &k_.Messages;
    Schichten_Form form(z, Druck_Dialog(), Quelle(), k_.Messages, env, nullptr);
    form.Hilfe = [this] { f_.Hilfe_Inhalt(); };
    form.Load(schichten_modus, schichten_modus ? f_.Schichten_Aufbau_Datei() : f_.Haltungs_Aufbau_Datei(),
              Arbeitsbereich());
    if (Bei_Fenster) Bei_Fenster(form);
    Show_Dialog(&form, k_.Fenster);
}

bool Druck_Leiste::Rohrtypen_Zeigen()
{
    if (Rohrtypen) return Rohrtypen();
    Rohrtypen_Fenster_Umfeld u{k_.Fenster, k_.Dienste, k_.Grids,    k_.Messages,
                               k_.Shell,   k_.Env,     k_.Dokument, [this] { f_.Hilfe_Inhalt(); },
                               {},         {}};
    if (!f_.Geometrie_Log().isEmpty())
        u.Zeigen = [this](Rohrtypen_Form& form) {
            Geometrie_Log_Folgen(&form, f_.Geometrie_Log() + QStringLiteral(".Rohrtypen_Form"));
            Show_Dialog(&form, k_.Fenster);
        };
    return ::Rohrtypen_Zeigen(u);
}

void Druck_Leiste::Übernehmen_Und_Berechnen() { sitzung_.Übernehmen_Und_Berechnen(true); }

void Druck_Leiste::Demo_Lageplan_Open() { f_.Demo_Lageplan(); }

void Druck_Leiste::DA11_Export()
{
    if (DA11)
        DA11();
    else
        f_.Liste_Seite().DA11_Export();
}

void Druck_Leiste::DN_Fokus() { f_.Liste_Seite().Fokus(); }
