#include "quantities/DA11_Export.h"

#include "common/Codepage.h"
#include "common/Dateien.h"
#include "common/Message.h"
#include "common/Str.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "common/Fremde_Zeichen.h"
#include "project/Seitendateien.h"
#include "quantities/Mengen_Liste.h"
#include "quantities/Mengen_Schluessel.h"

#include <QHash>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <string>

namespace {
namespace hier {

QString Zeilen_Text(std::initializer_list<const char16_t*> zeilen)
{
    QString t;
    for (const char16_t* z : zeilen) {
        if (!t.isEmpty() || z != *zeilen.begin()) t += Crlf;
        t += QString::fromUtf16(z);
    }
    return t;
}

// The running line identifier of one section: sheet part, letter, digit.
class Zeilen_Kennung {
public:
    explicit Zeilen_Kennung(int16_t blattnummer)
    {
        const QString blatt = (QStringLiteral("0000") + QString::number(blattnummer)).right(4);
        std::copy(blatt.utf16(), blatt.utf16() + 4, k_);
    }
    // The next identifier, six characters.
    QStringView Nächste()
    {
        k_[4] = static_cast<char16_t>(u'A' + buchstabe_);
        k_[5] = static_cast<char16_t>(u'0' + ziffer_);
        if (++ziffer_ > 9) {
            ziffer_ = 0;
            ++buchstabe_;
        }
        return QStringView(k_, 6);
    }

private:
    char16_t k_[6] = {};
    int buchstabe_ = 0;
    int ziffer_ = 0;
};

// Where a piece of a line comes from: a text of the file's own, or a field
// of the line, of the section or of one of its two manholes.
enum class Herkunft : uint8_t { Eigen, Strang, Haltung, Von, Nach, Kopf };

struct Teil {
    // The file's own texts stand in a line as they are.
    Teil(QStringView t) : text(t) {}
    Teil(const char16_t* t) : text(t) {}
    Teil(const QString& t) : text(t) {}
    Teil(QStringView t, Herkunft h, const char16_t* f) : text(t), herkunft(h), feld(f) {}
    QStringView text;
    Herkunft herkunft = Herkunft::Eigen;
    const char16_t* feld = u"";
};

// The section whose lines are written, to name the place of a character
// code page 850 lacks; the places are made only for what is kept.
struct Stelle {
    DA11_Fremde_Zeichen* fremde = nullptr;
    const Strang_Daten* strang = nullptr;
    int32_t n = 0;
    std::size_t j = 0;

    void Fremd(const Teil& teil, qsizetype i) const
    {
        if (!fremde) return;
        QString ort;
        switch (teil.herkunft) {
        case Herkunft::Kopf: ort = QStringLiteral("Abschnitt [Parameter-DA11], Eintrag '"); break;
        case Herkunft::Strang: ort = Ort_Strang(*strang, n) + QStringLiteral(": "); break;
        case Herkunft::Haltung: ort = Ort_Haltung(*strang, n, j) + QStringLiteral(": "); break;
        case Herkunft::Von: ort = Ort_Schacht(*strang, n, j) + QStringLiteral(": "); break;
        case Herkunft::Nach: ort = Ort_Schacht(*strang, n, j + 1) + QStringLiteral(": "); break;
        case Herkunft::Eigen: break;
        }
        ort += QString::fromUtf16(teil.feld);
        if (teil.herkunft == Herkunft::Kopf) ort += QLatin1Char('\'');
        QString zeichen = Zeichen_Genannt(teil.text, i);
        const QString schlüssel = ort + QLatin1Char('\n') + zeichen;
        if (fremde->Gezählt.contains(schlüssel)) return;
        fremde->Gezählt.insert(schlüssel);
        ++fremde->Alle;
        if (static_cast<qsizetype>(fremde->Gezeigt.size()) >= Fremde_Zeichen_Gezeigt) return;
        fremde->Gezeigt.push_back({std::move(zeichen), std::move(ort)});
    }
};

// Fills [o, ende) with the pieces, as many characters as fit: a character
// the record takes in another form (Oem_Schlicht: a plain equivalent, a
// tab or a no-break space as a blank, a soft hyphen as nothing) is written
// so, and only whole: "EUR" at the field's edge is cut before it, never to
// an "E"; any other character code page 850 lacks stays (and becomes "?")
// and is named at stelle. ohne_punkte leaves every "." out (position
// numbers and quantities are written without their points). Returns the
// end of what was written.
char16_t* Füllen(char16_t* o, char16_t* const ende, std::initializer_list<Teil> teile, bool ohne_punkte,
                 const Stelle* stelle)
{
    for (const Teil& teil : teile)
        for (qsizetype i = 0, n = teil.text.size(); i < n; ++i) {
            const char16_t c = teil.text[i].unicode();
            if (o == ende) return o;
            if (ohne_punkte && c == u'.') continue;
            if (const std::optional<QStringView> schlicht = Oem_Schlicht(c)) {
                if (schlicht->size() > ende - o) return o;
                for (const QChar e : *schlicht) *o++ = e.unicode();
                continue;
            }
            // A pair of surrogates is one character, named once.
            if (c >= 0x80 && Oem_Byte(c) < 0 && stelle && !QChar::isLowSurrogate(c)) stelle->Fremd(teil, i);
            *o++ = c;
        }
    return o;
}

// One "11" line of 80 characters, filled field by field: the pieces of a
// field follow one another, a field holds as many characters as fit and
// blanks after them. Written out in code page 850 with CR LF.
class Zeile_11 {
public:
    explicit Zeile_11(const Stelle* stelle = nullptr) : stelle_(stelle)
    {
        std::fill(std::begin(z_), std::end(z_), u' ');
        z_[0] = z_[1] = u'1';
    }
    // pos counts from 0.
    Zeile_11& Feld(int pos, int breite, std::initializer_list<Teil> teile, bool ohne_punkte = false)
    {
        Füllen(z_ + pos, z_ + pos + breite, teile, ohne_punkte, stelle_);
        return *this;
    }
    void Schreiben(QByteArray& out) const
    {
        Oem_Encode_Append(out, QStringView(z_, 80));
        out += "\r\n";
    }

private:
    const Stelle* stelle_;
    char16_t z_[80];
};

// A comment line: position number, the text in 57 columns, the identifier.
void Kommentar(QByteArray& out, QStringView oz, std::initializer_list<Teil> text, Zeilen_Kennung& kennung,
               const Stelle& stelle)
{
    Zeile_11(&stelle).Feld(2, 10, {oz}, true).Feld(12, 57, text).Feld(69, 6, {kennung.Nächste()}).Schreiben(out);
}

// Every active section of every active line in record order, until f
// returns false.
template <typename F>
void Aktive_Haltungen(const Projekt& projekt, F f)
{
    for (int32_t i = 1; i <= projekt.Strang_Anzahl(); ++i) {
        const Strang_Daten& s = projekt.Strang(i);
        const int32_t n = Haltungen_Im_Strang(s);
        if (s.aktiv == 0) continue;
        for (int32_t j = 1; j <= n; ++j) {
            const Haltung_Daten& h = s.Haltungen(static_cast<std::size_t>(j));
            if (h.aktiv != 0 && !f(i, j, s, h)) return;
        }
    }
}

// The refusal for sheet or position numbers that are not all correct: the
// list is to open in the DA11 edit mode.
DA11_Plan Nicht_Korrekt(DA11_Ablehnung ablehnung, const QString& was)
{
    DA11_Plan plan;
    plan.Ablehnung = ablehnung;
    plan.Titel = was;
    plan.Stil = Msg::OK + Msg::Ausruf;
    plan.Text = QStringLiteral(" Nicht alle ") + was + QStringLiteral(" sind korrekt!") + Crlf + Crlf +
                QStringLiteral(" Bitte korrigieren Sie die ") + was + QStringLiteral(" oder") + Crlf +
                Zeilen_Text({u" deaktivieren die Haltung in der Liste oder", u" deaktivieren den kompletten Strang.",
                             u"", u" Ein DA11-Export ist so nicht möglich!"});
    plan.DA11_Bearbeitung = true;
    return plan;
}

}  // namespace hier
}  // namespace

DA11_Plan DA11_Export_Planen(const Projekt& projekt)
{
    DA11_Plan plan;
    int32_t aktive = 0;
    bool oz_fehler = false;
    bool blatt_fehler = false;
    hier::Aktive_Haltungen(projekt, [&](int32_t, int32_t, const Strang_Daten&, const Haltung_Daten& h) {
        if (!h.Blattnummer_Fehler.isEmpty()) {
            blatt_fehler = true;
            return false;
        }
        ++aktive;
        for (int k = 1; k <= Haltung_Daten::OZ_Anzahl && !oz_fehler; ++k)
            if (!h.OZ_Fehler(k).isEmpty()) oz_fehler = true;
        return true;
    });
    if (blatt_fehler) return hier::Nicht_Korrekt(DA11_Ablehnung::Blattnummern, QStringLiteral("Blattnummern"));
    if (aktive == 0) {
        plan.Ablehnung = DA11_Ablehnung::Keine_Aktiven;
        plan.Titel = QStringLiteral("DA11-Export");
        plan.Stil = Msg::OK + Msg::Ausruf;
        plan.Text = hier::Zeilen_Text({u" Es konnten keine aktiven Haltungen", u" für den Export ermittelt werden!"});
        return plan;
    }
    if (oz_fehler) return hier::Nicht_Korrekt(DA11_Ablehnung::Ordnungszahlen, QStringLiteral("Ordnungszahlen"));
    // The file holds ten digits of a position number: a longer one (a mask of
    // eleven digits) would bill the quantity under a cut, other position.
    hier::Aktive_Haltungen(projekt, [&](int32_t, int32_t j, const Strang_Daten& s, const Haltung_Daten& h) {
        for (int k = 1; k <= Haltung_Daten::OZ_Anzahl; ++k) {
            QString oz = h.OZ(k);
            if (oz.remove(QLatin1Char('.')).size() <= 10) continue;
            plan.Ablehnung = DA11_Ablehnung::Ordnungszahl_Zu_Lang;
            plan.Titel = QStringLiteral("Ordnungszahlen");
            plan.Stil = Msg::OK + Msg::Ausruf;
            plan.Text = QStringLiteral(" Die Ordnungszahl '") + h.OZ(k) + QStringLiteral("' der Haltung '") +
                        Str_Value(j) + QStringLiteral("' von dem") + Crlf + QStringLiteral(" Strang '") +
                        s.Bezeichnung + QStringLiteral("' hat mehr als 10 Stellen.") + Crlf + Crlf +
                        QStringLiteral(" Ein DA11-Export ist so nicht möglich!");
            plan.DA11_Bearbeitung = true;
            return false;
        }
        return true;
    });
    if (plan.Ablehnung != DA11_Ablehnung::Keine) return plan;
    if (!Str_Blank(projekt.Massen_Datei)) {
        plan.Ordner = Add_Backslash(Get_Parent_Path(projekt.Massen_Datei)) + QStringLiteral("Export/D11");
        plan.Projekt_Datei = projekt.Massen_Datei;
        plan.Datei_Name = Change_Extension(Str_Upper(Get_File_Name(projekt.Massen_Datei, true)), QStringLiteral("D11"));
    }
    return plan;
}

QString DA11_Ordner_Anlegen(const DA11_Plan& plan)
{
    if (plan.Ordner.isEmpty()) return QString();
    if (!Dir_Exists(plan.Ordner)) Make_Project_Dir(plan.Ordner, plan.Projekt_Datei);
    return Dir_Exists(plan.Ordner) ? plan.Ordner : QString();
}

QByteArray DA11_Inhalt(const Projekt& projekt, const Mengen_Liste& liste, Message_Service& messages,
                       DA11_Fremde_Zeichen* fremde)
{
    const Parameter_Daten& p = projekt.Parameter;
    QByteArray out;
    // The header in the records' code page: the receiving program reads the
    // whole file in one.
    {
        const hier::Stelle stelle{fremde};
        QString kopf(2 + 8 + 10 + 51 + p.DA11_OZ_Maske.size() * 3, u' ');
        char16_t* const k = reinterpret_cast<char16_t*>(kopf.data());
        hier::Füllen(k, k + 2, {u"00"}, false, nullptr);
        hier::Füllen(k + 2, k + 10, {{p.DA11_Auftrag, hier::Herkunft::Kopf, u"DA11_Auftrag"}}, false, &stelle);
        hier::Füllen(k + 10, k + 20, {u"23.0032009"}, false, nullptr);
        hier::Füllen(k + 20, k + 71, {{p.DA11_Überschrift, hier::Herkunft::Kopf, u"DA11_Überschrift"}}, false, &stelle);
        char16_t* const ende = hier::Füllen(
            k + 71, k + kopf.size(), {{p.DA11_OZ_Maske, hier::Herkunft::Kopf, u"DA11_OZ_Maske"}}, false, &stelle);
        Oem_Encode_Append(out, QStringView(k, ende));
        out += "\r\n";
    }

    // Room for every line at once: eleven opening lines per section with a
    // position number, two per position number, 82 bytes each.
    qsizetype zeilen_anzahl = 1;
    hier::Aktive_Haltungen(projekt, [&](int32_t, int32_t, const Strang_Daten&, const Haltung_Daten& h) {
        qsizetype oz = 0;
        for (int k = 1; k <= Haltung_Daten::OZ_Anzahl; ++k) oz += h.OZ(k).isEmpty() ? 0 : 1;
        if (oz > 0) zeilen_anzahl += 11 + 2 * oz;
        return true;
    });
    out.reserve(out.size() + zeilen_anzahl * 82);

    QHash<QString, int32_t> zeilen;
    zeilen.reserve(static_cast<qsizetype>(liste.Zeilen.size()));
    for (std::size_t r = 0; r < liste.Zeilen.size(); ++r)
        zeilen.insert(liste.Zeilen[r].Schlüssel, static_cast<int32_t>(r));

    // The key and its description, once per key.
    std::array<QString, Mengen_Anzahl> schlüssel, beschreibung;
    for (int k = 1; k <= Mengen_Anzahl; ++k) {
        const std::size_t x = static_cast<std::size_t>(k - 1);
        schlüssel[x] = QString::fromUtf16(Mengen_Schlüssel[x].Schlüssel);
        beschreibung[x] = Get_Column_Tooltip(schlüssel[x]);
    }

    const QStringView stern = u"*";
    const QStringView strich = u"--------------------------------------------------------";
    static_assert(std::char_traits<char16_t>::length(u"--------------------------------------------------------") ==
                  56);
    hier::Aktive_Haltungen(projekt, [&](int32_t i, int32_t j, const Strang_Daten& s, const Haltung_Daten& h) {
        // The opening lines carry the first position number in key order:
        // with one position number that is it, with several the first.
        QString erste;
        for (int k = 1; k <= Haltung_Daten::OZ_Anzahl && erste.isEmpty(); ++k) erste = h.OZ(k);
        if (erste.isEmpty()) return true;
        const auto zeile = zeilen.constFind(QString::number(i) + QLatin1Char('_') + QString::number(j));
        if (zeile == zeilen.cend()) {
            Show_Message(messages, Msg::OK + Msg::Kritisch,
                         QStringLiteral(" Auf die Haltung '") + QString::number(j) + QStringLiteral("' von dem") +
                             Crlf + QStringLiteral(" Strang '") + s.Bezeichnung + QStringLiteral("'") + Crlf +
                             QStringLiteral(" kann nicht zu gegriffen werden!"),
                         QStringLiteral("Haltung"));
            return true;
        }
        const Mengen_Zeile& z = liste.Zeilen[static_cast<std::size_t>(*zeile)];
        const hier::Stelle stelle{fremde, &s, i, static_cast<std::size_t>(j)};
        hier::Zeilen_Kennung kennung(h.Blattnummer);
        const Schacht_Daten& von = s.Schächte(static_cast<std::size_t>(j));
        const Schacht_Daten& nach = s.Schächte(static_cast<std::size_t>(j) + 1);
        char16_t nennweite[Str_Value_Room];
        const QStringView nennweite_text(nennweite, Str_Value_In(nennweite, h.Nennweite));
        const QString dn = QString::number(h.DN);
        const QString blatt = QString::number(h.Blattnummer);
        using hier::Herkunft;
        hier::Kommentar(out, erste, {stern}, kennung, stelle);
        hier::Kommentar(out, erste, {stern, strich}, kennung, stelle);
        hier::Kommentar(out, erste,
                        {u"* Haltung: '",
                         {von.Schacht_Beschreibung, Herkunft::Von, u"Schacht_Beschreibung"},
                         u" - ",
                         {nach.Schacht_Beschreibung, Herkunft::Nach, u"Schacht_Beschreibung"},
                         u"'"},
                        kennung, stelle);
        hier::Kommentar(out, erste,
                        {u"* Lagebezeichnung: '", {h.Beschreibung, Herkunft::Haltung, u"Beschreibung"}, u"'"}, kennung,
                        stelle);
        hier::Kommentar(out, erste, {u"* Strang: '", {s.Bezeichnung, Herkunft::Strang, u"Bezeichnung"}, u"'"}, kennung,
                        stelle);
        hier::Kommentar(out, erste, {u"* Nennweite: ", nennweite_text}, kennung, stelle);
        hier::Kommentar(out, erste, {u"* Durchmesser: ", dn, u" [mm]"}, kennung, stelle);
        hier::Kommentar(out, erste, {u"* Rohrmaterial: '", {h.Material, Herkunft::Haltung, u"Material"}, u"'"}, kennung,
                        stelle);
        hier::Kommentar(out, erste, {u"* Datenart 11 - Blattnummer: ", blatt}, kennung, stelle);
        hier::Kommentar(out, erste, {stern, strich}, kennung, stelle);
        hier::Kommentar(out, erste, {stern}, kennung, stelle);
        for (int k = 1; k <= Mengen_Anzahl; ++k) {
            const QString& oz = h.OZ(k);
            if (oz.isEmpty()) continue;
            const std::size_t x = static_cast<std::size_t>(k - 1);
            hier::Kommentar(out, oz, {u"* ", schlüssel[x], u" = ", beschreibung[x]}, kennung, stelle);
            hier::Zeile_11(&stelle)
                .Feld(2, 10, {oz}, true)
                .Feld(13, 9, {schlüssel[x]})
                .Feld(29, 2, {u"91"})
                .Feld(31, 38, {z.Zelle(Spalte::Erste_Menge + k - 1)}, true)
                .Feld(69, 6, {kennung.Nächste()})
                .Schreiben(out);
        }
        return true;
    });
    out += "99\r\n";
    return out;
}

bool DA11_Datei_Schreiben(const Projekt& projekt, const Mengen_Liste& liste, const QString& pfad,
                          Message_Service& messages, Ausgabe_Fehler* fehler)
{
    const QString katalog_ordner =
        projekt.Katalog.Material_Datei.isEmpty() ? QString() : QFileInfo(projekt.Katalog.Material_Datei).absolutePath();
    const Ausgabe_Schutz schutz = [&](const QString& ziel) {
        return Ausgabe_Verweigert_Weil(ziel, projekt.Massen_Datei, katalog_ordner);
    };
    // In the project's export folder the file is the project group's.
    Ausgabe_Art art;
    art.schutz = schutz;
    art.projekt = projekt.Massen_Datei;
    const auto nicht_erstellt = [&](const QString& grund) {
        Show_Message(messages, Msg::OK + Msg::Kritisch,
                     QStringLiteral(" Die 'Datenart 11 - Export-Datei' konnte nicht werstellt werden") + Crlf + Crlf +
                         QStringLiteral(" '") + pfad + QStringLiteral("'") + Crlf + QStringLiteral(" ") + grund,
                     QStringLiteral("Datenart 11 - Export"));
    };
    // A target that cannot take the file is told before any question: an
    // answer would change nothing.
    QString grund;
    Ausgabe_Fehler f = Ausgabe_Vorab(pfad, art, grund);
    if (f != Ausgabe_Fehler::Keiner) {
        if (fehler) *fehler = f;
        nicht_erstellt(grund);
        return false;
    }
    DA11_Fremde_Zeichen fremde;
    const QByteArray inhalt = DA11_Inhalt(projekt, liste, messages, &fremde);
    // Nothing becomes "?" without a word: the user is asked first (a run
    // without a window answers "Nein" and writes nothing).
    if (!Fremde_Zeichen_Bestätigt(
            messages, QStringLiteral("Die DA11-Datei"), pfad, QStringLiteral("Codepage 850 (DOS)"), fremde.Gezeigt,
            fremde.Alle, QStringLiteral("Möchten Sie trotzdem exportieren?"), QStringLiteral("Datenart 11 - Export"))) {
        if (fehler) *fehler = Ausgabe_Fehler::Keiner;
        return false;
    }
    const bool ok = Ausgabe_Schreiben(pfad, art, inhalt, &grund, &f);
    if (fehler) *fehler = f;
    if (ok) return true;
    nicht_erstellt(grund);
    return false;
}
