// The page choice, the confirmation, the preview's navigation and the page
// titles.
#include "print/Druck_Dialog_Modell.h"

#include "common/Message.h"
#include "common/Str.h"
#include "print/Druck_Dialog_Intern.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace {
namespace hier {

// The whole number a text begins with (0 when it begins with no digit),
// held at the bounds of 64 bits.
int64_t Anfangszahl(const QString& s)
{
    int64_t v = 0;
    for (const QChar c : s) {
        if (c < u'0' || c > u'9') break;
        if (v > (std::numeric_limits<int64_t>::max() - 9) / 10) return std::numeric_limits<int64_t>::max();
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

}  // namespace hier
}  // namespace

// ---- page choice and confirmation ----------------------------------------------------

void Druck_Dialog_Modell::Seitenwahl(int welche)
{
    if (auswahl_wache_) return;
    auswahl_wache_ = true;
    Anzeige.alle_Seiten = welche == 0 ? 1 : 0;
    Anzeige.aktuelle_Seite = welche == 1 ? 1 : 0;
    Anzeige.Grenzen_Seite = welche == 2 ? 1 : 0;
    Anzeige.Grenzen_Enabled = welche == 2;
    auswahl_wache_ = false;
}

void Druck_Dialog_Modell::Grenzen_KeyPress(int16_t& key_ascii)
{
    if (key_ascii == 8) return;
    if (key_ascii < 0 || key_ascii > 127 || !QStringLiteral("0123456789-,").contains(QChar(key_ascii))) key_ascii = 0;
}

std::vector<uint8_t> Druck_Dialog_Modell::Seiten_Aus_Grenzen(const QString& text, int32_t anzahl)
{
    std::vector<uint8_t> seiten(size_t(std::max(anzahl, 0)) + 1, 0);
    const QStringList stücke = Str_Trim(text).split(u',');
    for (const QString& roh : stücke) {
        const QString stück = Str_Trim(roh);
        if (stück.isEmpty()) break;
        const qsizetype strich = stück.indexOf(u'-');
        int64_t anfang = hier::Anfangszahl(Str_Trim(strich < 0 ? stück : stück.left(strich)));
        const QString ende_text = strich < 0 ? QString() : Str_Trim(stück.mid(strich + 1).section(u'-', 0, 0));
        if (!ende_text.isEmpty()) {
            int64_t ende = hier::Anfangszahl(ende_text);
            if (ende < anfang) std::swap(anfang, ende);
            const int64_t von = std::max<int64_t>(anfang, 1), bis = std::min<int64_t>(ende, anzahl);
            for (int64_t s = von; s <= bis; ++s) seiten[size_t(s)] = 1;
        } else if (anfang >= 1 && anfang <= anzahl) {
            seiten[size_t(anfang)] = 1;
        }
    }
    return seiten;
}

void Druck_Dialog_Modell::Drucken_Click()
{
    const bool gescheitert = !fehlermeldung_.isEmpty();
    Warten_Auf_Ende();
    if (!fehlermeldung_.isEmpty()) {
        // A run that has just failed has told why. One that failed before
        // is run once more (room may have been made since), and tells it
        // again where it fails again: the dialog stays, nothing is printed.
        if (!gescheitert || !z_.Printer_hDC) return;
        komponiert_schlüssel_.clear();
        Komposition_Starten();
        Warten_Auf_Ende();
        Seitenanzahl_Zeigen();
        if (!fehlermeldung_.isEmpty()) return;
    }
    const int32_t n = z_.Anzahl_Seiten;
    z_.Druck_Seiten.assign(size_t(std::max(n, 0)) + 1, 0);
    if (Anzeige.alle_Seiten != 0) {
        for (int32_t s = 1; s <= n; ++s) z_.Druck_Seiten[size_t(s)] = 1;
    } else if (Anzeige.aktuelle_Seite != 0) {
        if (z_.Akt_Seite >= 1 && z_.Akt_Seite <= n) z_.Druck_Seiten[size_t(z_.Akt_Seite)] = 1;
    } else if (Anzeige.Grenzen_Seite != 0) {
        z_.Druck_Seiten = Seiten_Aus_Grenzen(Anzeige.Grenzen, n);
    }
    z_.Dialog_Result = QStringLiteral("drucken");
    Anzeige.Verborgen = true;
}

void Druck_Dialog_Modell::umgekehrte_Ausgabe_Click(int16_t value)
{
    if (Aktives_Steuerelement != QStringLiteral("umgekehrte_Ausgabe")) return;
    z_.Print_Reverse = value;
    Anzeige.umgekehrte_Ausgabe = value != 0 ? 1 : 0;
    Sichere_DD();
    Plot();
}

void Druck_Dialog_Modell::Anfang_Click()
{
    z_.Akt_Seite = z_.Anzahl_Seiten > 0 ? 1 : 0;
    Plot();
}

void Druck_Dialog_Modell::Ende_Click()
{
    z_.Akt_Seite = z_.Anzahl_Seiten;
    Plot();
}

void Druck_Dialog_Modell::Tab_Gewählt(int32_t seite)
{
    z_.Akt_Seite = std::clamp(seite, std::min(1, z_.Anzahl_Seiten), z_.Anzahl_Seiten);
    Plot();
}

QByteArray Druck_Dialog_Modell::Vorschau_Seite(int32_t seite)
{
    QByteArray daten;
    if (seite < 1 || seite > Seiten_Geschrieben()) return daten;
    QString grund;
    if (Seiten_Datei_Lesen(Seiten_Datei_Name(z_.Path_Temp, z_.Prozess_Id, seite), daten, &grund)) return daten;
    daten.clear();
    if (std::find(vorschau_gemeldet_.begin(), vorschau_gemeldet_.end(), seite) == vorschau_gemeldet_.end()) {
        vorschau_gemeldet_.push_back(seite);
        Show_Message(messages_, Msg::Information,
                     Seite_Nicht_Erstellt_Text(z_.Drucker_Name, Seite_Nicht_Lesbar_Grund(seite, grund)),
                     QStringLiteral("Drucker"));
    }
    return daten;
}

// ---- titles ------------------------------------------------------------------------------

void Druck_Dialog_Modell::Überschriften_Click() { Anzeige.Überschriften = Anzeige.Überschriften != 0 ? 0 : 1; }

void Druck_Dialog_Modell::Text_GotFocus(int n)
{
    if (n < 1 || n > 4) return;
    text_referenz_[size_t(n - 1)] = Str_RTrim(Anzeige.Text[size_t(n - 1)]);
}

QString Druck_Dialog_Modell::Text_LostFocus(int n, const QString& text)
{
    if (n < 1 || n > 4) return text;
    const QString kurz = Str_RTrim(text);
    Anzeige.Text[size_t(n - 1)] = kurz;
    if (kurz != text_referenz_[size_t(n - 1)]) {
        text_referenz_[size_t(n - 1)] = kurz;
        QString Druck_Kopf_Daten::*const feld[] = {&Druck_Kopf_Daten::Text1, &Druck_Kopf_Daten::Text2,
                                                   &Druck_Kopf_Daten::Text3, &Druck_Kopf_Daten::Text4};
        z_.Druck_Kopf_Dialog.*feld[n - 1] = kurz;
        Set_Druck_Anzeige(true);
    }
    return kurz;
}

namespace {
namespace hier {
// The switch n of the title lines (5: the line), or none.
int16_t Druck_Kopf_Daten::*Flag_Feld(int n)
{
    int16_t Druck_Kopf_Daten::*const felder[] = {&Druck_Kopf_Daten::Text1_Flag, &Druck_Kopf_Daten::Text2_Flag,
                                                 &Druck_Kopf_Daten::Text3_Flag, &Druck_Kopf_Daten::Text4_Flag,
                                                 &Druck_Kopf_Daten::Line_Flag};
    return n >= 1 && n <= 5 ? felder[n - 1] : nullptr;
}
QString Flag_Name(int n) { return n == 5 ? QStringLiteral("Line_Flag") : QStringLiteral("Text%1_Flag").arg(n); }
}  // namespace hier
}  // namespace

void Druck_Dialog_Modell::Flag_Click(int n, int16_t value)
{
    const auto feld = hier::Flag_Feld(n);
    if (!feld || Aktives_Steuerelement != hier::Flag_Name(n)) return;
    z_.Druck_Kopf_Dialog.*feld = value != 0 ? 1 : 0;
    Anzeige.Flag[size_t(n - 1)] = z_.Druck_Kopf_Dialog.*feld;
    Set_Druck_Anzeige(true);
}

void Druck_Dialog_Modell::Flag_GotFocus(int n, int16_t value)
{
    if (n < 1 || n > 3) return;
    flag_referenz_[size_t(n - 1)] = Str_Value(value);
}

void Druck_Dialog_Modell::Flag_LostFocus(int n, int16_t value)
{
    const auto feld = hier::Flag_Feld(n);
    if (!feld || n > 3) return;
    const int16_t v = value != 0 ? 1 : 0;
    if (int32_t(Str_Val(flag_referenz_[size_t(n - 1)])) == v) return;
    z_.Druck_Kopf_Dialog.*feld = v;
    Anzeige.Flag[size_t(n - 1)] = v;
    // Composes only when the click's own composition did not already make
    // this job.
    Set_Druck_Anzeige(true);
}
