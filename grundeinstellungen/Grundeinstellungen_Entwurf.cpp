// The page's controls as designed: kinds, entry rules, captions, tooltips
// and tab order; the mask key filter and the warning rules.
#include "grundeinstellungen/Grundeinstellungen.h"

#include <QHash>

namespace {
namespace hier {

using A = GF_Art;

// The characters a number field takes: the digits with comma and point alike, and no minus sign.
// Both strings hold the same characters and differ only in their order.
constexpr const char* Zahl3 = ",.0123456789";
constexpr const char* Prozent_Range = "0123456789,.";

// Design of a length in metres: three decimals, rounded, set to the right. No minimum or maximum
// is switched on here; a field that needs one adds it to the returned value, as S_AR_Text does
// with its 90.
GF_Entwurf Text3(int label, const char* caption, const char* tooltip, const char* range = Zahl3)
{
    GF_Entwurf e;
    e.art = A::Text;
    e.NachKomma = 3;
    e.Round = true;
    e.Range = range;
    e.Rechts = true;
    e.label = label;
    e.caption = caption;
    e.tooltip = tooltip;
    return e;
}

// Whole degrees from 1 to 90. Both limits are switched on together with their values, and Range
// leaves out comma and point to agree with NachKomma 0.
GF_Entwurf Winkel(int label, const char* caption)
{
    GF_Entwurf e;
    e.art = A::Text;
    e.NachKomma = 0;
    e.Round = true;
    e.Range = "0123456789";
    e.min_Range = e.max_Range = true;
    e.min = 1;
    e.max = 90;
    e.Rechts = true;
    e.label = label;
    e.caption = caption;
    e.tooltip = "[°]";
    return e;
}

// A share from 0 to 100 with one decimal. Label and caption keep their defaults: in Tabelle a
// check box with the caption is set just before each of these fields, and the tooltip names the
// quantity.
GF_Entwurf Prozent(const char* tooltip)
{
    GF_Entwurf e;
    e.art = A::Text;
    e.NachKomma = 1;
    e.Round = true;
    e.Range = Prozent_Range;
    e.min_Range = e.max_Range = true;
    e.min = 0;
    e.max = 100;
    e.Rechts = true;
    e.tooltip = tooltip;
    return e;
}

// Serves check boxes and push buttons alike; art alone tells them apart. The rules for numbers and
// length keep their defaults.
GF_Entwurf Schalter(GF_Art art, const char* caption, const char* tooltip = "")
{
    GF_Entwurf e;
    e.art = art;
    e.caption = caption;
    e.tooltip = tooltip;
    return e;
}

// Text without number rules: neither Range nor decimals nor limits are set. The two calls that
// pass 0 as max_length are for a file and a folder, and both of those fields are then set Locked.
GF_Entwurf Freitext(int label, const char* caption, int32_t max_length, bool rechts = false)
{
    GF_Entwurf e;
    e.art = A::Text;
    e.MaxLength = max_length;
    e.Rechts = rechts;
    e.label = label;
    e.caption = caption;
    return e;
}

// Holds the design and name of the fields and the way back from name to field; filled once by the
// constructor and only read afterwards. The arrays are indexed by the GF value, so a field's value
// must lie from 0 to GF_Anzahl - 1. A new field needs its own setze call, or it keeps a default
// design and an empty name and GF_Von_Name cannot find it.
struct Tabelle {
    std::array<GF_Entwurf, GF_Anzahl> e{};
    std::array<QString, GF_Anzahl> namen;
    QHash<QString, GF> nach_name;

    Tabelle()
    {
        // Fills all three containers in one step so that they agree. A value or a name may be used
        // only once: a second call with the same name would make nach_name point to the later
        // field. The names are read as UTF-8 because some hold umlauts, such as Strang_löschen.
        auto setze = [this](GF f, const char* name, GF_Entwurf entwurf) {
            e[static_cast<std::size_t>(f)] = entwurf;
            namen[static_cast<std::size_t>(f)] = QString::fromUtf8(name);
            nach_name.insert(namen[static_cast<std::size_t>(f)], f);
        };
        setze(GF::VOB_Berechnung, "VOB_Berechnung",
              Schalter(A::Check, "Berechnung gem. der VOB (Teil C)",
                       " Berechnung gem. der VOB (Teil C), d.h. Rohrfläche < 0,10 m² werden nicht zum Abzug gebracht"));
        setze(GF::Vorgabe_SA_Text, "Vorgabe_SA_Text",
              Text3(49, "Oberflächendicke (Aushub):", "(z.B. Straßenaufbau/Oberboden) - [m]"));
        setze(GF::Vorgabe_SA_Verfüllung_Text, "Vorgabe_SA_Verfüllung_Text",
              Text3(71, "Oberflächendicke (Verfüllung):", "(z.B. Straßenaufbau/Oberboden) - [m]"));
        setze(GF::Vorgabe_AD_Text, "Vorgabe_AD_Text", Text3(50, "Abdeckung:", "[m]"));
        setze(GF::Vorgabe_BW_Text, "Vorgabe_BW_Text", Winkel(51, "Böschungswinkel:"));
        setze(GF::Vorgabe_VD_Text, "Vorgabe_VD_Text", Text3(52, "Verbaudicke:", "[m]"));
        {
            // The only list in the table, filled in member by member because the helpers above set
            // either a text field's rules or no label at all.
            GF_Entwurf aw;
            aw.art = A::Liste;
            aw.Locked = true;
            aw.Rechts = true;
            aw.label = 53;
            aw.caption = "Auflagerwinkel:";
            setze(GF::Vorgabe_AW_Text, "Vorgabe_AW_Text", aw);
        }
        setze(GF::uB_Check, "uB_Check", Schalter(A::Check, "untere Bettung = (100+1/10*DN)/1000"));
        setze(GF::S_WD_Text, "S_WD_Text", Text3(55, "Wanddicke:", "[m]"));
        {
            // Only the upper limit is switched on, at 90; min_Range stays as Text3 leaves it. The
            // range passed holds the same characters as Text3's default.
            GF_Entwurf ar = Text3(56, "Arbeitsraum:", "[m]", "0123456789,.");
            ar.max_Range = true;
            ar.max = 90;
            setze(GF::S_AR_Text, "S_AR_Text", ar);
        }
        setze(GF::S_VD_Text, "S_VD_Text", Text3(57, "Verbaudicke:", "[m]"));
        setze(GF::S_zT_Text, "S_zT_Text", Text3(58, "zusätzliche Tiefe ab Schachtsohle:", "[m]"));
        setze(GF::S_BW_Text, "S_BW_Text", Winkel(69, "Böschungswinkel:"));
        setze(GF::S_Sauber_Text, "S_Sauber_Text", Text3(59, "Sauberkeitsschicht:", "[m]"));
        setze(GF::S_Frost_Text, "S_Frost_Text", Text3(60, "Frostschutz:", "[m]"));

        {
            GF_Entwurf d = Freitext(61, "D83-Referenz-Datei:", 0);
            d.Locked = true;
            setze(GF::D83_Datei, "D83_Datei", d);
        }
        setze(GF::D83_Datei_get, "D83_Datei_get", Schalter(A::Knopf, "...", "D83-Referenz-Datei auswählen"));
        setze(GF::D83_Datei_Refresh, "D83_Datei_Refresh",
              Schalter(A::Knopf, "neu einlesen", "Positionsauswahl aus der D83-Referenz-Datei neu einlesen"));
        setze(GF::DA11_Auftrag, "DA11_Auftrag", Freitext(62, "Auftragbezeichnung:", 8));
        setze(GF::DA11_Auftrag_get, "DA11_Auftrag_get",
              Schalter(A::Knopf, "aus D83", "Auftragbezeichnung aus der D83-Referenz-Datei übernehmen"));
        setze(GF::DA11_Überschrift, "DA11_Überschrift", Freitext(63, "Überschrift:", 51));
        setze(GF::DA11_Überschrift_get, "DA11_Überschrift_get",
              Schalter(A::Knopf, "aus D83", "Überschrift aus der D83-Referenz-Datei übernehmen"));
        // The 11 must agree with the length test in OZ_Masken_Einfügen, which holds inserted text
        // to the same limit.
        setze(GF::DA11_OZ_Maske, "DA11_OZ_Maske", Freitext(64, "Maske der Ordnungszahl:", 11, true));
        setze(GF::DA11_OZ_Maske_get, "DA11_OZ_Maske_get",
              Schalter(A::Knopf, "aus D83", "Maske der Ordnungszahl aus der D83-Referenz-Datei übernehmen"));

        // This switch and DP_TM have no percentage of their own; the other DP switches are each
        // followed by their _Prozent field.
        setze(GF::DP_Berechnung, "DP_Berechnung",
              Schalter(A::Check, "Berechnung durchführen",
                       "Soll die Berechnung Bodentransport und -deponie durchgeführt werden?"));
        setze(GF::DP_TM, "DP_TM",
              Schalter(A::Check, "Teil-Aushubmassen berechnen",
                       "Sollen nur Teil-Aushubmassen auf die Bodendeponie? - [%]"));
        setze(GF::DP_SA, "DP_SA",
              Schalter(A::Check, "Oberfläche Haltungsbereich",
                       "Sollen Teilmassen der Oberfläche (z.B. Straßenaufbau/Oberboden) im Haltungsbereich auf die "
                       "Bodendeponie? - [%]"));
        setze(GF::DP_SA_Prozent, "DP_SA_Prozent",
              Prozent("auf Bodendeponie in % der Teil-Aushubmasse Oberfläche (z.B. Straßenaufbau/Oberboden) im "
                      "Haltungsbereich - [%]"));
        setze(GF::DP_HV, "DP_HV",
              Schalter(A::Check, "Hauptaushub Haltungsbereich",
                       "Sollen Teilmassen des Hauptaushubes Haltungsbereich auf die Bodendeponie? - [%]"));
        setze(GF::DP_HV_Prozent, "DP_HV_Prozent",
              Prozent("auf Bodendeponie in % der Teil-Aushubmasse Hauptaushub Haltungsbereich - [%]"));
        setze(GF::DP_LZ, "DP_LZ",
              Schalter(A::Check, "Leitungszone Haltungsbereich",
                       "Sollen Teilmassen der Leitungszone Haltungsbereich auf die Bodendeponie? (Rohrverdrängung "
                       "zzgl. Leitungszone) - [%]"));
        setze(GF::DP_LZ_Prozent, "DP_LZ_Prozent",
              Prozent("auf Bodendeponie in % der Teil-Aushubmasse Leitungszone Haltungsbereich (Rohrverdrängung "
                      "zzgl. Leitungszone) - [%]"));
        setze(GF::DP_BV, "DP_BV",
              Schalter(A::Check, "Bodenverbesserung Haltungsbereich",
                       "Sollen Teilmassen der Bodenverbesserung Haltungsbereich auf die Bodendeponie? - [%]"));
        setze(GF::DP_BV_Prozent, "DP_BV_Prozent",
              Prozent("auf Bodendeponie in % der Teil-Aushubmasse Bodenverbesserung Haltungsbereich - [%]"));
        setze(GF::DP_S_SA, "DP_S_SA",
              Schalter(A::Check, "Oberfläche Schachtbereich",
                       "Sollen Teilmassen der Oberfläche (z.B. Straßenaufbau/Oberboden) im Schachtbereich auf die "
                       "Bodendeponie? - [%]"));
        setze(GF::DP_S_SA_Prozent, "DP_S_SA_Prozent",
              Prozent("auf Bodendeponie in % der Teil-Aushubmasse Oberfläche (z.B. Straßenaufbau/Oberboden) im "
                      "Schachtbereich - [%]"));
        setze(GF::DP_S_AS, "DP_S_AS",
              Schalter(A::Check, "Hauptaushub Schachtbereich",
                       "Sollen Teilmassen des Hauptaushubes Schachtbereich auf die Bodendeponie? "
                       "(Schachtverdrängung zzgl. Schachtverfüllung) - [%]"));
        setze(GF::DP_S_AS_Prozent, "DP_S_AS_Prozent",
              Prozent("auf Bodendeponie in % der Teil-Aushubmasse Hauptaushub Schachtbereich - [%]"));
        setze(GF::DP_S_FS, "DP_S_FS",
              Schalter(A::Check, "Frostschutzschicht Schachtbereich",
                       "Sollen Teilmassen der Frostschutzschicht Schachtbereich auf die Bodendeponie? - [%]"));
        setze(GF::DP_S_FS_Prozent, "DP_S_FS_Prozent",
              Prozent("auf Bodendeponie in % der Teil-Aushubmasse Frostschutzschicht Schachtbereich - [%]"));
        setze(GF::DP_S_SS, "DP_S_SS",
              Schalter(A::Check, "Sauberkeitsschicht Schachtbereich",
                       "Sollen Teilmassen der Sauberkeitsschicht Schachtbereich auf die Bodendeponie? - [%]"));
        setze(GF::DP_S_SS_Prozent, "DP_S_SS_Prozent",
              Prozent("auf Bodendeponie in % der Teil-Aushubmasse Sauberkeitsschicht Schachtbereich - [%]"));
        setze(GF::DP_GA, "DP_GA",
              Schalter(A::Check, "Gesamt-Aushubmassen berechnen",
                       "Sollen die Gesamt-Aushubmassen auf die Bodendeponie? - [%]"));
        setze(GF::DP_GA_Prozent, "DP_GA_Prozent", Prozent("auf Bodendeponie in % der Gesamt-Aushubmassen - [%]"));

        {
            GF_Entwurf d = Freitext(48, "DB-Verzeichnis:", 0);
            d.Locked = true;
            setze(GF::INGRADA_Dir_Text, "INGRADA_Dir_Text", d);
        }
        setze(GF::INGRADA_Dir_Get, "INGRADA_Dir_Get", Schalter(A::Knopf, "...", "INGRADA-Verzeichnis auswählen"));
        setze(GF::INGRADA_Dir_Delete, "INGRADA_Dir_Delete",
              Schalter(A::Knopf, "entfernen", "INGRADA-Verzeichnis entfernen"));
        setze(GF::Strang_neu, "Strang_neu", Schalter(A::Knopf, "neu"));
        setze(GF::Strang_löschen, "Strang_löschen", Schalter(A::Knopf, "löschen"));
        setze(GF::Strang_einfügen, "Strang_einfügen", Schalter(A::Knopf, "importieren"));
        // The two move buttons have an empty caption, so the tooltip is the only wording they get
        // here.
        setze(GF::Up_Button, "Up_Button", Schalter(A::Knopf, "", "Strang nach oben verschieben"));
        setze(GF::Down_Button, "Down_Button", Schalter(A::Knopf, "", "Strang nach unten verschieben"));
    }
};

// The table is built at the first call, not at program start, and lives until the program ends.
// That is why Entwurf can hand out references into it.
const Tabelle& T()
{
    static const Tabelle t;
    return t;
}

}  // namespace hier
}  // namespace

// The index is not checked, so f must be a real field. A result of GF_Von_Name has to be compared
// with GF::Anzahl before it is passed on to here.
const GF_Entwurf& Entwurf(GF f) { return hier::T().e[static_cast<std::size_t>(f)]; }

QString GF_Name(GF f) { return hier::T().namen[static_cast<std::size_t>(f)]; }

// An unknown name gives GF::Anzahl. Upper and lower case count as different.
GF GF_Von_Name(const QString& name) { return hier::T().nach_name.value(name, GF::Anzahl); }

// This list alone sets the order, not the order of the setze calls: DP_GA comes before DP_TM here
// but is set last of its group there. After the soil-disposal group follow the three buttons that
// take a value from the D83 file (47 to 49) and the D83_Datei field (50).
const std::vector<GF>& GF_Tab_Reihenfolge()
{
    // 0 to 14 the defaults (7 the lower-bedding switch), then the line list's
    // buttons, the tender settings and the INGRADA folder, then the
    // soil-disposal group row by row, switch before field (27 to 46).
    static const std::vector<GF> r{GF::VOB_Berechnung,
                                   GF::Vorgabe_SA_Text,
                                   GF::Vorgabe_SA_Verfüllung_Text,
                                   GF::Vorgabe_AD_Text,
                                   GF::Vorgabe_BW_Text,
                                   GF::Vorgabe_VD_Text,
                                   GF::Vorgabe_AW_Text,
                                   GF::uB_Check,
                                   GF::S_WD_Text,
                                   GF::S_AR_Text,
                                   GF::S_VD_Text,
                                   GF::S_zT_Text,
                                   GF::S_BW_Text,
                                   GF::S_Sauber_Text,
                                   GF::S_Frost_Text,
                                   GF::Strang_neu,
                                   GF::Strang_löschen,
                                   GF::Strang_einfügen,
                                   GF::Up_Button,
                                   GF::Down_Button,
                                   GF::D83_Datei_get,
                                   GF::D83_Datei_Refresh,
                                   GF::DA11_Auftrag,
                                   GF::DA11_Überschrift,
                                   GF::DA11_OZ_Maske,
                                   GF::INGRADA_Dir_Delete,
                                   GF::INGRADA_Dir_Get,
                                   GF::DP_Berechnung,
                                   GF::DP_GA,
                                   GF::DP_GA_Prozent,
                                   GF::DP_TM,
                                   GF::DP_SA,
                                   GF::DP_SA_Prozent,
                                   GF::DP_HV,
                                   GF::DP_HV_Prozent,
                                   GF::DP_LZ,
                                   GF::DP_LZ_Prozent,
                                   GF::DP_BV,
                                   GF::DP_BV_Prozent,
                                   GF::DP_S_SA,
                                   GF::DP_S_SA_Prozent,
                                   GF::DP_S_AS,
                                   GF::DP_S_AS_Prozent,
                                   GF::DP_S_SS,
                                   GF::DP_S_SS_Prozent,
                                   GF::DP_S_FS,
                                   GF::DP_S_FS_Prozent,
                                   GF::DA11_Auftrag_get,
                                   GF::DA11_Überschrift_get,
                                   GF::DA11_OZ_Maske_get,
                                   GF::D83_Datei};
    return r;
}

// Decides whether key may be entered at cursor and returns the character to insert, or nullopt to
// refuse it. Typed from the front, a mask begins with 1 or P, its digits repeat or rise by one,
// and after a P only further P may follow. No character is accepted a fifth time. So 1, 1, 2, 2, p
// gives 1122P, while a 4 after 1122 is refused.
std::optional<QChar> OZ_Masken_Taste(const QString& text, int cursor, QChar key)
{
    // Backspace is passed on ahead of the rules, so the text can be shortened even where no
    // character would be accepted.
    if (key == QChar(8)) return key;
    // Must come before the range test, which knows only the capital. The caller gets the capital
    // back and has to insert that, not the key as typed.
    if (key == QLatin1Char('p')) key = QLatin1Char('P');
    static const QString range = QStringLiteral("1234P");
    if (!range.contains(key)) return std::nullopt;
    // Counted over the whole text, not just beside the cursor. After 1111 another 1 is refused,
    // but a 2 still fits at the end.
    const bool vier = text.count(key) >= 4;
    // Has to be settled before the code below reads text[0] and text.back(), which need at least
    // one character.
    if (text.isEmpty()) {
        if (key == QLatin1Char('1') || key == QLatin1Char('P')) return key;
        return std::nullopt;
    }
    // Once the clamp and the two edge cases below are past, cursor lies from 1 to size() - 1, so
    // the characters on both sides of it exist.
    cursor = std::clamp(cursor, 0, static_cast<int>(text.size()));
    const bool ist_p = key == QLatin1Char('P');
    // The next higher digit of c, or c itself.
    auto folgt = [](QChar c, QChar k) { return k == c || (c.isDigit() && k.unicode() == c.unicode() + 1); };
    // In front of existing text a 1 fits, but a P only in front of another P, because no digit may
    // follow a P. At the start of 12P, 1 gives 112P and P is refused.
    if (cursor == 0) {
        if (key == QLatin1Char('1')) return vier ? std::nullopt : std::optional<QChar>(key);
        if (ist_p && text[0] == QLatin1Char('P') && !vier) return key;
        return std::nullopt;
    }
    // At the end a P may follow any digit, while a digit has to continue the last one: after 112
    // both 2 and 3 fit, 1 and 4 do not.
    if (cursor == text.size()) {
        if (ist_p) return vier ? std::nullopt : std::optional<QChar>(key);
        const QChar letzte = text.back();
        if (letzte == QLatin1Char('P')) return std::nullopt;
        if (folgt(letzte, key) && !vier) return key;
        return std::nullopt;
    }
    const QChar links = text[cursor - 1], rechts = text[cursor];
    if (links == QLatin1Char('P')) {
        if (ist_p && !vier) return key;
        return std::nullopt;
    }
    // Nothing goes between two equal digits; such a run grows only at its edges. In 1122 the
    // cursor after the first 1 takes no key, but after the second 1 it takes 1 or 2.
    if (links == rechts && links.isDigit()) return std::nullopt;
    // Directly after a digit a P is accepted only at the end of the text. Inside the text a run of
    // P is lengthened from behind one of its own P.
    if (ist_p) return std::nullopt;
    // Here the left neighbour decides: in 12P with the cursor before the P, 2 gives 122P and 3
    // gives 123P.
    if (folgt(links, key) && !vier) return key;
    return std::nullopt;
}

// Puts typed or pasted text into the mask one character at a time, in place of länge characters
// from anfang on, and returns the new text with the cursor behind the last insertion. A refused
// character is skipped and the next one is tested against the text as it then stands. Inserting
// 2.2p at the end of 11 drops the point and gives 1122P with the cursor at 5.
OZ_Masken_Stand OZ_Masken_Einfügen(const QString& text, int anfang, int länge, const QString& einfügen)
{
    OZ_Masken_Stand s{text, std::clamp(anfang, 0, static_cast<int>(text.size()))};
    // Cuts the selection to what lies behind the start: with 5 characters and a start of 3, a
    // länge of 9 becomes 2. A negative länge becomes 0.
    länge = std::clamp(länge, 0, static_cast<int>(text.size()) - s.cursor);
    for (QChar k : einfügen) {
        // OZ_Masken_Taste would hand a backspace back as accepted, and it would then be inserted
        // as a character.
        if (k == QChar(8)) continue;
        const std::optional<QChar> z = OZ_Masken_Taste(s.text, s.cursor, k);
        if (!z) continue;
        // The selection goes only when a first character has been accepted, so an insertion
        // without any usable character leaves the text as it was. Until then the rules see the
        // text with the selection still in it. Setting länge to 0 keeps later characters from
        // deleting what stands behind the cursor.
        if (länge > 0) {
            s.text.remove(s.cursor, länge);
            länge = 0;
        }
        // Tested after the selection is gone, so part of a full mask can still be replaced.
        // Nothing later in the loop makes room, hence the break.
        if (s.text.size() >= 11) break;
        s.text.insert(s.cursor, *z);
        ++s.cursor;
    }
    return s;
}

// Gives a field's hint for the value x: the flag is true when x lies outside the usual range, and
// the text then names the bound that was passed. Without a warning the text equals the field's
// tooltip in Tabelle, so the two have to be changed together. Fields without such a rule give
// nullopt.
std::optional<BW_Hinweis> Set_BW_Regel(GF f, double x)
{
    static const QString sa = QStringLiteral("(z.B. Straßenaufbau/Oberboden) - [m]");
    switch (f) {
    case GF::Vorgabe_BW_Text:
    case GF::S_BW_Text:
        // 44 warns, 45 does not.
        if (x < 45) return BW_Hinweis{true, QStringLiteral("[°] - < 45°")};
        return BW_Hinweis{false, QStringLiteral("[°]")};
    case GF::Vorgabe_AD_Text:
        // Here 0.10 itself already warns, unlike the Verbaudicke fields below, which warn only
        // under 0.10.
        if (x <= 0.1) return BW_Hinweis{true, QStringLiteral("[m] - <= 0.10 m")};
        return BW_Hinweis{false, QStringLiteral("[m]")};
    case GF::S_AR_Text:
        if (x < 0.5) return BW_Hinweis{true, QStringLiteral("[m] - < 0.50 m")};
        return BW_Hinweis{false, QStringLiteral("[m]")};
    case GF::Vorgabe_SA_Text:
    case GF::Vorgabe_SA_Verfüllung_Text:
        // The only rule with two bounds: no warning above 0.10 and up to 0.75 inclusive.
        if (x <= 0.1) return BW_Hinweis{true, sa + QStringLiteral(" - <= 0.10 m")};
        if (x > 0.75) return BW_Hinweis{true, sa + QStringLiteral(" - > 0.75 m")};
        return BW_Hinweis{false, sa};
    case GF::Vorgabe_VD_Text:
    case GF::S_VD_Text:
        if (x < 0.1) return BW_Hinweis{true, QStringLiteral("[m] - < 0.10 m")};
        return BW_Hinweis{false, QStringLiteral("[m]")};
    default: return std::nullopt;
    }
}
