#include "print/Seiten_Datei.h"

#include "common/Farbe.h"
#include "platform/Ausgabe_Datei.h"
#include "platform/Datei_Lesen.h"
#include "platform/System_Fehler.h"

#include <QColor>
#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPen>
#include <QSvgRenderer>
#include <QTextLayout>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

// A text laid out: its glyphs in runs, placed from the line's top left.
struct Gesetzte_Texte::Satz {
    QList<QGlyphRun> läufe;
    double aufstieg = 0;
};

namespace {
namespace hier {

constexpr quint32 Magie = 0x4B534549;  // "KSEI"
constexpr quint16 Version = 1;

enum Befehl : quint8 { B_Linie = 1, B_Umriss, B_Fläche, B_Schrift, B_Text, B_Clip, B_Clip_Aus, B_Bild };

// Page files hold colours as 0x00BBGGRR.
QColor Qt_Farbe(uint32_t bgr) { return QColor::fromRgb(Farbe::Aus_BGR(bgr).ARGB()); }

Qt::PenStyle Stift(int32_t stil)
{
    switch (stil) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// The share of the em in a font's cell (ascent + descent), per face and weight.
// Pages are composed on a worker while the preview plays others.
double Zelle_Je_Em(const QString& face, int gewicht)
{
    static QMutex sperre;
    static QHash<QString, double> cache;
    const QString key = face + QLatin1Char('|') + QString::number(gewicht);
    {
        const QMutexLocker halten(&sperre);
        auto it = cache.constFind(key);
        if (it != cache.constEnd()) return *it;
    }
    QFont f(face);
    f.setPixelSize(1000);
    f.setWeight(static_cast<QFont::Weight>(std::clamp(gewicht, 100, 900)));
    const QFontMetricsF fm(f);
    const double z = (fm.ascent() + fm.descent()) / 1000.0;
    const QMutexLocker halten(&sperre);
    cache.insert(key, z > 0 ? z : 1.0);
    return z > 0 ? z : 1.0;
}

void Schrift_Schreiben(QDataStream& s, const Schrift_Wahl& w)
{
    s << w.face << qint32(w.höhe) << qint32(w.gewicht) << w.kursiv << w.unterstrichen << w.durchgestrichen
      << quint32(w.farbe) << w.deckend;
}

void Schrift_Lesen(QDataStream& s, Schrift_Wahl& w)
{
    qint32 h, g;
    quint32 f;
    s >> w.face >> h >> g >> w.kursiv >> w.unterstrichen >> w.durchgestrichen >> f >> w.deckend;
    w.höhe = h;
    w.gewicht = g;
    w.farbe = f;
}

// Draws on a QPainter in device units. The painter's clip when the page
// starts (the output area of a preview or a printed sheet) bounds the whole
// page: a text box's clip narrows it, and its end returns to it, never to
// an unclipped painter.
class Painter_Gerät final : public Zeichen_Gerät {
public:
    Painter_Gerät(QPainter& p, Gesetzte_Texte* texte) : p_(p), texte_(texte) {}
    ~Painter_Gerät() override { Clip_Aus(); }
    Painter_Gerät(const Painter_Gerät&) = delete;
    Painter_Gerät& operator=(const Painter_Gerät&) = delete;
    int32_t Breite_MM() const override { return 0; }
    int32_t Höhe_MM() const override { return 0; }
    int32_t Breite_Einheiten() const override { return 0; }
    int32_t Höhe_Einheiten() const override { return 0; }

    void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t breite, uint32_t farbe, int32_t stil) override
    {
        p_.setPen(QPen(Qt_Farbe(farbe), breite, Stift(stil), Qt::FlatCap));
        p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void Umriss(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t breite, uint32_t farbe, int32_t stil) override
    {
        p_.setPen(QPen(Qt_Farbe(farbe), breite, Stift(stil), Qt::SquareCap, Qt::MiterJoin));
        p_.setBrush(Qt::NoBrush);
        const QPointF punkte[] = {
            {double(x1), double(y1)}, {double(x2), double(y1)}, {double(x2), double(y2)}, {double(x1), double(y2)}};
        p_.drawPolygon(punkte, 4);
    }
    void Fläche(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t farbe) override
    {
        p_.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), Qt_Farbe(farbe));
    }
    void Schrift(const Schrift_Wahl& s) override
    {
        schrift_ = s;
        font_ = Qt_Seiten_Schrift(s);
        p_.setFont(font_);
        aufstieg_ = QFontMetricsF(font_).ascent();
    }
    void Text(int32_t x, int32_t y, const QString& text) override
    {
        if (schrift_.deckend) {
            const QFontMetricsF fm(font_);
            p_.fillRect(QRectF(x, y, fm.horizontalAdvance(text), fm.height()), Qt::white);
        }
        p_.setPen(Qt_Farbe(schrift_.farbe));
        const Gesetzte_Texte::Satz* satz = texte_ ? texte_->Gesetzt(schrift_, font_, text, p_.device()) : nullptr;
        if (!satz) {
            p_.drawText(QPointF(x, y + aufstieg_), text);
            return;
        }
        // The glyphs stand where the text's own drawing puts them: on the
        // baseline one ascent below y.
        const QPointF ursprung(x, y + aufstieg_ - satz->aufstieg);
        for (const QGlyphRun& lauf : satz->läufe) p_.drawGlyphRun(ursprung, lauf);
    }
    QSize Text_Größe(const QString& text) override
    {
        const QFontMetricsF fm(font_);
        return QSize(int(std::lround(fm.horizontalAdvance(text))), int(std::lround(fm.height())));
    }
    void Clip(const QRect& box) override
    {
        if (!box_clip_) {
            p_.save();
            box_clip_ = true;
        }
        p_.setClipRect(box.normalized(), Qt::IntersectClip);
    }
    void Clip_Aus() override
    {
        if (!box_clip_) return;
        // The saved state holds the outer clip; the page's font chosen
        // meanwhile stays.
        p_.restore();
        box_clip_ = false;
        p_.setFont(font_);
    }
    void Bild(const QByteArray& svg, const QRect& box) override
    {
        QSvgRenderer r(svg);
        if (!r.isValid()) return;
        // The picture brings its own fonts and pens: none of the page's.
        p_.save();
        p_.setFont(QFont());
        p_.setPen(Qt::black);
        p_.setBrush(Qt::NoBrush);
        r.render(&p_, QRectF(box));
        p_.restore();
    }

private:
    QPainter& p_;
    Gesetzte_Texte* texte_;
    Schrift_Wahl schrift_;
    QFont font_;
    double aufstieg_ = 0;
    bool box_clip_ = false;  // a text box's clip is on, the outer one saved
};

}  // namespace hier
}  // namespace

QFont Qt_Seiten_Schrift(const Schrift_Wahl& s)
{
    QFont f(s.face);
    const int gewicht = std::clamp(s.gewicht, 100, 900);
    double em = std::abs(s.höhe);
    if (s.höhe > 0) em = s.höhe / hier::Zelle_Je_Em(s.face, gewicht);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
    f.setWeight(static_cast<QFont::Weight>(gewicht));
    f.setItalic(s.kursiv);
    f.setUnderline(s.unterstrichen);
    f.setStrikeOut(s.durchgestrichen);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

// ---- text measures ---------------------------------------------------------

struct Text_Maße::Schrift_Maß {
    explicit Schrift_Maß(const QFont& f) : font(f), fm(font), em(font.pixelSize()) {}
    QFont font;
    QFontMetricsF fm;
    double em;
    int32_t höhe = -1;  // cell height, once asked
    // Advances of the characters below U+0250, once asked (-1 not yet).
    std::vector<double> zeichen = std::vector<double>(0x250, -1.0);
    QHash<QString, int32_t> breiten;
};

struct Text_Maße::Daten {
    // A composition uses a handful of fonts.
    std::vector<std::pair<Schrift_Wahl, std::unique_ptr<Schrift_Maß>>> schriften;
    std::size_t letzte = 0;
};

namespace {
namespace hier {

// What makes two page fonts measure alike (not colour or background).
bool Gleich_Gemessen(const Schrift_Wahl& a, const Schrift_Wahl& b)
{
    return a.face == b.face && a.höhe == b.höhe && a.gewicht == b.gewicht && a.kursiv == b.kursiv &&
           a.unterstrichen == b.unterstrichen && a.durchgestrichen == b.durchgestrichen;
}

// The entry of the list (pairs of page font and what is kept for it) whose
// font measures like wahl; letzte: the entry found last, tried first.
// Appended when none does.
template <class Liste>
std::size_t Schrift_Eintrag(Liste& liste, std::size_t& letzte, const Schrift_Wahl& wahl)
{
    if (letzte < liste.size() && Gleich_Gemessen(wahl, liste[letzte].first)) return letzte;
    for (letzte = 0; letzte < liste.size(); ++letzte)
        if (Gleich_Gemessen(wahl, liste[letzte].first)) return letzte;
    liste.emplace_back(wahl, typename Liste::value_type::second_type());
    return letzte;
}

// Texts measured once per font; a composition of many pages with ever new
// numbers starts the memory afresh when it has grown this large.
constexpr qsizetype Höchstens_Gemerkt = 200000;

// Shaping moves a text at most this share of an em per character beyond the
// sum of its characters' advances (kerning, rounding of positions): far
// more than fonts do, so the bound holds.
constexpr double Spiel_Je_Zeichen = 0.02;

}  // namespace hier
}  // namespace

Text_Maße::Text_Maße() : d_(new Daten) {}
Text_Maße::~Text_Maße() = default;

Text_Maße::Schrift_Maß* Text_Maße::Schrift(const Schrift_Wahl& s)
{
    auto& eintrag = d_->schriften[hier::Schrift_Eintrag(d_->schriften, d_->letzte, s)].second;
    if (!eintrag) eintrag = std::make_unique<Schrift_Maß>(Qt_Seiten_Schrift(s));
    return eintrag.get();
}

QSize Text_Maße::Größe(Schrift_Maß* m, const QString& text)
{
    if (!m) return QSize();
    if (m->höhe < 0) m->höhe = int32_t(std::lround(m->fm.height()));
    auto it = m->breiten.constFind(text);
    if (it != m->breiten.constEnd()) return QSize(*it, m->höhe);
    const auto breite = int32_t(std::lround(m->fm.horizontalAdvance(text)));
    if (m->breiten.size() >= hier::Höchstens_Gemerkt) m->breiten.clear();
    m->breiten.insert(text, breite);
    return QSize(breite, m->höhe);
}

bool Text_Maße::Sicher_Höchstens(Schrift_Maß* m, QStringView text, int32_t breite)
{
    if (!m) return false;
    double summe = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Other scripts, marks and pairs are shaped in ways the sum misses.
        if (u >= 0x250 || u < 0x20) return false;
        double& a = m->zeichen[u];
        if (a < 0) a = m->fm.horizontalAdvance(c);
        summe += a;
    }
    const double oben = summe + double(text.size()) * hier::Spiel_Je_Zeichen * m->em + 1;
    return std::lround(oben) <= breite;
}

// ---- texts laid out once -------------------------------------------------------

struct Gesetzte_Texte::Daten {
    std::vector<std::pair<Schrift_Wahl, QHash<QString, Satz>>> schriften;
    std::size_t letzte = 0;
    qsizetype anzahl = 0;
    // A long job's pages hold some ten thousand distinct texts that recur;
    // ever new numbers beyond this start the memory afresh (about 1.5 KB a
    // text of 60 glyphs).
    qsizetype höchstens = 20000;
    int64_t wiederholt = 0;
};

namespace {
namespace hier {

// Texts whose layout is the same drawn from characters or from glyphs:
// left to right, no control characters, no lines drawn by the font.
bool Gleich_Gesetzt(const Schrift_Wahl& s, const QString& text)
{
    if (text.isEmpty() || s.unterstrichen || s.durchgestrichen) return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() >= 0x250) return false;
    return true;
}

}  // namespace hier
}  // namespace

Gesetzte_Texte::Gesetzte_Texte(qsizetype höchstens) : d_(new Daten)
{
    d_->höchstens = std::max<qsizetype>(1, höchstens);
}
Gesetzte_Texte::~Gesetzte_Texte() = default;

qsizetype Gesetzte_Texte::Gesetzt_Anzahl() const { return d_->anzahl; }
int64_t Gesetzte_Texte::Wiederholt() const { return d_->wiederholt; }

const Gesetzte_Texte::Satz* Gesetzte_Texte::Gesetzt(const Schrift_Wahl& wahl, const QFont& font, const QString& text,
                                                    QPaintDevice* gerät)
{
    if (!hier::Gleich_Gesetzt(wahl, text)) return nullptr;
    QHash<QString, Satz>& sätze = d_->schriften[hier::Schrift_Eintrag(d_->schriften, d_->letzte, wahl)].second;
    if (auto it = sätze.constFind(text); it != sätze.constEnd()) {
        ++d_->wiederholt;
        return &*it;
    }
    if (d_->anzahl >= d_->höchstens) {
        for (auto& [w, h] : d_->schriften) h.clear();
        d_->anzahl = 0;
    }
    // One line as wide as the text, laid out for the device drawn on.
    QTextLayout layout(text, font, gerät);
    layout.beginLayout();
    QTextLine zeile = layout.createLine();
    layout.endLayout();
    if (!zeile.isValid()) return nullptr;
    Satz satz;
    satz.läufe = zeile.glyphRuns();
    satz.aufstieg = zeile.ascent();
    ++d_->anzahl;
    return &*sätze.insert(text, std::move(satz));
}

// ---- a device that draws nothing ----------------------------------------------

void Mess_Gerät::Linie(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t, int32_t) {}
void Mess_Gerät::Umriss(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t, int32_t) {}
void Mess_Gerät::Fläche(int32_t, int32_t, int32_t, int32_t, uint32_t) {}
void Mess_Gerät::Schrift(const Schrift_Wahl& s)
{
    if (maße_) schrift_ = maße_->Schrift(s);
}
void Mess_Gerät::Text(int32_t, int32_t, const QString&) {}
QSize Mess_Gerät::Text_Größe(const QString& text) { return maße_ ? maße_->Größe(schrift_, text) : QSize(); }
void Mess_Gerät::Clip(const QRect&) {}
void Mess_Gerät::Clip_Aus() {}
void Mess_Gerät::Bild(const QByteArray&, const QRect&) {}

// ---- a page being recorded ---------------------------------------------------

Seiten_Aufnahme::Seiten_Aufnahme(const Referenz_Gerät& gerät, const QRect& frame, const QString& beschreibung,
                                 Text_Maße* maße)
    : Mess_Gerät(maße),
      dpi_(gerät.dpi > 0 ? gerät.dpi : 600),
      aus_(&daten_, QIODevice::WriteOnly),
      eigene_(maße ? nullptr : new Text_Maße)
{
    if (!maße_) maße_ = eigene_.get();
    aus_.setByteOrder(QDataStream::LittleEndian);
    aus_ << hier::Magie << hier::Version << qint32(frame.left()) << qint32(frame.top())
         << qint32(frame.left() + frame.width()) << qint32(frame.top() + frame.height()) << qint32(Breite_MM())
         << qint32(Höhe_MM()) << qint32(Breite_Einheiten()) << qint32(Höhe_Einheiten()) << beschreibung;
}

Seiten_Aufnahme::~Seiten_Aufnahme() = default;

void Seiten_Aufnahme::Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t breite, uint32_t farbe,
                            int32_t stil)
{
    aus_ << quint8(hier::B_Linie) << x1 << y1 << x2 << y2 << breite << farbe << stil;
}

void Seiten_Aufnahme::Umriss(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t breite, uint32_t farbe,
                             int32_t stil)
{
    aus_ << quint8(hier::B_Umriss) << x1 << y1 << x2 << y2 << breite << farbe << stil;
}

void Seiten_Aufnahme::Fläche(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t farbe)
{
    aus_ << quint8(hier::B_Fläche) << x1 << y1 << x2 << y2 << farbe;
}

void Seiten_Aufnahme::Schrift(const Schrift_Wahl& s)
{
    aus_ << quint8(hier::B_Schrift);
    hier::Schrift_Schreiben(aus_, s);
    Mess_Gerät::Schrift(s);
}

void Seiten_Aufnahme::Text(int32_t x, int32_t y, const QString& text)
{
    aus_ << quint8(hier::B_Text) << x << y << text;
}

void Seiten_Aufnahme::Clip(const QRect& box)
{
    aus_ << quint8(hier::B_Clip) << qint32(box.left()) << qint32(box.top()) << qint32(box.width())
         << qint32(box.height());
}

void Seiten_Aufnahme::Clip_Aus() { aus_ << quint8(hier::B_Clip_Aus); }

void Seiten_Aufnahme::Bild(const QByteArray& svg, const QRect& box)
{
    aus_ << quint8(hier::B_Bild) << svg << qint32(box.left()) << qint32(box.top()) << qint32(box.width())
         << qint32(box.height());
}

bool Seiten_Aufnahme::Schreiben(const QString& datei, QString* grund) const
{
    // A page file lives for one print job in the temporary folder: it is
    // written whole as every file, but not forced to the disk.
    Ausgabe_Art art;
    art.verweis = Ausgabe_Verweis::Ersetzen;
    art.sichern = false;
    return Ausgabe_Schreiben(datei, art, daten_, grund);
}

std::unique_ptr<Seiten_Aufnahme> Create_EMF(const QRect& frame, const QString& datei, const QString& beschreibung,
                                            const Referenz_Gerät* gerät, Text_Maße* maße)
{
    if (!gerät || datei.isEmpty() || frame.width() <= 0 || frame.height() <= 0) return nullptr;
    return std::make_unique<Seiten_Aufnahme>(*gerät, frame, beschreibung, maße);
}

namespace {
namespace hier {

bool Kopf_Lesen(QDataStream& in, Seiten_Kopf& k)
{
    quint32 magie = 0;
    quint16 version = 0;
    in >> magie >> version;
    if (magie != Magie || version != Version) return false;
    qint32 l, t, r, b;
    in >> l >> t >> r >> b >> k.breite_mm >> k.höhe_mm >> k.breite_einheiten >> k.höhe_einheiten >> k.beschreibung;
    k.frame = QRect(l, t, r - l, b - t);
    return in.status() == QDataStream::Ok && k.breite_mm > 0 && k.höhe_mm > 0 && k.breite_einheiten > 0 &&
           k.höhe_einheiten > 0;
}

// Runs the commands of a page against a device; false on damaged bytes.
bool Befehle(QDataStream& in, Zeichen_Gerät& g, QStringList* text)
{
    while (!in.atEnd()) {
        quint8 op = 0;
        in >> op;
        qint32 x1, y1, x2, y2, breite, stil;
        quint32 farbe;
        switch (op) {
        case B_Linie:
        case B_Umriss:
            in >> x1 >> y1 >> x2 >> y2 >> breite >> farbe >> stil;
            if (op == B_Linie)
                g.Linie(x1, y1, x2, y2, breite, farbe, stil);
            else
                g.Umriss(x1, y1, x2, y2, breite, farbe, stil);
            if (text)
                text->append(QStringLiteral("%1 %2 %3 %4 %5 b=%6 f=%7")
                                 .arg(op == B_Linie ? u"Linie" : u"Umriss")
                                 .arg(x1)
                                 .arg(y1)
                                 .arg(x2)
                                 .arg(y2)
                                 .arg(breite)
                                 .arg(farbe, 6, 16, QLatin1Char('0')));
            break;
        case B_Fläche:
            in >> x1 >> y1 >> x2 >> y2 >> farbe;
            g.Fläche(x1, y1, x2, y2, farbe);
            if (text)
                text->append(QStringLiteral("Fläche %1 %2 %3 %4 f=%5")
                                 .arg(x1)
                                 .arg(y1)
                                 .arg(x2)
                                 .arg(y2)
                                 .arg(farbe, 6, 16, QLatin1Char('0')));
            break;
        case B_Schrift: {
            Schrift_Wahl s;
            Schrift_Lesen(in, s);
            g.Schrift(s);
            if (text)
                text->append(QStringLiteral("Schrift %1 %2 %3%4%5 f=%6")
                                 .arg(s.face)
                                 .arg(s.höhe)
                                 .arg(s.gewicht)
                                 .arg(s.unterstrichen ? u" unterstrichen" : u"")
                                 .arg(s.kursiv ? u" kursiv" : u"")
                                 .arg(s.farbe, 6, 16, QLatin1Char('0')));
            break;
        }
        case B_Text: {
            QString t;
            in >> x1 >> y1 >> t;
            g.Text(x1, y1, t);
            if (text) text->append(QStringLiteral("Text %1 %2 %3").arg(x1).arg(y1).arg(t));
            break;
        }
        case B_Clip:
            in >> x1 >> y1 >> x2 >> y2;
            g.Clip(QRect(x1, y1, x2, y2));
            if (text) text->append(QStringLiteral("Clip %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2));
            break;
        case B_Clip_Aus:
            g.Clip_Aus();
            if (text) text->append(QStringLiteral("Clip aus"));
            break;
        case B_Bild: {
            QByteArray svg;
            in >> svg >> x1 >> y1 >> x2 >> y2;
            g.Bild(svg, QRect(x1, y1, x2, y2));
            if (text) text->append(QStringLiteral("Bild %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2));
            break;
        }
        default: return false;
        }
        if (in.status() != QDataStream::Ok) return false;
    }
    return true;
}

}  // namespace hier
}  // namespace

bool Seiten_Kopf_Lesen(const QByteArray& daten, Seiten_Kopf& kopf)
{
    QDataStream in(daten);
    in.setByteOrder(QDataStream::LittleEndian);
    return hier::Kopf_Lesen(in, kopf);
}

bool Seiten_Datei_Lesen(const QString& datei, QByteArray& daten, QString* grund)
{
    daten.clear();
    const auto fehler = [grund](const QString& warum) {
        if (grund) *grund = warum;
        return false;
    };
    // The system's own calls: a page taken away (another run's cleanup, a
    // full volume that left it short) is told with the system's reason.
    int fd;
    do {
        fd = ::open(QFile::encodeName(datei).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return fehler(System_Error_Text(errno));
    const int e = Bis_Zum_Ende_Lesen(fd, daten);
    ::close(fd);
    if (e != 0) return fehler(System_Error_Text(e));
    Seiten_Kopf k;
    if (!Seiten_Kopf_Lesen(daten, k)) return fehler(QStringLiteral("Die Seitendatei ist beschädigt."));
    return true;
}

bool Seite_Abspielen(const QByteArray& daten, QPainter& painter, const QRectF& ziel, Gesetzte_Texte* texte)
{
    QDataStream in(daten);
    in.setByteOrder(QDataStream::LittleEndian);
    Seiten_Kopf k;
    if (!hier::Kopf_Lesen(in, k)) return false;
    // Frame in units of the reference device.
    const double je_mm_x = double(k.breite_einheiten) / k.breite_mm;
    const double je_mm_y = double(k.höhe_einheiten) / k.höhe_mm;
    const double w = k.frame.width() / 100.0 * je_mm_x, h = k.frame.height() / 100.0 * je_mm_y;
    if (w <= 0 || h <= 0) return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(ziel.topLeft());
    painter.scale(ziel.width() / w, ziel.height() / h);
    bool ok = false;
    {
        hier::Painter_Gerät g(painter, texte);
        ok = hier::Befehle(in, g, nullptr);
    }
    painter.restore();
    return ok;
}

QStringList Seite_Als_Text(const QByteArray& daten)
{
    QDataStream in(daten);
    in.setByteOrder(QDataStream::LittleEndian);
    Seiten_Kopf k;
    QStringList text;
    if (!hier::Kopf_Lesen(in, k)) return text;
    Mess_Gerät g;
    hier::Befehle(in, g, &text);
    return text;
}
