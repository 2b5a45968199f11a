#include "quantities/DA11_Export.h"

#include "common/Codepage.h"
#include "common/Dateien.h"
#include "common/Message.h"
#include "common/Str.h"
#include "platform/System_Fehler.h"
#include "project/Projekt.h"
#include "quantities/Mengen_Liste.h"
#include "quantities/Mengen_Schluessel.h"

#include <QHash>
#include <QSaveFile>

#include <cerrno>

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Zeilen(std::initializer_list<const char16_t*> zeilen)
{
    QString t;
    for (const char16_t* z : zeilen) {
        if (!t.isEmpty() || z != *zeilen.begin()) t += CRLF;
        t += QString::fromUtf16(z);
    }
    return t;
}

QString Ohne_Punkte(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char('.'));
    return t;
}

// The running line identifier of one section: sheet part, letter, digit.
class Zeilen_Kennung {
public:
    explicit Zeilen_Kennung(int16_t blattnummer)
        : blatt_((QStringLiteral("0000") + QString::number(blattnummer)).right(4))
    {}
    QString Nächste()
    {
        const QString k = blatt_ + QChar(u'A' + buchstabe_) + QChar(u'0' + ziffer_);
        if (++ziffer_ > 9) {
            ziffer_ = 0;
            ++buchstabe_;
        }
        return k;
    }

private:
    QString blatt_;
    int buchstabe_ = 0;
    int ziffer_ = 0;
};

void Zeile_11(QByteArray& out, const QString& zeile)
{
    out += Oem_Encode(Str_Left_Align(zeile, 80));
    out += "\r\n";
}

void Kommentar(QByteArray& out, const QString& oz, const QString& text, Zeilen_Kennung& kennung)
{
    Zeile_11(out, QStringLiteral("11") + Str_Left_Align(oz, 10) + Str_Left_Align(text, 57) + kennung.Nächste() +
                      QString(5, QLatin1Char(' ')));
}

// The system's reason in German where it left one, else the file's own.
QString Fehler_Grund(const QSaveFile& datei)
{
    const int e = errno;
    return e != 0 ? System_Error_Text(e) : datei.errorString();
}

}  // namespace

DA11_Plan DA11_Export_Planen(const Projekt& projekt)
{
    DA11_Plan plan;
    int32_t aktive = 0;
    bool oz_fehler = false;
    for (int32_t i = 1; i <= projekt.Strang_Anzahl(); ++i) {
        const Strang_Daten& s = projekt.Strang(i);
        const int32_t n = Haltungen_Im_Strang(s);
        if (s.aktiv == 0) continue;
        for (int32_t j = 1; j <= n; ++j) {
            const Haltung_Daten& h = s.Haltungen(static_cast<std::size_t>(j));
            if (h.aktiv == 0) continue;
            if (!h.Blattnummer_Fehler.isEmpty()) {
                plan.Ablehnung = DA11_Ablehnung::Blattnummern;
                plan.Titel = QStringLiteral("Blattnummern");
                plan.Stil = Msg::OK + Msg::Ausruf;
                plan.Text = Zeilen(
                    {u" Nicht alle Blattnummern sind korrekt!", u"", u" Bitte korrigieren Sie die Blattnummern oder",
                     u" deaktivieren die Haltung in der Liste oder", u" deaktivieren den kompletten Strang.", u"",
                     u" Ein DA11-Export ist so nicht möglich!"});
                plan.DA11_Bearbeitung = true;
                return plan;
            }
            ++aktive;
            for (int k = 1; k <= Haltung_Daten::OZ_Anzahl && !oz_fehler; ++k)
                if (!h.OZ_Fehler(k).isEmpty()) oz_fehler = true;
        }
    }
    if (aktive == 0) {
        plan.Ablehnung = DA11_Ablehnung::Keine_Aktiven;
        plan.Titel = QStringLiteral("DA11-Export");
        plan.Stil = Msg::OK + Msg::Ausruf;
        plan.Text = Zeilen({u" Es konnten keine aktiven Haltungen", u" für den Export ermittelt werden!"});
        return plan;
    }
    if (oz_fehler) {
        plan.Ablehnung = DA11_Ablehnung::Ordnungszahlen;
        plan.Titel = QStringLiteral("Ordnungszahlen");
        plan.Stil = Msg::OK + Msg::Ausruf;
        plan.Text =
            Zeilen({u" Nicht alle Ordnungszahlen sind korrekt!", u"", u" Bitte korrigieren Sie die Ordnungszahlen oder",
                    u" deaktivieren die Haltung in der Liste oder", u" deaktivieren den kompletten Strang.", u"",
                    u" Ein DA11-Export ist so nicht möglich!"});
        plan.DA11_Bearbeitung = true;
        return plan;
    }
    if (!Str_Blank(projekt.Massen_Datei)) {
        plan.Ordner = Add_Backslash(Get_Parent_Path(projekt.Massen_Datei)) + QStringLiteral("Export/D11");
        plan.Datei_Name = Change_Extension(Str_Upper(Get_File_Name(projekt.Massen_Datei, true)), QStringLiteral("D11"));
    }
    return plan;
}

QString DA11_Ordner_Anlegen(const DA11_Plan& plan)
{
    if (plan.Ordner.isEmpty()) return QString();
    if (!Dir_Exists(plan.Ordner)) Make_Dir(plan.Ordner);
    return Dir_Exists(plan.Ordner) ? plan.Ordner : QString();
}

QByteArray DA11_Inhalt(const Projekt& projekt, const Mengen_Liste& liste, Message_Service& messages)
{
    const Parameter_Daten& p = projekt.Parameter;
    QByteArray out;
    out += Ansi_Encode(QStringLiteral("00") + Str_Left_Align(p.DA11_Auftrag, 8) + QStringLiteral("23.0032009") +
                       Str_Left_Align(p.DA11_Überschrift, 51) + p.DA11_OZ_Maske);
    out += "\r\n";

    QHash<QString, int32_t> zeilen;
    zeilen.reserve(static_cast<qsizetype>(liste.Zeilen.size()));
    for (std::size_t r = 0; r < liste.Zeilen.size(); ++r)
        zeilen.insert(liste.Zeilen[r].Schlüssel, static_cast<int32_t>(r));

    const QString stern_leer = QStringLiteral("*");
    const QString stern_strich = QStringLiteral("*") + QString(56, QLatin1Char('-'));
    for (int32_t i = 1; i <= projekt.Strang_Anzahl(); ++i) {
        const Strang_Daten& s = projekt.Strang(i);
        const int32_t n = Haltungen_Im_Strang(s);
        if (s.aktiv == 0) continue;
        for (int32_t j = 1; j <= n; ++j) {
            const Haltung_Daten& h = s.Haltungen(static_cast<std::size_t>(j));
            if (h.aktiv == 0) continue;
            // The opening lines carry the first position number in key order:
            // with one position number that is it, with several the first.
            QString erste;
            for (int k = 1; k <= Haltung_Daten::OZ_Anzahl && erste.isEmpty(); ++k) erste = h.OZ(k);
            if (erste.isEmpty()) continue;
            const auto zeile = zeilen.constFind(QString::number(i) + QLatin1Char('_') + QString::number(j));
            if (zeile == zeilen.cend()) {
                Show_Message(messages, Msg::OK + Msg::Kritisch,
                             QStringLiteral(" Auf die Haltung '") + QString::number(j) + QStringLiteral("' von dem") +
                                 CRLF + QStringLiteral(" Strang '") + s.Bezeichnung + QStringLiteral("'") + CRLF +
                                 QStringLiteral(" kann nicht zu gegriffen werden!"),
                             QStringLiteral("Haltung"));
                continue;
            }
            const Mengen_Zeile& z = liste.Zeilen[static_cast<std::size_t>(*zeile)];
            Zeilen_Kennung kennung(h.Blattnummer);
            const QString oz = Ohne_Punkte(erste);
            const Schacht_Daten& von = s.Schächte(static_cast<std::size_t>(j));
            const Schacht_Daten& nach = s.Schächte(static_cast<std::size_t>(j) + 1);
            Kommentar(out, oz, stern_leer, kennung);
            Kommentar(out, oz, stern_strich, kennung);
            Kommentar(out, oz,
                      QStringLiteral("* Haltung: '") + von.Schacht_Beschreibung + QStringLiteral(" - ") +
                          nach.Schacht_Beschreibung + QStringLiteral("'"),
                      kennung);
            Kommentar(out, oz, QStringLiteral("* Lagebezeichnung: '") + h.Beschreibung + QStringLiteral("'"), kennung);
            Kommentar(out, oz, QStringLiteral("* Strang: '") + s.Bezeichnung + QStringLiteral("'"), kennung);
            Kommentar(out, oz, QStringLiteral("* Nennweite: ") + Str_Value(h.Nennweite), kennung);
            Kommentar(out, oz, QStringLiteral("* Durchmesser: ") + QString::number(h.DN) + QStringLiteral(" [mm]"),
                      kennung);
            Kommentar(out, oz, QStringLiteral("* Rohrmaterial: '") + h.Material + QStringLiteral("'"), kennung);
            Kommentar(out, oz, QStringLiteral("* Datenart 11 - Blattnummer: ") + QString::number(h.Blattnummer),
                      kennung);
            Kommentar(out, oz, stern_strich, kennung);
            Kommentar(out, oz, stern_leer, kennung);
            for (int k = 1; k <= Mengen_Anzahl; ++k) {
                if (h.OZ(k).isEmpty()) continue;
                const QString schlüssel =
                    QString::fromUtf16(Mengen_Schlüssel[static_cast<std::size_t>(k - 1)].Schlüssel);
                const QString k_oz = Ohne_Punkte(h.OZ(k));
                Kommentar(out, k_oz,
                          QStringLiteral("* ") + schlüssel + QStringLiteral(" = ") + Get_Column_Tooltip(schlüssel),
                          kennung);
                Zeile_11(out, QStringLiteral("11") + Str_Left_Align(k_oz, 10) + QLatin1Char(' ') +
                                  Str_Left_Align(schlüssel, 9) + QLatin1Char(' ') + QString(6, QLatin1Char(' ')) +
                                  QStringLiteral("91") +
                                  Str_Left_Align(Ohne_Punkte(z.Zelle(Spalte::Erste_Menge + k - 1)), 38) +
                                  Str_Right_Align(kennung.Nächste(), 6) + QString(5, QLatin1Char(' ')));
            }
        }
    }
    out += "99\r\n";
    return out;
}

bool DA11_Datei_Schreiben(const Projekt& projekt, const Mengen_Liste& liste, const QString& pfad,
                          Message_Service& messages)
{
    const QByteArray inhalt = DA11_Inhalt(projekt, liste, messages);
    QSaveFile datei(pfad);
    QString grund;
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly)) {
        grund = Fehler_Grund(datei);
    } else if (datei.write(inhalt) != inhalt.size()) {
        grund = Fehler_Grund(datei);
        datei.cancelWriting();
    } else if (!datei.commit()) {
        grund = Fehler_Grund(datei);
    }
    if (grund.isEmpty()) return true;
    Show_Message(messages, Msg::OK + Msg::Kritisch,
                 QStringLiteral(" Die 'Datenart 11 - Export-Datei' konnte nicht werstellt werden") + CRLF + CRLF +
                     QStringLiteral(" '") + pfad + QStringLiteral("'") + CRLF + QStringLiteral(" ") + grund,
                 QStringLiteral("Datenart 11 - Export"));
    return false;
}
