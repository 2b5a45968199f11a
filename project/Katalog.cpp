/*
 * Finds, reads and queries the table of pipe types, grouped by material, and carries its values
 * into a project's sections. Load_Material_List locates the file, compares its stamp with the one
 * held in the table, parses it into a fresh table and moves the content over if one entry is
 * usable. Doubtful input becomes a numbered note instead of stopping the read. Lookups go by
 * material name in capitals, then by DN or nominal width; Katalog_Stelle keeps the positions
 * found, counted from 1. Check_Nennweite fills a section and sets DN_Exist, which
 * Haltungen_Ohne_Rohr relies on later.
 */
#include "project/Katalog.h"

#include "common/Codepage.h"
#include "common/Message.h"
#include "common/Str.h"
#include "platform/Datei_Lesen.h"
#include "project/Felder.h"
#include "project/Projekt.h"
#include "project/Projekt_Speichern.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace {
namespace hier {

const QString Titel = QStringLiteral("Rohr-Material-Liste");

// Shown at most this many problems in one message; the list keeps them all.
constexpr int Hinweise_Im_Text = 12;

// Date and time as the catalogue stamp and log lines show them.
QString Datum_Zeit(const QDateTime& zeit) { return zeit.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")); }

// Index (1-based) of the material with this name in capitals, 0 when none.
int16_t Material_In_Großbuchstaben(const Rohrtyp_Tabelle& t, const QString& groß)
{
    // The name is compared as it stands, so the caller passes it in capitals; the table's names
    // are in capitals because Material_Liste_Lesen converts each line first. It also stops at
    // 32767 materials, which keeps the index within int16_t.
    for (std::size_t k = 1; k <= t.Materialien.size(); ++k)
        if (t.Materialien(k).Material == groß) return static_cast<int16_t>(k);
    return 0;
}

// A field as a number by the leading-number rule, with a note when it is not
// a clean number.
double Zahl_Feld(const QString& feld, const QString& name, QStringList& fehler)
{
    // Only a capital E is accepted as exponent sign, since the lines arrive in capitals. "5.",
    // ".5" and "1E3" pass; "10,5" and "100MM" get a note, and the number read from their start is
    // still used.
    static const QRegularExpression zahl(QStringLiteral("^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([E][+-]?[0-9]+)?$"));
    const double wert = Str_Val(feld);
    if (!zahl.match(feld).hasMatch())
        fehler << QStringLiteral("%1 '%2' ist keine gültige Zahl (gelesen: %3)").arg(name, feld, Str_Value(wert));
    return wert;
}

// Notes an implausible measure but does not change it: beyond the note the value is only narrowed
// to float. The size is tested first, so -2000000 is reported as too large and not also as
// negative.
float Maß_Feld(const QString& feld, const QString& name, QStringList& fehler)
{
    const double wert = Zahl_Feld(feld, name, fehler);
    if (std::fabs(wert) > 1e6)
        fehler << QStringLiteral("%1 %2 ist unzulässig groß").arg(name, Str_Value(wert));
    else if (wert < 0)
        fehler << QStringLiteral("%1 %2 ist negativ").arg(name, Str_Value(wert));
    return F32_Aus(wert);
}

// Without a message receiver the text is dropped, so callers must report the outcome through their
// return value as well.
void Nachricht(Katalog_Umgebung& u, int32_t stil, const QString& text, const QString& titel)
{
    if (u.messages) Show_Message(*u.messages, stil, text, titel);
}

// Sections name their pipe by nominal width, so entries with NW 0 or below cannot count here. An
// empty table gives false.
bool Hat_Verwendbaren_Eintrag(const Rohrtyp_Tabelle& t)
{
    for (const Material_Daten& m : t.Materialien)
        for (const Rohrtyp_Daten& r : m.Rohrtypen)
            if (r.NW > 0) return true;
    return false;
}

QString Wahrheitswort(bool wert) { return wert ? QStringLiteral("Wahr") : QStringLiteral("Falsch"); }

}  // namespace hier
}  // namespace

// Makes the search independent of upper and lower case by bringing the name into the form the
// table holds.
int16_t Rohrtyp_Tabelle::Material_Suchen(const QString& material) const
{
    return hier::Material_In_Großbuchstaben(*this, Str_Upper(material));
}

// Sets the position even on failure: an unknown material leaves Material_Index at 0, and the
// searches below then find nothing. Rohrtyp_Index is not touched, so search for the pipe type
// again after changing the material; the old row number belongs to the previous one.
bool Katalog_Stelle::Material_Exist(const Rohrtyp_Tabelle& t, const QString& material)
{
    Material_Index = t.Material_Suchen(material);
    return Material_Index != 0;
}

bool Katalog_Stelle::DN_Exist(const Rohrtyp_Tabelle& t, float dn)
{
    // Compared as double because float cannot hold every large whole number: 16777217 would become
    // 16777216 and match a wrong DN.
    return Rohrtyp_Suchen(
        t, [dn](const Rohrtyp_Daten& r) { return static_cast<double>(r.DN) == static_cast<double>(dn); });
}

bool Katalog_Stelle::Nennweite_Exist(const Rohrtyp_Tabelle& t, float nennweite)
{
    // Exact comparison. When several entries share a nominal width, the first in file order is
    // found.
    return Rohrtyp_Suchen(t, [nennweite](const Rohrtyp_Daten& r) { return r.NW == nennweite; });
}

// Needs a successful Material_Exist on the same table beforehand. Without a valid material it
// returns false and leaves Rohrtyp_Index as it was; with one, a search without a match sets the
// index to 0.
bool Katalog_Stelle::Rohrtyp_Suchen(const Rohrtyp_Tabelle& t, const std::function<bool(const Rohrtyp_Daten&)>& passt)
{
    const Material_Daten* m = Material(t);
    if (!m) return false;
    Rohrtyp_Index = 0;
    for (std::size_t i = 1; i <= m->Rohrtypen.size(); ++i)
        if (passt(m->Rohrtypen(i))) {
            Rohrtyp_Index = static_cast<int16_t>(i);
            break;
        }
    return Rohrtyp_Index != 0;
}

// Answers in one step without a Katalog_Stelle, so no position is remembered. gb, dn and wd are
// written only on success; on false they keep what the caller put there.
bool Rohrtyp_Tabelle::Nennweite_Exist_Ex(const QString& material, float nennweite, float& gb, float& dn,
                                         float& wd) const
{
    const int16_t k = Material_Suchen(material);
    if (k == 0) return false;
    for (const Rohrtyp_Daten& r : Materialien(static_cast<std::size_t>(k)).Rohrtypen)
        if (r.NW == nennweite) {
            gb = r.GB;
            dn = static_cast<float>(r.DN);
            wd = r.WD;
            return true;
        }
    return false;
}

// The index is checked against the table passed in, because a reload may have left fewer materials
// than when the position was found. The pointer leads into the table and must not be kept across a
// reload.
const Material_Daten* Katalog_Stelle::Material(const Rohrtyp_Tabelle& t) const
{
    if (Material_Index < 1 || static_cast<std::size_t>(Material_Index) > t.Materialien.size()) return nullptr;
    return &t.Materialien(static_cast<std::size_t>(Material_Index));
}

const Rohrtyp_Daten* Katalog_Stelle::Aktueller_Rohrtyp(const Rohrtyp_Tabelle& t) const
{
    const Material_Daten* m = Material(t);
    if (!m || Rohrtyp_Index < 1 || static_cast<std::size_t>(Rohrtyp_Index) > m->Rohrtypen.size()) return nullptr;
    return &m->Rohrtypen(static_cast<std::size_t>(Rohrtyp_Index));
}

// Rebuilds the table from the text, one pipe type per line: material, DN, WD, GB, NW, separated by
// blanks. Lines of one material need not stand together, as each is filed under its name. Previous
// entries and notes are discarded first.
void Material_Liste_Lesen(Rohrtyp_Tabelle& t, const QString& text)
{
    t.Materialien.clear();
    t.Lade_Hinweise.clear();
    // Line of the file that set each entry, for the duplicate note.
    std::vector<std::vector<int>> herkunft;

    // The pair is replaced before the single carriage return; otherwise every Windows line end
    // would count as two lines and the numbers in the notes would be wrong.
    const QStringList zeilen = QString(text)
                                   .replace(Crlf, QStringLiteral("\n"))
                                   .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                   .split(QLatin1Char('\n'));
    int nr = 0;
    for (QString zeile : zeilen) {
        // Counted before blank and comment lines are skipped, so the number agrees with what an
        // editor shows.
        ++nr;
        // Files the notes of one line under its number. They are collected until the line is done,
        // so every way out after the first check has to call this, including the two that skip the
        // line.
        auto notieren = [&t, nr](const QStringList& fehler) {
            for (const QString& e : fehler)
                t.Lade_Hinweise << QStringLiteral("Zeile ") + Str_Value(static_cast<int32_t>(nr)) +
                                       QStringLiteral(": ") + e;
        };
        // Tabs and non-breaking blanks become plain blanks, since the split below knows only
        // those.
        zeile.replace(QLatin1Char('\t'), QLatin1Char(' '));
        zeile.replace(QChar(0xA0), QLatin1Char(' '));
        zeile = Str_Upper(Str_Trim(zeile));
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('*')) || zeile.startsWith(QLatin1Char('\''))) continue;

        const QStringList f = zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList fehler;
        if (f.size() < 5)
            fehler << QStringLiteral(
                "es fehlen Angaben (erwartet: Material, DN, WD, GB, NW), sie werden als 0 gelesen");
        else if (f.size() > 5)
            fehler << QStringLiteral("überzählige Angaben ab '%1' werden nicht beachtet").arg(f.at(5));

        auto feld = [&f](int i) { return i < f.size() ? f.at(i) : QString(); };
        Rohrtyp_Daten r;
        if (f.size() > 1) {
            const double dn = hier::Zahl_Feld(feld(1), QStringLiteral("DN"), fehler);
            r.DN = Ganzzahl_Aus<int32_t>(dn);
            // Tested after rounding, as the stored DN is rounded too: -0.4 becomes 0 and passes,
            // 32767.6 becomes 32768 and is noted. The note does not reject the entry.
            if (std::nearbyint(dn) < 0 || std::nearbyint(dn) > 32767)
                fehler << QStringLiteral("DN %1 liegt außerhalb von 0 bis 32767").arg(Str_Value(dn));
        }
        if (f.size() > 2) r.WD = hier::Maß_Feld(feld(2), QStringLiteral("WD"), fehler);
        if (f.size() > 3) r.GB = hier::Maß_Feld(feld(3), QStringLiteral("GB"), fehler);
        if (f.size() > 4) r.NW = hier::Maß_Feld(feld(4), QStringLiteral("NW"), fehler);

        const QString& material = f.at(0);
        int16_t k = hier::Material_In_Großbuchstaben(t, material);
        if (k == 0) {
            // Positions are handed out as int16_t, so a material beyond 32767 could not be
            // addressed. Further lines for materials already known are still taken.
            if (t.Materialien.size() >= 32767) {
                fehler << QStringLiteral("zu viele Materialien, die Zeile wird übergangen");
                notieren(fehler);
                continue;
            }
            Material_Daten m;
            m.Material = material;
            t.Materialien.push_back(m);
            herkunft.emplace_back();
            k = static_cast<int16_t>(t.Materialien.size());
        }
        // Taken only after a possible push_back, because growing the list may move its elements
        // and leave an earlier reference dangling.
        Material_Daten& m = t.Materialien(static_cast<std::size_t>(k));
        // herkunft mirrors the table: one list per material and one line number per pipe type,
        // counted from 0 where the table counts from 1. Whatever is added to one must be added to
        // the other.
        std::vector<int>& zeilen_von = herkunft[static_cast<std::size_t>(k - 1)];
        std::size_t i = 1;
        while (i <= m.Rohrtypen.size() && m.Rohrtypen(i).DN != r.DN) ++i;
        if (i > m.Rohrtypen.size()) {
            if (m.Rohrtypen.size() >= 32767) {
                fehler << QStringLiteral("zu viele Einträge für %1, die Zeile wird übergangen").arg(material);
                notieren(fehler);
                continue;
            }
            m.Rohrtypen.push_back(r);
            zeilen_von.push_back(nr);
        } else {
            fehler << QStringLiteral("%1 DN %2 steht schon in Zeile %3, die spätere Zeile gilt")
                          .arg(material, Str_Value(r.DN), Str_Value(static_cast<int32_t>(zeilen_von[i - 1])));
            m.Rohrtypen(i) = r;
            zeilen_von[i - 1] = nr;
        }
        notieren(fehler);
    }
}

// File size, a bar and the modification time to the second, which is enough to notice a change
// without reading the content. Empty when there is no such file.
QString Material_Stempel_Von(const QString& datei)
{
    const QFileInfo info(datei);
    if (!info.isFile()) return QString();
    return Str_Value(static_cast<int64_t>(info.size())) + QLatin1Char('|') + hier::Datum_Zeit(info.lastModified());
}

// lokal becomes true only for a hit in the project's folder, which takes precedence over the data
// root. With an empty path_data the result can be a bare file name, which Load_Material_List
// refuses.
QString Material_Datei_Finden(const QString& massen_datei, const QString& path_data, bool& lokal)
{
    const QString name = QStringLiteral("Material.txt");
    lokal = false;
    // 1. the project's folder, 2. the data root.
    if (!massen_datei.isEmpty()) {
        const QString kandidat = QFileInfo(massen_datei).absolutePath() + QLatin1Char('/') + name;
        if (QFileInfo(kandidat).isFile()) {
            lokal = true;
            return kandidat;
        }
    }
    const QString kandidat = path_data.isEmpty() ? name : QDir(path_data).filePath(name);
    return QFileInfo(kandidat).isFile() ? kandidat : QString();
}

// The stored path is absolute, so the other one is made absolute before comparing. Case is
// ignored, and an empty path on either side counts as not in use.
bool Katalog_In_Gebrauch(const Rohrtyp_Tabelle& tabelle, const QString& pfad)
{
    return !pfad.isEmpty() && !tabelle.Material_Datei.isEmpty() &&
           QFileInfo(pfad).absoluteFilePath().compare(tabelle.Material_Datei, Qt::CaseInsensitive) == 0;
}

// Returns true only when a new table has been taken over. False covers both an unchanged file and
// every failure, so it does not by itself mean an error.
bool Load_Material_List(Projekt& projekt, Katalog_Umgebung& u, bool show_hint, bool write_log)
{
    Rohrtyp_Tabelle& t = projekt.Katalog;
    const QString name = QStringLiteral("Material.txt");

    bool lokal = false;
    QString pfad = Material_Datei_Finden(projekt.Massen_Datei, u.Path_Data, lokal);
    if (pfad.isEmpty()) {
        const QString kandidat = u.Path_Data.isEmpty() ? name : QDir(u.Path_Data).filePath(name);
        hier::Nachricht(u, Msg::Kritisch,
                        QStringLiteral("Die Rohr-Material-Liste '") + QDir::toNativeSeparators(kandidat) +
                            QStringLiteral("' konnte nicht gefunden werden!"),
                        hier::Titel);
        // Forgetting the path makes the next call treat the list as not loaded: once the file is
        // back it is read again even with the same stamp, without change hint or log entry. The
        // materials read earlier stay in the table.
        t.Material_Datei.clear();
        return false;
    }
    // A path that is not anchored (no project folder, no data root) is not used.
    if (QFileInfo(pfad).isRelative()) return false;
    pfad = QFileInfo(pfad).absoluteFilePath();

    // Taken before the content is read. If the file is saved in between, the older stamp is kept
    // and the next check sees a difference and reads again.
    const QString stempel = Material_Stempel_Von(pfad);
    const bool geladen = !t.Material_Datei.isEmpty() && !t.Material_Stempel.isEmpty();
    if (geladen && Katalog_In_Gebrauch(t, pfad) && stempel == t.Material_Stempel) return false;

    // Read before anything changes, so an unreadable file leaves the table
    // and its state as they were and is tried again at the next check.
    QFile datei(pfad);
    QByteArray bytes;
    if (!datei.open(QIODevice::ReadOnly) || Bis_Zum_Ende_Lesen(datei.handle(), bytes) != 0) {
        hier::Nachricht(u, Msg::Kritisch,
                        QStringLiteral("Die Rohr-Material-Liste '") + QDir::toNativeSeparators(pfad) +
                            QStringLiteral("' konnte nicht gelesen werden!"),
                        hier::Titel);
        return false;
    }
    // As an editor may have saved it: Windows-1252, UTF-8 or UTF-16.
    const QString inhalt = Text_Decode(bytes);
    datei.close();
    // A catalogue without one entry a section can name (a nominal width
    // above 0) would compute every volume as 0: it counts as unreadable.
    Rohrtyp_Tabelle neu;
    Material_Liste_Lesen(neu, inhalt);
    if (!hier::Hat_Verwendbaren_Eintrag(neu)) {
        hier::Nachricht(
            u, Msg::Kritisch,
            QStringLiteral("Die Rohr-Material-Liste '") + QDir::toNativeSeparators(pfad) +
                QStringLiteral("' konnte nicht gelesen werden!") + Crlf + Crlf +
                QStringLiteral("Sie enthält keinen verwendbaren Eintrag (Material, DN, WD, GB, NW mit einer "
                               "Nennweite über 0)."),
            hier::Titel);
        return false;
    }

    // The catalogue's log beside it, written whole as the project's is (a
    // full volume leaves it as it was) and the catalogue group's; a log that
    // cannot be written is passed over.
    if (geladen && write_log)
        Protokoll_Anhängen(pfad, u.User_Name + QLatin1Char(' ') + hier::Datum_Zeit(QDateTime::currentDateTime()));
    // A first load is no change, so there is nothing to announce. Cleared before the report below,
    // which shows this value.
    if (!geladen) show_hint = false;

    // Has to run before the path and stamp are overwritten, as it sets the old ones beside the
    // new.
    if (t.Material_Show != 0) {
        if (u.Vor_Bericht) u.Vor_Bericht();
        const QString bericht = QStringLiteral("Alte Rohr-Material-Liste:") + Crlf + QStringLiteral("Name: '") +
                                QDir::toNativeSeparators(t.Material_Datei) + QLatin1Char('\'') + Crlf +
                                QStringLiteral("Parameter: '") + t.Material_Stempel + QLatin1Char('\'') + Crlf + Crlf +
                                QStringLiteral("Neue Rohr-Material-Liste:") + Crlf + QStringLiteral("Name: '") +
                                QDir::toNativeSeparators(pfad) + QLatin1Char('\'') + Crlf +
                                QStringLiteral("Parameter: '") + stempel + QLatin1Char('\'') + Crlf + Crlf +
                                QStringLiteral("Hinweis anzeigen: ") + hier::Wahrheitswort(show_hint) + Crlf +
                                QStringLiteral("Protokoll erzeugen: ") + hier::Wahrheitswort(write_log) + Crlf + Crlf;
        hier::Nachricht(u, Msg::Information, bericht, QStringLiteral("Rohr-Material-Listen"));
    }

    t.Material_Datei = pfad;
    t.Material_Stempel = stempel;
    t.Material_Lokal = lokal ? 1 : 0;

    if (show_hint)
        hier::Nachricht(u, Msg::Information,
                        QStringLiteral("Die Rohr-Material-Liste") + Crlf + Crlf + QLatin1Char('\'') +
                            QDir::toNativeSeparators(pfad) + QLatin1Char('\'') + Crlf + Crlf +
                            QStringLiteral("wurde geändert und wird nun neu eingelesen!"),
                        hier::Titel);

    // Only the materials and notes are moved; assigning the whole of neu would wipe the path,
    // stamp and settings such as Material_Show held in the same table.
    t.Materialien = std::move(neu.Materialien);
    t.Lade_Hinweise = std::move(neu.Lade_Hinweise);

    if (!t.Lade_Hinweise.isEmpty()) {
        QString text = QStringLiteral("Die Rohr-Material-Liste '") + QDir::toNativeSeparators(pfad) +
                       QStringLiteral("' enthält fehlerhafte Angaben:") + Crlf + Crlf;
        const qsizetype n = t.Lade_Hinweise.size();
        for (qsizetype i = 0; i < n && i < hier::Hinweise_Im_Text; ++i) text += t.Lade_Hinweise.at(i) + Crlf;
        // With 15 notes, 12 are listed and the last line counts the other 3.
        if (n > hier::Hinweise_Im_Text)
            text += QStringLiteral("... und ") + Str_Value(static_cast<int64_t>(n - hier::Hinweise_Im_Text)) +
                    QStringLiteral(" weitere") + Crlf;
        text +=
            Crlf + QStringLiteral("Die Liste wurde trotzdem eingelesen; fehlende oder ungültige Werte gelten als 0.");
        hier::Nachricht(u, Msg::Ausruf, text, hier::Titel);
    }
    return true;
}

// Fills the section from the catalogue. DN and WD are overwritten on a match, while a GB above 0
// already in the section is kept. On a miss these three stay as they were and only DN_Exist goes
// to 0.
bool Check_Nennweite(const Rohrtyp_Tabelle& katalog, Haltung_Daten& h)
{
    // A section without a nominal width takes its DN for it, and this stays in the record even
    // when the search then fails.
    if (h.Nennweite == 0) h.Nennweite = h.DN;
    float gb = 0, dn = 0, wd = 0;
    if (katalog.Nennweite_Exist_Ex(h.Material, h.Nennweite, gb, dn, wd)) {
        h.DN_Exist = -1;
        // The section's field is narrower than the catalogue's: a DN of 40000 is held at 32767
        // instead of wrapping round.
        h.DN = Ganzzahl_Aus<int16_t>(dn);
        h.WD = wd;
        if (!(h.GB > 0) && gb > 0) h.GB = gb;
        return true;
    }
    h.DN_Exist = 0;
    return false;
}

// Relies on the DN_Exist marks left by Check_Nennweite and does not search the catalogue itself,
// so that check has to run first.
QStringList Haltungen_Ohne_Rohr(const Projekt& projekt)
{
    QStringList texte;
    for (int32_t n = 1; n <= projekt.Strang_Anzahl(); ++n) {
        const Strang_Daten& strang = projekt.Strang(n);
        for (int32_t i = 1; i <= static_cast<int32_t>(strang.Haltungen.size()); ++i) {
            const Haltung_Daten& h = strang.Haltungen(static_cast<std::size_t>(i));
            if (h.DN_Exist != 0) continue;
            // Section i runs from manhole i to manhole i + 1, so the last section needs one
            // manhole more than there are sections. If it is missing, the name is left empty.
            const auto schacht = [&](int32_t k) {
                return static_cast<std::size_t>(k) <= strang.Schächte.size()
                           ? Str_Trim(strang.Schächte(static_cast<std::size_t>(k)).Schacht_Beschreibung)
                           : QString();
            };
            texte << QStringLiteral("Strang ") + QString::number(n) + QStringLiteral(" '") + strang.Bezeichnung +
                         QStringLiteral("', Haltung ") + QString::number(i) + QStringLiteral(" von '") + schacht(i) +
                         QStringLiteral("' nach '") + schacht(i + 1) + QStringLiteral("': Die Nennweite NW '") +
                         Str_Format_Dec(h.Nennweite, 0) + QStringLiteral("' ist für das Material '") +
                         Str_Trim(h.Material) + QStringLiteral("' nicht definiert; ohne Rohr gerechnet.");
        }
    }
    return texte;
}

QString Ohne_Rohr_Anzahl(qsizetype anzahl)
{
    return QString::number(anzahl) + QStringLiteral(" Haltung(en) ohne Rohr aus der Rohr-Material-Liste gerechnet");
}

// Positions count from 1; one outside the project gives false without touching anything. With
// set_Berechnung a miss is also added to the section's protocol, once per call, so repeated checks
// repeat the text.
bool Check_Nennweite(Projekt& projekt, int32_t Strang_Nr, int32_t H_Nr, bool set_Berechnung)
{
    if (Strang_Nr < 1 || H_Nr < 1) return false;
    if (static_cast<std::size_t>(Strang_Nr) > projekt.Strang_Array.size()) return false;
    Strang_Daten& strang = projekt.Strang(Strang_Nr);
    if (static_cast<std::size_t>(H_Nr) > strang.Haltungen.size()) return false;
    Haltung_Daten& h = strang.Haltungen(static_cast<std::size_t>(H_Nr));
    if (Check_Nennweite(projekt.Katalog, h)) return true;
    if (set_Berechnung)
        h.Berechnungsprotokoll +=
            QStringLiteral("Die Nennweite NW '") + Str_Format_Dec(h.Nennweite, 0) +
            QStringLiteral("' ist für das Material '") + Str_Trim(h.Material) + QStringLiteral("' nicht definiert!") +
            Crlf + QStringLiteral("Die Berechnungen für die Haltung können nicht durch geführt werden") + Crlf + Crlf;
    return false;
}
