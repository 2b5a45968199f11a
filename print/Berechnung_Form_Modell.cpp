/*
 * Carries out the toolbar commands of the protocol window on a read-only line view and one shared
 * selection. Saving and copying take either the selected range or the whole text, depending on the
 * user's answer in Teil_Nehmen; printing works from the composed protocol text instead. Searching
 * moves the selection through Auswahl_Setzen and then notifies the window. The services in u_ are
 * optional, so each command checks the pointers and callbacks it needs. A held search key links
 * Taste_Unten, such_Timer and Taste_Oben through letzte_taste_.
 */
#include "print/Berechnung_Form_Modell.h"

#include "common/Am_Ende.h"
#include "platform/Ausgabe_Datei.h"
#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Shell.h"
#include "common/Umgebung.h"
#include "print/Seiten_Satz.h"
#include "project/Projekt.h"

#include <QFileInfo>

// Works on a copy and swaps character for character, so the length stays the same: "A/B" becomes
// "A_B". An empty title stays empty.
QString Protokoll_Dateiname(const QString& titel)
{
    QString name = titel;
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F) c = u'_';
    return name;
}

// A false result has two forms: with ersetzen_verweigert set, fehler is left untouched and nothing
// has been written; otherwise fehler holds the reason. Callers must look at the flag first.
bool Datei_Ersetzen(const QString& datei, const std::function<bool(QIODevice& datei)>& schreiben, QString& fehler,
                    bool& ersetzen_verweigert, const QString& projekt)
{
    ersetzen_verweigert = false;
    const QFileInfo info(datei);
    // An existing file in a folder that may not be written cannot be
    // replaced, and keeps its old message; a link or a file of another kind
    // is refused with its reason.
    if (info.exists() && !info.isSymLink() && info.isFile() && !QFileInfo(info.absolutePath()).isWritable()) {
        ersetzen_verweigert = true;
        return false;
    }
    Ausgabe_Art art;
    art.projekt = projekt;
    Ausgabe_Fehler fehler_art = Ausgabe_Fehler::Keiner;
    QString grund;
    if (Ausgabe_Schreiben(datei, art, schreiben, &grund, &fehler_art)) return true;
    // For a refusal, grund is completed to a sentence with the words in front; for other failures
    // it is passed on as it is.
    fehler = fehler_art == Ausgabe_Fehler::Verweigert ? QStringLiteral("Die Datei ") + grund : grund;
    return false;
}

// The view is kept by reference and must outlive this object; the texts and the surroundings are
// owned here.
Berechnung_Form_Modell::Berechnung_Form_Modell(const Protokoll_Ansicht& ansicht, QString protokoll_text, QString titel,
                                               Berechnung_Umfeld umfeld)
    : a_(ansicht), protokoll_text_(std::move(protokoll_text)), titel_(std::move(titel)), u_(std::move(umfeld))
{}

void Berechnung_Form_Modell::Auswahl_Setzen(int64_t start, int64_t länge)
{
    // The start is limited first because the room left for the length depends on it. With a text
    // of 100 characters, start 90 and length 20 give 90 and 10; start 150 gives an empty selection
    // at 100.
    SelStart = std::clamp<int64_t>(start, 0, a_.Länge());
    SelLength = std::clamp<int64_t>(länge, 0, a_.Länge() - SelStart);
}

// A key that matches none of these does nothing.
void Berechnung_Form_Modell::Ausgabe_Leiste_Click(const QString& key)
{
    if (key == QStringLiteral("Neu_Drucken"))
        Drucken();
    else if (key == QStringLiteral("Speichern"))
        Speichern(false);
    else if (key == QStringLiteral("RTF_Speichern"))
        Speichern(true);
    else if (key == QStringLiteral("Kopieren"))
        Kopieren(false);
    else if (key == QStringLiteral("RTF_Kopieren"))
        Kopieren(true);
    else if (key == QStringLiteral("Suchen_Button"))
        Suchen_Click();
}

void Berechnung_Form_Modell::Drucken()
{
    if (!u_.zustand || !u_.druck || !u_.quelle.env) return;
    if (Beschäftigt) Beschäftigt(QStringLiteral("Die Druck-Vorschau wird erzeugt. Bitte warten..."), true);
    Am_Ende frei([this] {
        if (Beschäftigt) Beschäftigt(QString(), false);
    });
    Druck_Zustand& z = *u_.zustand;
    const Seiten_Satz satz(u_.quelle.env->Path_Temp);
    // The pages show the protocol as the command composed it: the job is
    // made without the list, so the total protocol is not joined again.
    Druck_Quelle quelle = u_.quelle;
    // Only the local copy loses its list; u_.quelle keeps it for the next print.
    quelle.liste = nullptr;
    Druck_Auftrag auftrag = Druck_Auftrag_Für(quelle, z.Druck_Art, satz);
    auftrag.Protokoll_Text = protokoll_text_;
    const Druck_Kopf_Daten kopf = u_.quelle.projekt ? u_.quelle.projekt->Druck_Kopf : Druck_Kopf_Daten();
    // Clears the status text alone; the busy state lasts until frei ends it.
    const auto vorschau_fertig = [this] {
        if (Status_Text) Status_Text(QString());
    };
    if (!Druck_Ablauf(z, *u_.druck, auftrag, satz, &kopf, u_.Druck_Kopf_Setzen, vorschau_fertig) && u_.messages)
        Show_Message(*u_.messages, Msg::Information, QString::fromUtf16(Drucker_Fehler_Text),
                     QStringLiteral("Drucker"));
}

bool Berechnung_Form_Modell::Teil_Nehmen(const QString& frage, const QString& titel)
{
    // Without a selection there is nothing to choose, so no question appears and the caller takes
    // the whole text.
    if (SelLength <= 0 || !u_.messages) return false;
    return Show_Message(*u_.messages, Msg::Ja_Nein + Msg::Frage, frage, titel) == Antwort::Ja;
}

QString Berechnung_Form_Modell::Inhalt_Text(const QString& frage, const QString& titel)
{
    return Teil_Nehmen(frage, titel) ? a_.Text(SelStart, SelLength) : a_.Ganzer_Text();
}

void Berechnung_Form_Modell::Speichern(bool rtf)
{
    if (!u_.dialoge || !u_.messages) return;
    // The starting folder is looked for only while the dialog has none yet. The project file's
    // folder comes first, then Path_Projekte; the INI entry is read only when there is no project
    // file and Path_Projekte doesn't exist. If nothing fits, InitDir stays empty.
    if (dlg_.InitDir.isEmpty()) {
        const auto da = [](const QString& ordner) { return !ordner.isEmpty() && Dir_Exists(ordner); };
        if (!u_.Massen_Datei.isEmpty()) {
            const QString ordner = Get_Parent_Path(u_.Massen_Datei);
            if (da(ordner))
                dlg_.InitDir = ordner;
            else if (da(u_.Path_Projekte))
                dlg_.InitDir = u_.Path_Projekte;
        } else if (da(u_.Path_Projekte)) {
            dlg_.InitDir = u_.Path_Projekte;
        } else if (!u_.Path_DIN_EN_1610_Ini.isEmpty()) {
            const QString ordner = Ini_Read(QStringLiteral("Open"), QStringLiteral("Path"), u_.Path_DIN_EN_1610_Ini);
            if (da(ordner)) dlg_.InitDir = ordner;
        }
    }
    const QString filter = rtf ? QStringLiteral("Rich-Text-Format-Dateien (*.RTF)|*.RTF|Alle Dateien (*.*)|*.*")
                               : QStringLiteral("Text-Dateien (*.TXT)|*.TXT|Alle Dateien (*.*)|*.*");
    const QString datei = File_Save_Dialog(dlg_, *u_.dialoge, *u_.messages, QStringLiteral("Speichern"), filter,
                                           Dialog_Flag::Overwrite_Prompt, Protokoll_Dateiname(titel_));
    if (datei.isEmpty()) return;

    // Asked only after a file has been chosen, so cancelling the dialog raises no further
    // question.
    const bool teil =
        Teil_Nehmen(rtf ? QStringLiteral("Möchten Sie nur den markierten Text in die RTF-Datei speichern?")
                        : QStringLiteral("Möchten Sie nur den markierten Text in die Text-Datei speichern?"),
                    QStringLiteral("Speichern"));
    // For a view of length 100 the whole RTF covers 100 characters and the whole text 99, since
    // schreiben adds the closing line end itself. The max keeps an empty view at 0 instead of -1.
    const int64_t start = teil ? SelStart : 0;
    // The whole RTF takes every line; the whole text ends before the last line end.
    const int64_t länge = teil ? SelLength : (rtf ? a_.Länge() : std::max<int64_t>(0, a_.Länge() - 1));
    // The content as one text followed by CR LF, written in blocks as it is made.
    const auto schreiben = [&](QIODevice& f) {
        const auto senke = [&f](QByteArrayView b) { return f.write(b.data(), b.size()) == b.size(); };
        // The line end is written only after the content succeeded; a short write in either makes
        // the whole output count as failed.
        return (rtf ? a_.RTF_Schreiben(start, länge, senke) : a_.Text_1252_Schreiben(start, länge, senke)) &&
               f.write("\r\n", 2) == 2;
    };
    QString fehler;
    bool verweigert = false;
    // Written beside and renamed: a failed write leaves the old file whole.
    if (!Datei_Ersetzen(datei, schreiben, fehler, verweigert, u_.Massen_Datei)) {
        if (verweigert)
            Show_Message(
                *u_.messages, Msg::Information,
                QStringLiteral("Die Ausgabe-Datei '") + datei + QStringLiteral("' konnte nicht gelöscht werden!"),
                QStringLiteral("Löschen"));
        else
            Show_Message(*u_.messages, Msg::Information,
                         QStringLiteral("Die Ausgabe-Datei '") + datei +
                             QStringLiteral("' konnte nicht geschrieben werden!\r\n\r\n") + fehler,
                         QStringLiteral("Speichern"));
        return;
    }
    const QString frage = rtf ? QStringLiteral("Möchten Sie die gespeicherte RTF-Datei nach bearbeiten?")
                              : QStringLiteral("Möchten Sie die gespeicherte Text-Datei nach bearbeiten?");
    if (Show_Message(*u_.messages, Msg::Ja_Nein + Msg::Frage + Msg::Zweiter, frage, QStringLiteral("Bearbeiten")) ==
            Antwort::Ja &&
        u_.shell) {
        // Our own file goes to the application for it, never started as a
        // program; a desktop that cannot open it says so.
        Shell_Open_Document(*u_.shell, *u_.messages, QStringLiteral("Open"), datei, Get_Parent_Path(datei));
    }
}

void Berechnung_Form_Modell::Kopieren(bool rtf)
{
    if (rtf) {
        // The answer is taken once and used for both forms, so the RTF and the plain text beside
        // it cover the same range.
        const bool teil =
            Teil_Nehmen(QStringLiteral("Möchten Sie nur den markierten Text als RTF in die Zwischenablage kopieren?"),
                        QStringLiteral("Zwischenablage"));
        const QByteArray daten = teil ? a_.RTF(SelStart, SelLength) : a_.Ganzes_RTF();
        const QString text = teil ? a_.Text(SelStart, SelLength) : a_.Ganzer_Text();
        if (u_.RTF_Kopieren) u_.RTF_Kopieren(daten, text);
    } else {
        const QString text =
            Inhalt_Text(QStringLiteral("Möchten Sie nur den markierten Text in die Zwischenablage kopieren?"),
                        QStringLiteral("Zwischenablage"));
        if (u_.Text_Kopieren) u_.Text_Kopieren(text);
    }
}

void Berechnung_Form_Modell::Suchen_Click()
{
    if (!u_.Suchbegriff || !u_.Suchen_Dialog) return;
    // The dialog edits a copy, so cancelling leaves the shared search term as it was.
    QString begriff = *u_.Suchbegriff;
    if (!u_.Suchen_Dialog(begriff)) return;
    *u_.Suchbegriff = begriff;
    Suche_Text();
}

void Berechnung_Form_Modell::Suche_Text()
{
    if (!u_.Suchbegriff || u_.Suchbegriff->isEmpty()) return;
    const QString& begriff = *u_.Suchbegriff;
    // Starting one past the selection makes a repeated search move on: after a hit at 40 it looks
    // from 41. Without a further hit it wraps to the beginning, so a single occurrence is found
    // again at its own place.
    int64_t treffer = a_.Suchen(begriff, SelStart + 1);
    if (treffer < 0) treffer = a_.Suchen(begriff, 0);
    if (treffer < 0) {
        if (u_.messages)
            Show_Message(
                *u_.messages, Msg::Information,
                QStringLiteral("Der Suchbegriff '") + begriff + QStringLiteral("' konnte nicht gefunden werden!"),
                QStringLiteral("Suchen"));
        return;
    }
    Auswahl_Setzen(treffer, begriff.size());
    // Called after the selection is set, so the listener already reads the new position.
    if (Auswahl_Geändert) Auswahl_Geändert();
}

bool Berechnung_Form_Modell::Taste_Unten(int key)
{
    // Cleared for every key, so the repeat is requested only by a press that searched directly;
    // when the dialog has to ask for a term first, it stays off.
    timer_an_ = false;
    if (key != 114) return false;
    if (u_.Suchbegriff && !u_.Suchbegriff->isEmpty()) {
        letzte_taste_ = 114;
        Suche_Text();
        timer_an_ = true;
    } else {
        Suchen_Click();
    }
    return true;
}

bool Berechnung_Form_Modell::such_Timer()
{
    // Taste_Oben sets letzte_taste_ to 0, so the first tick after the key is released searches no
    // more and ends the repeat. The term is checked again because it is shared and may have
    // changed between ticks.
    if (letzte_taste_ != 114 || !u_.Suchbegriff || u_.Suchbegriff->isEmpty()) return false;
    Suche_Text();
    return true;
}
