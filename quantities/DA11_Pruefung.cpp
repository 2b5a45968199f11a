#include "quantities/DA11_Pruefung.h"

#include "common/Message.h"
#include "common/Str.h"
#include "project/Projekt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

bool OZ_Maske::Unbrauchbar() const
{
    if (Position <= 0 || Fremd) return true;
    for (int d = 1; d < Ebenen; ++d)
        if (Breite[static_cast<std::size_t>(d - 1)] == 0) return true;
    return false;
}

OZ_Maske OZ_Maske_Lesen(const QString& maske)
{
    OZ_Maske m;
    for (const QChar c : maske) {
        const char16_t u = c.unicode();
        if (u >= u'1' && u <= u'4') {
            const int d = u - u'0';
            ++m.Breite[static_cast<std::size_t>(d - 1)];
            if (d > m.Ebenen) m.Ebenen = d;
        } else if (u == u'P') {
            ++m.Position;
        } else if (!c.isSpace() && u != u'p') {
            m.Fremd = true;
        }
    }
    return m;
}

namespace {
namespace hier {

// Whether a part's value (its leading number, rounded) can be written in
// breite digits.
bool Passt(double wert, int breite) { return std::fabs(wert) < std::pow(10.0, breite); }

}  // namespace hier
}  // namespace

QString OZ_Teil(int64_t wert, int breite)
{
    if (breite <= 0) return QString();
    const QString zahl = QString::number(wert);
    if (!hier::Passt(static_cast<double>(wert), breite)) return zahl;
    return (QStringLiteral("0000") + zahl).right(breite);
}

namespace {
namespace hier {

double Teil_Zahl(QStringView teil) { return std::nearbyint(Str_Val(teil.toString())); }

// A part's value: its leading number, rounded half to even; a value that no
// 32-bit number holds counts as 0, so it is reported like a missing part.
int64_t Teil_Wert(QStringView teil)
{
    const double v = Teil_Zahl(teil);
    if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())) return 0;
    return static_cast<int64_t>(v);
}

// A number in the mask's form is what nearly every check meets: it is
// recognised in place, without building the number anew. True when the text
// is exactly the parts of a usable mask, each of its full width in digits,
// joined by "."; null tells whether one of them is 0.
bool In_Maskenform(const QString& text, const OZ_Maske& maske, bool& null)
{
    null = false;
    const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* const end = p + text.size();
    for (int d = 1; d <= maske.Ebenen + 1; ++d) {
        const int breite = d <= maske.Ebenen ? maske.Breite[static_cast<std::size_t>(d - 1)] : maske.Position;
        // Wider parts may leave the 32-bit range: the full reading decides.
        if (breite <= 0 || breite > 9 || end - p < breite) return false;
        int64_t wert = 0;
        for (int i = 0; i < breite; ++i, ++p) {
            if (*p < u'0' || *p > u'9') return false;
            wert = wert * 10 + (*p - u'0');
        }
        // OZ_Teil fills with four zeros at most: "000003" of width 6 comes
        // back as "00003".
        int ziffern = 1;
        for (int64_t w = wert; w >= 10; w /= 10) ++ziffern;
        if (breite > ziffern + 4) return false;
        if (wert == 0) null = true;
        if (d <= maske.Ebenen) {
            if (p == end || *p != u'.') return false;
            ++p;
        }
    }
    return p == end;
}

}  // namespace hier
}  // namespace

QString OZ_Normalisieren(const QString& text, const OZ_Maske& maske, QString& fehler)
{
    fehler.clear();
    if (text.isEmpty()) return text;
    if (maske.Unbrauchbar()) {
        fehler = OZ_Fehler_Maske;
        return text;
    }
    bool null = false;
    if (hier::In_Maskenform(text, maske, null)) {
        if (null) fehler = OZ_Fehler_Null;
        return text;
    }

    // Parts up to the first empty one; the last of them is the position.
    std::array<QStringView, 5> teile;
    int n = 0;
    QStringView position;
    qsizetype start = 0;
    for (;;) {
        const qsizetype punkt = text.indexOf(QLatin1Char('.'), start);
        const QStringView teil = QStringView(text).mid(start, punkt < 0 ? text.size() - start : punkt - start);
        if (teil.isEmpty()) break;
        if (n > 0 && n <= 4) teile[static_cast<std::size_t>(n - 1)] = position;
        position = teil;
        ++n;
        if (punkt < 0) break;
        start = punkt + 1;
    }

    // Levels the mask does not have that are zeros only are those a deeper
    // mask filled in (01.01.010 under "1122PPP" is 1.1.0.0.010 under
    // "1234PPP"): they name no area, and dropped they give the number back.
    // A level the mask does not have that names one, or a part wider than
    // the mask allows, keeps the whole number as typed.
    if (n - 1 > maske.Ebenen) {
        bool nur_nullen = n - 1 <= 4;
        for (int d = maske.Ebenen + 1; nur_nullen && d <= n - 1; ++d) {
            const QStringView teil = teile[static_cast<std::size_t>(d - 1)].trimmed();
            nur_nullen = !teil.isEmpty() && std::all_of(teil.begin(), teil.end(), [](QChar c) { return c == u'0'; });
        }
        if (!nur_nullen) {
            fehler = OZ_Fehler_Zu_Tief;
            return text;
        }
        n = maske.Ebenen + 1;
    }
    for (int d = 1; d <= std::min(n - 1, maske.Ebenen); ++d) {
        if (!hier::Passt(hier::Teil_Zahl(teile[static_cast<std::size_t>(d - 1)]),
                         maske.Breite[static_cast<std::size_t>(d - 1)])) {
            fehler = OZ_Fehler_Zu_Breit;
            return text;
        }
    }
    if (n > 0 && !hier::Passt(hier::Teil_Zahl(position), maske.Position)) {
        fehler = OZ_Fehler_Zu_Breit;
        return text;
    }

    QString ergebnis;
    null = false;
    for (int d = 1; d <= maske.Ebenen; ++d) {
        const int64_t w = d <= n - 1 ? hier::Teil_Wert(teile[static_cast<std::size_t>(d - 1)]) : 0;
        if (w == 0) null = true;
        if (!ergebnis.isEmpty()) ergebnis += QLatin1Char('.');
        ergebnis += OZ_Teil(w, maske.Breite[static_cast<std::size_t>(d - 1)]);
    }
    const int64_t p = n > 0 ? hier::Teil_Wert(position) : 0;
    if (p == 0) null = true;
    if (!ergebnis.isEmpty()) ergebnis += QLatin1Char('.');
    ergebnis += OZ_Teil(p, maske.Position);
    if (null) fehler = OZ_Fehler_Null;
    return ergebnis;
}

DA11_Prüfung_Ergebnis Sub_Prüfe_DA11(Projekt& projekt)
{
    DA11_Prüfung_Ergebnis ergebnis;
    const OZ_Maske maske = OZ_Maske_Lesen(projekt.Parameter.DA11_OZ_Maske);
    const bool unbrauchbar = maske.Unbrauchbar();

    // How often each sheet number occurs over all sections of all lines: a
    // number held twice marks both sections, as comparing each with every
    // other would. A sheet number is 16 bits wide, so a table over all of
    // them is the hash; counts stop at 2.
    std::vector<uint8_t> anzahl(size_t{1} << 16);
    const auto fach = [](int16_t b) { return static_cast<std::size_t>(static_cast<uint16_t>(b)); };
    const int32_t strang_anzahl = projekt.Strang_Anzahl();
    for (int32_t i = 1; i <= strang_anzahl; ++i) {
        const Strang_Daten& s = projekt.Strang(i);
        for (std::size_t j = 1; j <= s.Haltungen.size(); ++j) {
            uint8_t& n = anzahl[fach(s.Haltungen(j).Blattnummer)];
            if (n < 2) ++n;
        }
    }

    QString fehler;
    for (int32_t i = 1; i <= strang_anzahl; ++i) {
        Strang_Daten& s = projekt.Strang(i);
        for (std::size_t j = 1; j <= s.Haltungen.size(); ++j) {
            Haltung_Daten& h = s.Haltungen(j);
            if (h.Blattnummer == 0)
                h.Blattnummer_Fehler = Blatt_Fehler_Keine;
            else if (anzahl[fach(h.Blattnummer)] > 1)
                h.Blattnummer_Fehler = Blatt_Fehler_Doppelt;
            else if (!h.Blattnummer_Fehler.isEmpty())
                h.Blattnummer_Fehler.clear();
            for (int k = 1; k <= Haltung_Daten::OZ_Anzahl; ++k) {
                QString& oz = h.OZ(k);
                if (oz.isEmpty()) {
                    if (!h.OZ_Fehler(k).isEmpty()) h.OZ_Fehler(k).clear();
                    continue;
                }
                // Only a mask that would cut a stored number is worth a word.
                if (unbrauchbar) ergebnis.Maske_Unbrauchbar = true;
                bool null = false;
                if (!unbrauchbar && hier::In_Maskenform(oz, maske, null)) {
                    QString& f = h.OZ_Fehler(k);
                    if (null)
                        f = OZ_Fehler_Null;
                    else if (!f.isEmpty())
                        f.clear();
                    continue;
                }
                QString neu = OZ_Normalisieren(oz, maske, fehler);
                h.OZ_Fehler(k) = fehler;
                if (neu != oz) {
                    oz = std::move(neu);
                    ergebnis.Geändert = true;
                }
            }
        }
    }
    return ergebnis;
}

void Maske_Unbrauchbar_Melden(Message_Service& messages, const QString& maske)
{
    Show_Message(messages, Msg::OK + Msg::Ausruf,
                 QStringLiteral(" Die 'Maske der Ordnungszahl' '") + maske +
                     QStringLiteral("' ist nicht gültig.\r\n\r\n") +
                     QStringLiteral(" Die Ordnungszahlen werden nicht an die Maske angepasst.\r\n") +
                     QStringLiteral(" Bitte korrigieren Sie die Maske auf der Seite 'Grundeinstellungen'."),
                 QStringLiteral("'Maske der Ordnungszahl'"));
}
