#pragma once
// The state of one composition and the steps the documents share (inside
// the printing library only).
#include "print/Seiten_Komposition.h"

#include <memory>

class Seiten_Komponist {
public:
    Seiten_Komponist(const Druck_Auftrag& auftrag, bool grey);
    // A composer that only counts, on a thread of its own: the page size,
    // layout and scale of vorlage, measures of its own, no page.
    struct Nur_Zählen {};
    Seiten_Komponist(const Seiten_Komponist& vorlage, Nur_Zählen);
    ~Seiten_Komponist();

    const Druck_Auftrag& Auftrag() const { return a_; }
    const Druck_Layout& Layout() const { return layout_; }
    bool Grau() const { return grey_; }

    // Closes the open page and opens the next; false when the composer must
    // end (empty page rectangle, or a page that cannot be created or
    // written: told).
    bool NewPage();
    void PageFrame();
    void PictureFrame();
    // Closes the last page (a failure to write it is told and ends the composer).
    void Ende();
    int32_t Geschrieben() const { return geschrieben_; }
    // Why the page that could not be written was not (empty: all were).
    const QString& Schreibfehler() const { return schreibfehler_; }
    // What the composer told when a page could not be created or written
    // (empty: nothing).
    const QString& Fehlermeldung() const { return fehlermeldung_; }

    // Body bottom; pictures ignore the file name.
    float Body_Bottom(bool bild = false) const;

    // weight: -1 bold (700), 0 light (300), > 0 as given.
    void Select_Print_Font(const QString& face, float size, uint32_t colour, int16_t weight, bool italic = false,
                           bool underline = false, bool strike = false, bool transparent = true, bool negate = false);
    void Delete_Print_Font();
    // horizontal 1 left, 2 right, 3 centred; vertical 1 top, 2 bottom, 3 centred.
    void Draw_Text_Box(float x, float y, float w, float h, const QString& text, int16_t horizontal, int16_t vertikal,
                       bool rotated, bool clip);
    // Width of a text in the current font, in millimetres.
    float Text_Breite(const QString& text);
    // Text_Breite(text) <= breite, mostly told without shaping the text.
    bool Passt(QStringView text, float breite);
    // The user asked to stop: the composer ends (true).
    bool Abbruch_Verlangt();
    // A line (art "") or box ("B", "F", "BF") of breite_mm, colours through the grey mode.
    void Linie_MM(float x1, float y1, float x2, float y2, float breite_mm, uint32_t farbe, QStringView art = {},
                  uint32_t füllung = 0);
    void Bild(const QByteArray& svg, float x, float y, float w, float h);

    // Page size and position in millimetres, page number, page total.
    float PW = 0, PH = 0;
    float X = 0, Y = 0;
    int32_t n = 0;
    int32_t Seiten_Anzahl = 0;
    // False during a counting pass: texts and lines are measured, not drawn.
    bool zeichnen = true;
    // The composer has ended (failure or empty rectangle).
    bool ende = false;
    IEMF iemf;

private:
    // What texts are measured on: the open page, or nothing drawn.
    Zeichen_Gerät& Gerät();
    Text_Maße::Schrift_Maß* Aktuelle_Schrift() const;

    void Warten();
    // Writes the open page; false (told) when it could not be written.
    bool Seite_Schließen();
    // Tells that a page could not be made, for grund (empty: the device
    // gave none), and ends the composer.
    void Nicht_Erstellt(const QString& grund);
    void Kopfzeile();
    void Seitennummer();

    const Druck_Auftrag& a_;
    bool grey_;
    Druck_Layout layout_;
    QRect frame_;
    bool hat_dateiname_ = false;
    bool still_ = false;
    Text_Maße maße_;
    // Texts measured while nothing is drawn.
    Mess_Gerät messen_{&maße_};
    // The widest text width in units that Passt has last been asked about.
    float passt_breite_ = -1;
    int32_t passt_einheiten_ = -1;
    std::unique_ptr<Seiten_Aufnahme> seite_;
    QString datei_;
    // The number of the open page, counted from 1: a layout pass sets n
    // back to 0 before its next page while a page is still open.
    int32_t seite_nr_ = 0;
    int32_t geschrieben_ = 0;
    QString schreibfehler_;
    QString fehlermeldung_;
};

// The documents.
void Bildseite(Seiten_Komponist& k);
void Protokollseiten(Seiten_Komponist& k);
void Ergebnisliste(Seiten_Komponist& k);
void Eingabewerte(Seiten_Komponist& k);
