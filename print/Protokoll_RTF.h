#pragma once
// The calculation protocol as rich text: the [RTF] settings of "Print.ini",
// the text widths the tab stops are computed from, and our own RTF writer.
// Every line is read through Protokoll_Leser (print/Protokoll_Zeilen.h).
//
// Tab stops are planned in pixels of the protocol window (96 per inch): a
// template "{TAB_INIT}label<TAB>value" sets the tab reference to
// width(label) + 50 + width(value), measured in the window's font with the
// bold and underline of the line written last; a label/value line gets one
// tab stop at reference - width(value) in its own bold and underline, so its
// value ends at the reference.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>

// Section [RTF] of "Print.ini" (read only; a missing file, key or empty value
// gives the default; sizes that are not numbers read as 0).
struct RTF_Einstellungen {
    QString Printer_Font = QStringLiteral("Arial");
    QString Printer_Seite_Font = QStringLiteral("Arial");
    QString Print_Strang_Space = QStringLiteral("8");  // the text of its value
    int32_t Print_Standart_FontSize = 12;
    int32_t Print_Higher_FontSize = 16;
    int32_t Print_NP_Row = 25;
};

// Reads the six settings from the file print_ini (the program folder's "Print.ini").
RTF_Einstellungen RTF_Einstellungen_Lesen(const QString& print_ini);

// A font of the protocol window.
struct Fenster_Schrift {
    QString name;
    double punkte = 12;
    bool fett = false;
    bool unterstrichen = false;
};

// Widths of texts in pixels of the protocol window.
class Text_Messer {
public:
    virtual ~Text_Messer() = default;
    virtual double Breite(const Fenster_Schrift& schrift, QStringView text) = 0;
};

// Measures with Qt's font metrics at 96 pixels per inch (needs a
// QGuiApplication). Keeps the metrics of the last font asked for.
class Qt_Text_Messer final : public Text_Messer {
public:
    Qt_Text_Messer();
    ~Qt_Text_Messer() override;
    double Breite(const Fenster_Schrift& schrift, QStringView text) override;

private:
    struct Daten;
    Daten* d_;
};

// Pixels of the protocol window in twips.
inline constexpr int32_t Twips_Pro_Pixel = 15;

// One formatted line as the renderers insert it: what the window shows.
struct Protokoll_Absatz {
    QString text;           // trimmed; a label/value line holds label, TAB, value
    int32_t tab_stop = -1;  // pixels; -1: none
    bool fett = false;
    bool unterstrichen = false;
    bool größer = false;
    int32_t farbe = 0;  // 0 black, 255 red, 16711680 blue (as RGB with red lowest)
};

// Walks a protocol and hands each shown line to ziel in order: the layout
// rules the RTF and the window's document share. ziel(const Protokoll_Absatz&).
// Page breaks come as Print_NP_Row empty lines of no format of their own
// (tab_stop -1, plain).
template <typename Ziel>
void Protokoll_Absätze(QStringView protokoll, const RTF_Einstellungen& e, Text_Messer& messer, Ziel&& ziel);

// The protocol as an RTF document (7-bit text: "\", "{" and "}" escaped,
// every character outside ASCII as \uN with its Windows-1252 byte, or "?",
// as fallback).
QByteArray Protokoll_RTF(QStringView protokoll, const RTF_Einstellungen& e, Text_Messer& messer);

// The writer behind Protokoll_RTF, for lines already laid out (the
// protocol window's selection): the header, one paragraph per line, the end.
class RTF_Schreiber {
public:
    // größe: the expected length of the text (reserves room).
    explicit RTF_Schreiber(const RTF_Einstellungen& e, qsizetype größe = 0);
    void Absatz(const Protokoll_Absatz& a);
    QByteArray Ende();
    // What is written and not yet taken; Nehmen hands it over and goes on
    // with an empty store of the same room (a file written in blocks).
    qsizetype Größe() const { return out_.size(); }
    const QByteArray& Geschrieben() const { return out_; }
    void Geschrieben_Leeren() { out_.resize(0); }

private:
    QByteArray out_, normal_, größer_;
};

// A text written for an RTF group: escapes and \uN forms as above.
void RTF_Text_Anfügen(QByteArray& out, QStringView text);

#include "print/Protokoll_RTF_Absaetze.h"
