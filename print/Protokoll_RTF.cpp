/*
 * Turns protocol text into an RTF document held in one byte array. The line walk lays out one
 * shown line at a time, measuring text to place its tab stop, and passes it to the writer, which
 * appends a paragraph. The writer's constructor puts out the header whose font and colour numbers
 * the paragraphs use, and Ende closes the group opened there, so paragraphs belong between the
 * two.
 */
#include "print/Protokoll_RTF.h"

#include "common/Codepage.h"
#include "common/Ini.h"
#include "common/Str.h"

#include <QFont>
#include <QFontMetricsF>
#include <cstdio>
#include <optional>

namespace {
namespace hier {

// Halves round to the even neighbour in the default rounding mode: 12.5 gives 12, 13.5 gives 14.
int32_t Ganzzahl(const QString& file, const QString& key, const QString& vorgabe)
{
    return Protokoll_RTF_Detail::Runden(Str_Val(Ini_Read(QStringLiteral("RTF"), key, file, vorgabe)));
}

}  // namespace hier
}  // namespace

RTF_Einstellungen RTF_Einstellungen_Lesen(const QString& print_ini)
{
    RTF_Einstellungen e;
    const QString rtf = QStringLiteral("RTF");
    e.Printer_Font = Str_Trim(Ini_Read(rtf, QStringLiteral("Printer_Font"), print_ini, QStringLiteral("Arial")));
    e.Printer_Seite_Font =
        Str_Trim(Ini_Read(rtf, QStringLiteral("Printer_Seite_Font"), print_ini, QStringLiteral("Arial")));
    e.Print_Strang_Space =
        Str_Value(Str_Val(Ini_Read(rtf, QStringLiteral("Print_Strang_Space"), print_ini, QStringLiteral("8"))));
    e.Print_Standart_FontSize =
        hier::Ganzzahl(print_ini, QStringLiteral("Print_Standart_FontSize"), QStringLiteral("12"));
    e.Print_Higher_FontSize = hier::Ganzzahl(print_ini, QStringLiteral("Print_Higher_FontSize"), QStringLiteral("16"));
    e.Print_NP_Row = hier::Ganzzahl(print_ini, QStringLiteral("Print_NP_Row"), QStringLiteral("25"));
    return e;
}

struct Qt_Text_Messer::Daten {
    Fenster_Schrift schrift;
    std::optional<QFontMetricsF> metrik;
};

Qt_Text_Messer::Qt_Text_Messer() : d_(new Daten) {}
Qt_Text_Messer::~Qt_Text_Messer() { delete d_; }

double Qt_Text_Messer::Breite(const Fenster_Schrift& s, QStringView text)
{
    if (!d_->metrik || d_->schrift.name != s.name || d_->schrift.punkte != s.punkte || d_->schrift.fett != s.fett ||
        d_->schrift.unterstrichen != s.unterstrichen) {
        // 12 points give 12 * 96 / 72 = 16 pixels. The floor of 1 covers a size setting of 0, as
        // Qt takes no pixel size below 1.
        QFont f(s.name);
        // Pixels of a 96-per-inch window, whatever the screen says.
        f.setPixelSize(std::max(1, Protokoll_RTF_Detail::Runden(s.punkte * 96.0 / 72.0)));
        f.setBold(s.fett);
        f.setUnderline(s.unterstrichen);
        d_->metrik.emplace(f);
        d_->schrift = s;
    }
    return d_->metrik->horizontalAdvance(text.toString());
}

void RTF_Text_Anfügen(QByteArray& out, QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    // Room for the longest form of every character ("\\u-12345\\'hh"), cut
    // to what was written: the text is written in one pass.
    const qsizetype alt = out.size();
    out.resize(alt + text.size() * 12);
    char* d = out.data() + alt;
    const auto schreiben = [&d](const char* t) {
        while (*t) *d++ = *t++;
    };
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x80) {
            if (u == u'\\' || u == u'{' || u == u'}') *d++ = '\\';
            *d++ = static_cast<char>(u);
        } else if (u == u'\t') {
            schreiben("\\tab ");
        } else if (u < 0x20) {
            // Control characters other than the tab are not text.
        } else {
            // RTF takes the number as signed 16 bits, so units from 0x8000 up turn negative:
            // 0xFFFD is written as -3. The longest, "-32768", needs 7 bytes with its terminator.
            char zahl[8];
            std::snprintf(zahl, sizeof zahl, "%d", int(static_cast<int16_t>(u)));
            schreiben("\\u");
            schreiben(zahl);
            // Latin-1 above 0x9F is the same byte in Windows-1252.
            unsigned char b = static_cast<unsigned char>(u);
            if (u > 0xFF || u < 0xA0) {
                char ansi = '?';
                Ansi_Encode_Into(&ansi, QStringView(&c, 1));
                b = static_cast<unsigned char>(ansi);
            }
            if (b == '?' || b < 0x80) {
                *d++ = '?';
            } else {
                *d++ = '\\';
                *d++ = '\'';
                *d++ = hex[b >> 4];
                *d++ = hex[b & 15];
            }
        }
    }
    out.truncate(d - out.constData());
}

RTF_Schreiber::RTF_Schreiber(const RTF_Einstellungen& e, qsizetype größe)
{
    out_.reserve(größe + größe / 2 + 256);
    out_.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl{\\f0\\fswiss\\fcharset0 ");
    RTF_Text_Anfügen(out_, e.Printer_Font);
    // The empty first entry is colour 0, the automatic one, so black, red and blue are \cf1, \cf2
    // and \cf3.
    out_.append(";}}\r\n{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n");
    // \fs counts half points: 12 points become \fs24.
    normal_ = "\\fs" + QByteArray::number(2 * e.Print_Standart_FontSize);
    größer_ = "\\fs" + QByteArray::number(2 * e.Print_Higher_FontSize);
}

void RTF_Schreiber::Absatz(const Protokoll_Absatz& a)
{
    out_.append("\\pard");
    // A value at least as wide as the tab reference leaves no positive stop and gets no \tx. A
    // stop at 200 pixels is written as 3000 twips.
    if (a.tab_stop > 0) {
        out_.append("\\tx");
        out_.append(QByteArray::number(a.tab_stop * Twips_Pro_Pixel));
    }
    out_.append("\\plain\\f0");
    out_.append(a.größer ? größer_ : normal_);
    if (a.fett) out_.append("\\b");
    if (a.unterstrichen) out_.append("\\ul");
    out_.append(a.farbe == 255 ? "\\cf2" : (a.farbe == 16711680 ? "\\cf3" : "\\cf1"));
    // This blank ends the last control word and is not shown; without it a text starting with "5"
    // would turn \cf1 into \cf15.
    out_.append(' ');
    RTF_Text_Anfügen(out_, a.text);
    out_.append("\\par\r\n");
}

QByteArray RTF_Schreiber::Ende()
{
    // The store is moved out below, so this is the writer's last call.
    out_.append("}\r\n");
    return std::move(out_);
}

QByteArray Protokoll_RTF(QStringView protokoll, const RTF_Einstellungen& e, Text_Messer& messer)
{
    RTF_Schreiber rtf(e, protokoll.size());
    Protokoll_Absätze(protokoll, e, messer, [&](const Protokoll_Absatz& a) { rtf.Absatz(a); });
    return rtf.Ende();
}
