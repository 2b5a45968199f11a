#pragma once
// Page files: every composed page is recorded once, as the list of what was
// drawn on it in the device units of a reference device whose millimetre
// scale the file carries, and written to a file of its own. Played back
// into any rectangle on any QPainter (screen, image, PDF, printer) the page
// is scaled as a whole: its text was measured once with the reference
// device's scalable fonts (no hinting), so every target shows the same
// lines, breaks and alignments.
//
// File: "KSEI" magic, version, the frame in 0.01 mm, the reference device's
// size in millimetres and in units, the description, then the drawing
// commands (QDataStream, little endian).
#include "common/Seiten_Ordner.h"
#include "print/IEMF.h"

#include <QByteArray>
#include <QDataStream>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>

class QPaintDevice;
class QPainter;

// The device a page is laid out for (in place of the printer's device
// context): its resolution in units per inch.
struct Referenz_Gerät {
    QString name;
    int32_t dpi = 600;
};

// The Qt font for a page font of height in device units (cell or character
// height, see Schrift_Wahl), without hinting so that widths scale.
QFont Qt_Seiten_Schrift(const Schrift_Wahl& s);

// The texts of a composition measured in its page fonts: each font is made
// once, each text shaped once per font. Measures are those of a page's own
// Text_Größe, whichever pages share them. One thread at a time.
class Text_Maße {
public:
    struct Schrift_Maß;

    Text_Maße();
    ~Text_Maße();
    Text_Maße(const Text_Maße&) = delete;
    Text_Maße& operator=(const Text_Maße&) = delete;

    // The measures of a page font.
    Schrift_Maß* Schrift(const Schrift_Wahl& schrift);
    // Width and cell height of the text in device units.
    QSize Größe(Schrift_Maß* schrift, const QString& text);
    // True when the text's width is at most breite units for certain, told
    // from the advances of its characters without shaping it; false when
    // only measuring can tell.
    bool Sicher_Höchstens(Schrift_Maß* schrift, QStringView text, int32_t breite);

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};

// A device that draws nothing: it measures texts in the fonts chosen on it
// (with maße) or nothing at all (without), for counting pages and for
// reading a page file as text. A page being recorded measures as it does.
class Mess_Gerät : public Zeichen_Gerät {
public:
    explicit Mess_Gerät(Text_Maße* maße = nullptr) : maße_(maße) {}
    int32_t Breite_MM() const override { return 0; }
    int32_t Höhe_MM() const override { return 0; }
    int32_t Breite_Einheiten() const override { return 0; }
    int32_t Höhe_Einheiten() const override { return 0; }
    void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t breite, uint32_t farbe, int32_t stil) override;
    void Umriss(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t breite, uint32_t farbe, int32_t stil) override;
    void Fläche(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t farbe) override;
    void Schrift(const Schrift_Wahl& schrift) override;
    void Text(int32_t x, int32_t y, const QString& text) override;
    QSize Text_Größe(const QString& text) final;
    void Clip(const QRect& box) override;
    void Clip_Aus() override;
    void Bild(const QByteArray& svg, const QRect& box) override;

    // The measures of the current font (nullptr before the first).
    Text_Maße::Schrift_Maß* Aktuelle_Schrift() const { return schrift_; }

protected:
    Text_Maße* maße_;

private:
    Text_Maße::Schrift_Maß* schrift_ = nullptr;
};

// A page being recorded: each drawing call is written to the page file's
// bytes, texts are measured in the measures of its composition.
class Seiten_Aufnahme final : public Mess_Gerät {
public:
    // frame in 0.01 mm (left, top, right, bottom). maße: the measures shared
    // by the pages of a composition (nullptr: the page's own).
    Seiten_Aufnahme(const Referenz_Gerät& gerät, const QRect& frame, const QString& beschreibung,
                    Text_Maße* maße = nullptr);
    ~Seiten_Aufnahme() override;

    int32_t Breite_MM() const override { return 254; }
    int32_t Höhe_MM() const override { return 254; }
    int32_t Breite_Einheiten() const override { return dpi_ * 10; }
    int32_t Höhe_Einheiten() const override { return dpi_ * 10; }

    void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t breite, uint32_t farbe, int32_t stil) override;
    void Umriss(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t breite, uint32_t farbe, int32_t stil) override;
    void Fläche(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t farbe) override;
    void Schrift(const Schrift_Wahl& schrift) override;
    void Text(int32_t x, int32_t y, const QString& text) override;
    void Clip(const QRect& box) override;
    void Clip_Aus() override;
    void Bild(const QByteArray& svg, const QRect& box) override;

    // The page file's bytes so far.
    const QByteArray& Daten() const { return daten_; }
    // Writes the page file; false when it cannot (no part of it is left),
    // with the system's reason in grund.
    bool Schreiben(const QString& datei, QString* grund = nullptr) const;

private:
    int32_t dpi_;
    QByteArray daten_;
    QDataStream aus_;
    std::unique_ptr<Text_Maße> eigene_;
};

// Creates a page to be written to datei: nullptr without a reference device
// or with an empty frame.
std::unique_ptr<Seiten_Aufnahme> Create_EMF(const QRect& frame, const QString& datei, const QString& beschreibung,
                                            const Referenz_Gerät* gerät, Text_Maße* maße = nullptr);

// A page file read back.
struct Seiten_Kopf {
    QRect frame;  // 0.01 mm
    int32_t breite_mm = 0, höhe_mm = 0, breite_einheiten = 0, höhe_einheiten = 0;
    QString beschreibung;
};

// Reads the head of a page file; false when the bytes are no page file.
bool Seiten_Kopf_Lesen(const QByteArray& daten, Seiten_Kopf& kopf);
// A page file's bytes; false when it cannot be read or is no page file,
// with the reason in grund.
bool Seiten_Datei_Lesen(const QString& datei, QByteArray& daten, QString* grund = nullptr);

// Texts laid out once for many pages played in a row (a long job printed:
// its pages repeat the same labels, headings and values): each text is
// shaped once per font and drawn from its glyphs after that, as it would be
// drawn from its characters. Holds a bounded number of texts, so a job of
// ever new texts does not grow it. One thread at a time.
class Gesetzte_Texte {
public:
    // höchstens: texts held at most (then it starts afresh).
    explicit Gesetzte_Texte(qsizetype höchstens = 20000);
    ~Gesetzte_Texte();
    Gesetzte_Texte(const Gesetzte_Texte&) = delete;
    Gesetzte_Texte& operator=(const Gesetzte_Texte&) = delete;

    struct Satz;
    // The text laid out in the font for the device (nullptr: draw it from
    // its characters).
    const Satz* Gesetzt(const Schrift_Wahl& wahl, const QFont& font, const QString& text, QPaintDevice* gerät);
    // Texts laid out so far, and how many were found laid out already.
    qsizetype Gesetzt_Anzahl() const;
    int64_t Wiederholt() const;

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};

// Plays the page into ziel (the frame's rectangle in the painter's
// coordinates). False when the bytes are no page file. texte: the texts
// laid out by earlier pages played on the same kind of device.
bool Seite_Abspielen(const QByteArray& daten, QPainter& painter, const QRectF& ziel, Gesetzte_Texte* texte = nullptr);

// What the page draws, one command a line, in device units (for tests and
// for looking into a page file).
QStringList Seite_Als_Text(const QByteArray& daten);
