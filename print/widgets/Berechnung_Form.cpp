/*
 * Shows a calculation log in a fixed window, with a tool bar above it and a status bar below, and
 * paints the text line by line with its own caret and selection. The model holds the text and the
 * selection: the view fetches lines from it, reports each caret move with Auswahl_Setzen, and
 * takes over a selection made elsewhere in Auswahl_Zeigen. Tool clicks, the print button and the
 * search keys go to the model, which answers through callbacks set in Modell_Verbinden and cleared
 * in the destructor. Load builds the parts in a fixed order, since later ones are placed by the
 * earlier ones.
 */
#include "print/widgets/Berechnung_Form.h"

#include "common/widgets/Dialog_Rolle.h"
#include "common/widgets/Fenster.h"
#include "common/widgets/Fokus.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "hosting/Control_Site.h"
#include "hosting/Std_Font.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>
#include <vector>

namespace {
namespace hier {

const QColor Auswahl_Farbe(51, 153, 255);
// The text stands on white paper whatever the desktop's colours, in the
// document's black and blue; its red lines in a red a shade darker than the
// document's pure red, which reads at only 4 : 1 on white (this one 5 : 1).
// The files written and the print keep the document's red.
const QColor Papier(255, 255, 255);
const QColor Rot_Am_Schirm(224, 0, 0);
constexpr int Text_Links = 6;  // the text's left margin in the box

// The tools take the widths of the bar's design; in a window narrower than
// the design the text tools give up the same share of their width, but
// never what their text needs. Where even that is too wide the bar stands
// on more rows, each broken after a separator, and the tools of each row
// are fitted the same way. The bar's last tool keeps a margin to the
// window's edge, as the text box below it does; a text's width is taken as
// a high-resolution screen draws it (fractional advances rounded up), with
// a margin on both sides.
constexpr int Rand_Rechts = 8;
// Also the step from one row to the next; the top of the text box is reckoned from it.
constexpr int Leiste_Höhe = 30;

// True when the row's tools fit in the width.
bool Werkzeuge_Einpassen(Coolbar& bar, QToolBar& leiste, int breite)
{
    // A button with its design width and the least width its text allows.
    struct Knopf {
        QWidget* w;
        int entwurf, text;
    };
    std::vector<Knopf> knöpfe;
    for (QAction* a : leiste.actions()) {
        const Coolbar_Tool* t = a->objectName().isEmpty() ? nullptr : bar.Find(a->objectName());
        QWidget* w = leiste.widgetForAction(a);
        // Separators, the placeholder and actions that are no tools of the bar keep their width;
        // the buttons alone give way.
        if (!t || !w || t->Style != Coolbar_Style::Button) continue;
        // The text's own width and a small margin (its leading blank keeps room for an icon).
        const QFontMetricsF fm(w->font());
        knöpfe.push_back({w, t->Width, static_cast<int>(std::ceil(fm.horizontalAdvance(t->Text.trimmed()))) + 12});
    }
    // Tries 100, 98, 96 percent and so on: at 80 percent a tool designed 150 wide gets 120, or its
    // text width if that is more. At 0 all stand at their text width, and they stay so when the
    // answer is false.
    for (int anteil = 100; anteil >= 0; anteil -= 2) {
        for (const Knopf& k : knöpfe) k.w->setFixedWidth(std::max(k.text, k.entwurf * anteil / 100));
        // The layout keeps its last size hint; without this the next line would measure the widths
        // of the round before.
        leiste.layout()->invalidate();
        if (leiste.sizeHint().width() <= breite - Rand_Rechts) return true;
    }
    return false;
}

}  // namespace hier
}  // namespace

// ---- the line view --------------------------------------------------------------------

Protokoll_Text_Ansicht::Protokoll_Text_Ansicht(Berechnung_Form_Modell& m, QWidget* parent)
    : QAbstractScrollArea(parent), m_(m)
{
    setObjectName(QStringLiteral("Berechnung_Text"));
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    QPalette papier = viewport()->palette();
    papier.setColor(QPalette::Base, hier::Papier);
    viewport()->setPalette(papier);
    viewport()->setCursor(Qt::IBeamCursor);
    // Moves must arrive with no button held as well, because Maus_Bewegt is called on every one of
    // them.
    viewport()->setMouseTracking(true);
    setMouseTracking(true);
    const RTF_Einstellungen& e = m_.Ansicht().Einstellungen();
    QFont f(e.Printer_Font);
    f.setPointSizeF(e.Print_Standart_FontSize);
    // Never below 1, since the viewport's height is divided by it to count the visible lines.
    zeile_ = std::max(1, QFontMetrics(f).lineSpacing());
    f.setPointSizeF(e.Print_Higher_FontSize);
    // The larger lines are never lower than the normal ones, so a count made with zeile_ is the
    // most that can fit.
    groß_ = std::max(zeile_, QFontMetrics(f).lineSpacing());
    Bereich();
}

// Painting and the search for the clicked character both take the font from here, so a click is
// measured with the widths that were drawn.
QFont Protokoll_Text_Ansicht::Schrift(const Protokoll_Absatz& a) const
{
    const RTF_Einstellungen& e = m_.Ansicht().Einstellungen();
    QFont f(e.Printer_Font);
    f.setPointSizeF(a.größer ? e.Print_Higher_FontSize : e.Print_Standart_FontSize);
    f.setBold(a.fett);
    f.setUnderline(a.unterstrichen);
    return f;
}

// The x of the left edge of character number zeichen, from the start of the text. The first tab
// alone is treated as one: what follows starts at the tab stop, or one blank after the text before
// it where no stop is set.
int Protokoll_Text_Ansicht::X_Von(const Protokoll_Absatz& a, const QFontMetrics& fm, int zeichen) const
{
    const qsizetype tab = a.text.indexOf(u'\t');
    if (tab < 0 || zeichen <= tab) return fm.horizontalAdvance(a.text.left(zeichen));
    const int tx = a.tab_stop > 0 ? a.tab_stop : fm.horizontalAdvance(a.text.left(tab)) + fm.horizontalAdvance(u' ');
    // Text before the tab may reach past the stop. With a stop at 100 and 60 pixels of text the
    // rest starts at 100; with 120 pixels of text it starts at 120 and does not overlap.
    return std::max(tx, fm.horizontalAdvance(a.text.left(tab))) +
           fm.horizontalAdvance(a.text.mid(tab + 1, zeichen - tab - 1));
}

void Protokoll_Text_Ansicht::Bereich()
{
    // Counted in lines of normal height and at least one, so that a very low window still gets a
    // page step.
    const int64_t sichtbar = std::max(1, viewport()->height() / zeile_);
    // The largest first line: of 1000 lines with 40 visible it is 960, which leaves the last line
    // at the bottom. A text shorter than the window gives 0.
    const int64_t max = std::max<int64_t>(0, m_.Ansicht().Zeilen() - sichtbar);
    // The scroll bar counts lines; beyond its int range it counts blocks.
    verticalScrollBar()->setRange(0, int(std::min<int64_t>(max, INT32_MAX)));
    verticalScrollBar()->setPageStep(int(sichtbar));
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width() - 40));
}

int64_t Protokoll_Text_Ansicht::Erste_Zeile() const { return verticalScrollBar()->value(); }

// The number of visible lines depends on the height, so the scroll range has to follow it.
void Protokoll_Text_Ansicht::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    Bereich();
}

int Protokoll_Text_Ansicht::Höhe(const Protokoll_Absatz& a) const { return a.größer ? groß_ : zeile_; }

// Fetches lines from the first visible one until the viewport is full, so the cost does not grow
// with the length of the log. Within a line the selection is filled first, then the text drawn
// over it, then the caret.
void Protokoll_Text_Ansicht::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const Protokoll_Ansicht& v = m_.Ansicht();
    const int64_t erste = Erste_Zeile();
    const int64_t sel_a = m_.SelStart, sel_e = m_.SelStart + m_.SelLength;
    const int dx = hier::Text_Links - horizontalScrollBar()->value();
    int breiteste = 0;
    const int64_t caret_zeile = v.Zeile_Bei(cursor_);
    int y = 0;
    for (int64_t n = erste; n < v.Zeilen() && y < viewport()->height(); ++n) {
        const Protokoll_Absatz a = v.Zeile(n);
        const QFont f = Schrift(a);
        const QFontMetrics fm(f);
        const int h = Höhe(a);
        p.setFont(f);
        const int64_t anfang = v.Zeilen_Anfang(n);
        // The position of the line end, which counts as one character; the next line starts one
        // further.
        const int64_t ende = anfang + a.text.size();
        // The selected part of this line (its line end as a small block).
        if (sel_e > anfang && sel_a <= ende && m_.SelLength > 0) {
            // Cuts the selection to this line, in characters from its start. For a line from 100
            // to 120 and a selection from 110 to 150 this gives 10 to 20, and the blank added
            // below marks the line end as selected.
            const int von = int(std::max<int64_t>(0, sel_a - anfang)),
                      bis = int(std::min<int64_t>(ende, sel_e) - anfang);
            const int x1 = X_Von(a, fm, von), x2 = X_Von(a, fm, bis) + (sel_e > ende ? fm.horizontalAdvance(u' ') : 0);
            p.fillRect(QRect(dx + x1, y, std::max(1, x2 - x1), h), hier::Auswahl_Farbe);
        }
        // The paragraph's colour number has red in its lowest byte: 255 is the red, 16711680 the
        // blue, and any other value is drawn black.
        p.setPen(a.farbe == 255 ? hier::Rot_Am_Schirm : (a.farbe == 16711680 ? QColor(0, 0, 255) : QColor(0, 0, 0)));
        const int basis = y + h - fm.descent() - 1;
        const qsizetype tab = a.text.indexOf(u'\t');
        if (tab < 0) {
            p.drawText(dx, basis, a.text);
        } else {
            p.drawText(dx, basis, a.text.left(tab));
            p.drawText(dx + X_Von(a, fm, int(tab) + 1), basis, a.text.mid(tab + 1));
        }
        breiteste = std::max(breiteste, X_Von(a, fm, int(a.text.size())));
        if (hasFocus() && n == caret_zeile) {
            // Held to the text's length, so the caret never stands beyond the line end.
            const int x = dx + X_Von(a, fm, int(std::min<int64_t>(a.text.size(), cursor_ - anfang)));
            p.setPen(Qt::black);
            p.drawLine(x, y, x, y + h - 1);
        }
        y += h;
    }
    // The horizontal bar grows with the widest line seen.
    const int rest = breiteste + 2 * hier::Text_Links - viewport()->width();
    if (rest > horizontalScrollBar()->maximum()) horizontalScrollBar()->setRange(0, rest);
}

int64_t Protokoll_Text_Ansicht::Position_Bei(QPoint pt) const
{
    const Protokoll_Ansicht& v = m_.Ansicht();
    // An empty text has no line to fetch below.
    if (v.Zeilen() == 0) return 0;
    int64_t n = Erste_Zeile();
    Protokoll_Absatz a = v.Zeile(n);
    // Adds up the real heights, as lines differ in them. A point below the text ends on the last
    // line.
    for (int y = Höhe(a); y <= pt.y() && n + 1 < v.Zeilen(); y += Höhe(a)) a = v.Zeile(++n);
    const QFontMetrics fm(Schrift(a));
    const int x = pt.x() + horizontalScrollBar()->value();
    // A point past the middle of a character belongs to the place behind it: for one from 10 to 18
    // the middle is 14, so x 15 lands after it and x 14 before it.
    int i = 0;
    while (i < a.text.size() && (X_Von(a, fm, i) + X_Von(a, fm, i + 1)) / 2 < x) ++i;
    return v.Zeilen_Anfang(n) + i;
}

// Moves the caret and reports the selection between anchor and caret to the model. Without
// erweitern the anchor comes along and the selection is empty.
void Protokoll_Text_Ansicht::Gehe_Zu(int64_t pos, bool erweitern)
{
    // The last place is the one before the final line end's far side, Länge() - 1; for an empty
    // text the inner maximum keeps the upper bound at 0, as clamp needs.
    cursor_ = std::clamp<int64_t>(pos, 0, std::max<int64_t>(0, m_.Ansicht().Länge() - 1));
    if (!erweitern) anker_ = cursor_;
    // The anchor may lie behind the caret: anchor 50 and caret 30 are passed on as start 30,
    // length 20.
    m_.Auswahl_Setzen(std::min(anker_, cursor_), std::abs(cursor_ - anker_));
    const int64_t n = m_.Ansicht().Zeile_Bei(cursor_);
    const int64_t sichtbar = std::max(1, viewport()->height() / zeile_);
    if (n < Erste_Zeile()) verticalScrollBar()->setValue(int(n));
    if (n >= Erste_Zeile() + sichtbar) verticalScrollBar()->setValue(int(n - sichtbar + 1));
    viewport()->update();
}

// Takes the model's selection over without reporting it back. The anchor goes to its start and the
// caret to its end, so a following Shift key extends it from there.
void Protokoll_Text_Ansicht::Auswahl_Zeigen()
{
    anker_ = m_.SelStart;
    cursor_ = m_.SelStart + m_.SelLength;
    const int64_t n = m_.Ansicht().Zeile_Bei(m_.SelStart);
    const int64_t sichtbar = std::max(1, viewport()->height() / zeile_);
    if (n < Erste_Zeile() || n >= Erste_Zeile() + sichtbar)
        verticalScrollBar()->setValue(int(std::max<int64_t>(0, n - sichtbar / 2)));
    viewport()->update();
}

void Protokoll_Text_Ansicht::keyPressEvent(QKeyEvent* e)
{
    // Handled ahead of the caret keys. The receiver gets F3 as 114, not as Qt's own key value.
    if (Taste_Unten && e->key() == Qt::Key_F3) {
        Taste_Unten(114);
        e->accept();
        return;
    }
    const Protokoll_Ansicht& v = m_.Ansicht();
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool strg = e->modifiers() & Qt::ControlModifier;
    const int64_t n = v.Zeile_Bei(cursor_);
    const int64_t spalte = cursor_ - v.Zeilen_Anfang(n);
    const int64_t seite = std::max(1, viewport()->height() / zeile_);
    // The same column in another line, or its end if it is shorter: from column 30 into a line of
    // 12 characters the caret goes to 12. The column is taken from the caret at each key, so the
    // next step starts from 12.
    const auto in_zeile = [&](int64_t z) {
        z = std::clamp<int64_t>(z, 0, std::max<int64_t>(0, v.Zeilen() - 1));
        // Less one for the line end. For the last line this asks for the start of the line after
        // it, so Zeilen_Anfang must answer for that number too.
        const int64_t länge = v.Zeilen_Anfang(z + 1) - v.Zeilen_Anfang(z) - 1;
        return v.Zeilen_Anfang(z) + std::min(spalte, std::max<int64_t>(0, länge));
    };
    if (strg && e->key() == Qt::Key_A) {
        // The anchor is put at the start first; the extending move then selects from there to the
        // end.
        anker_ = 0;
        Gehe_Zu(v.Länge() - 1, true);
    } else if (strg && e->key() == Qt::Key_C) {
        if (Kopieren && m_.SelLength > 0) Kopieren(v.Text(m_.SelStart, m_.SelLength));
    } else if (e->key() == Qt::Key_Left) {
        Gehe_Zu(cursor_ - 1, shift);
    } else if (e->key() == Qt::Key_Right) {
        Gehe_Zu(cursor_ + 1, shift);
    } else if (e->key() == Qt::Key_Up) {
        Gehe_Zu(in_zeile(n - 1), shift);
    } else if (e->key() == Qt::Key_Down) {
        Gehe_Zu(in_zeile(n + 1), shift);
    } else if (e->key() == Qt::Key_PageUp) {
        // The view is scrolled a page before the caret moves, so the caret keeps its height in the
        // window where the text allows it.
        verticalScrollBar()->setValue(int(std::max<int64_t>(0, Erste_Zeile() - seite)));
        Gehe_Zu(in_zeile(n - seite), shift);
    } else if (e->key() == Qt::Key_PageDown) {
        verticalScrollBar()->setValue(int(Erste_Zeile() + seite));
        Gehe_Zu(in_zeile(n + seite), shift);
    } else if (e->key() == Qt::Key_Home) {
        Gehe_Zu(strg ? 0 : v.Zeilen_Anfang(n), shift);
    } else if (e->key() == Qt::Key_End) {
        // One before the next line's start is this line's own end.
        Gehe_Zu(strg ? v.Länge() - 1 : v.Zeilen_Anfang(n + 1) - 1, shift);
    } else {
        // Unused keys go to the base class and return before accept, which leaves them open to the
        // window.
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    e->accept();
}

void Protokoll_Text_Ansicht::keyReleaseEvent(QKeyEvent* e)
{
    // A held key sends releases with its repeats; these are left out, so Taste_Oben runs when the
    // key is really let go.
    if (Taste_Oben && !e->isAutoRepeat()) Taste_Oben(e->key());
    QAbstractScrollArea::keyReleaseEvent(e);
}

// The caret is painted on the lines, which only show it once they repaint.
void Protokoll_Text_Ansicht::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
}

void Protokoll_Text_Ansicht::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}

void Protokoll_Text_Ansicht::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    if (e->button() == Qt::LeftButton)
        Gehe_Zu(Position_Bei(e->position().toPoint()), e->modifiers() & Qt::ShiftModifier);
}

void Protokoll_Text_Ansicht::mouseMoveEvent(QMouseEvent* e)
{
    if (Maus_Bewegt) Maus_Bewegt();
    if (e->buttons() & Qt::LeftButton) Gehe_Zu(Position_Bei(e->position().toPoint()), true);
}

// ---- the window ---------------------------------------------------------------------

Berechnung_Form::Berechnung_Form(Berechnung_Form_Modell& modell, const Control_Environment& env, QWidget* parent)
    : Ole_Form(QStringLiteral("Berechnung_Form"), env, parent), m_(modell)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Berechnungen"));
    Set_ScaleMode(Scale_Mode::Pixels);
    Set_BackColor(Ole_RGB(240, 240, 240));
    Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
}

// The callbacks hold this window and the model can outlive it, so they are cleared first. The
// controls are removed while switch_, which the print button was made with, still exists.
Berechnung_Form::~Berechnung_Form()
{
    m_.Auswahl_Geändert = nullptr;
    m_.Beschäftigt = nullptr;
    m_.Status_Text = nullptr;
    Remove_All();
}

// Two controls come straight from their members, all others by their object name; an unknown name
// gives null.
QWidget* Berechnung_Form::Steuerelement(const QString& name) const
{
    if (name == QStringLiteral("Berechnung_Text")) return text_;
    if (name == QStringLiteral("Neu_Drucken")) return drucken_;
    return findChild<QWidget*>(name);
}

namespace {
namespace hier {
// The height of the status bar at the bottom.
constexpr int Status_Höhe = 26;
}  // namespace hier
}  // namespace

void Berechnung_Form::Load(const QRect& arbeitsbereich)
{
    // The work area less the 10 pixels the window layout keeps free, centred;
    // frame and caption included.
    Set_Frame_Rect(this, arbeitsbereich.adjusted(5, 5, -5, -5));
    // A fixed border.
    setFixedSize(size());
    Legt_Sich_Selbst_Aus(this);
    // Read after the size is fixed, since the tools are fitted to this width.
    const int b = width(), h = height();
    // The order matters: the print button is placed by the first tool's position, and Text_Setzen
    // lays out the status bar together with the text, below as many tool rows as were made.
    Leiste_Setzen(b);
    Drucken_Setzen();
    Status_Setzen();
    Text_Setzen(b, h);
    // The keys go as the eye reads the window: "Drucken", the toolbar's
    // tools, the text, " Abbruch".
    QWidget::setTabOrder(drucken_, leisten_.front());
    QWidget::setTabOrder(text_, status_widget_);
    // The callbacks set here use the search and focus timers, which the next line creates; no
    // event may run between the two.
    Modell_Verbinden();
    Timer_Anlegen();
    status_text_->clear();
    vorschau_timer_->Set_Enabled(true);
    text_->setFocus();
}

// The toolbar; "Drucken" stands over its first tool.
void Berechnung_Form::Leiste_Setzen(int b)
{
    leiste_.Spacing = 4;
    // An empty key makes a separator, whatever else is passed.
    const auto werkzeug = [&](const QString& key, const QString& text, const QString& tip, int breite) {
        Coolbar_Tool& t =
            leiste_.Add_Tool(key, key.isEmpty() ? Coolbar_Style::Separator : Coolbar_Style::Button, breite, text);
        t.Tooltip = tip;
    };
    werkzeug(QStringLiteral("Neu_Drucken"), QString(),
             QStringLiteral("Gibt das Berechnungsprotokoll auf einen Drucker aus"), 100);
    // The first tool just keeps 100 pixels free for the real button, which is 96 wide and laid
    // over it. Tools are counted from 1.
    leiste_.Tool(1).Style = Coolbar_Style::Placeholder;
    werkzeug(QString(), QString(), QString(), 15);
    werkzeug(QStringLiteral("Speichern"), QStringLiteral(" als Text speichern"),
             QStringLiteral("Speichert das Berechnungsprotokoll in eine Text-Datei"), 150);
    werkzeug(QStringLiteral("RTF_Speichern"), QStringLiteral(" als RTF speichern"),
             QStringLiteral("Speichert das Berechnungsprotokoll in eine RTF-Datei"), 146);
    werkzeug(QString(), QString(), QString(), 15);
    werkzeug(QStringLiteral("Kopieren"), QStringLiteral(" Text in die Zwischenablage"),
             QStringLiteral("Kopiert das Berechnungsprotokoll als Text in die Zwischenablage"), 213);
    werkzeug(QStringLiteral("RTF_Kopieren"), QStringLiteral(" RTF in die Zwischenablage"),
             QStringLiteral("Kopiert das Berechnungsprotokoll im RTF-Format in die Zwischenablage"), 209);
    werkzeug(QString(), QString(), QString(), 15);
    werkzeug(QStringLiteral("Suchen_Button"), QStringLiteral(" Suchen"), QStringLiteral("Suchen"), 81);
    werkzeug(QString(), QString(), QString(), 15);
    // Sets the tools' positions; Drucken_Setzen reads the first one's Left.
    leiste_.Layout();
    // All rows are widgets over the same tool list, and each sends its clicks to the model by the
    // tool's key.
    const auto neue_leiste = [this, b](const QString& name) {
        // Further rows take the keys through the first.
        auto* leiste = new Coolbar_Widget(leiste_, this, leisten_.empty() ? nullptr : leisten_.front());
        leiste->setObjectName(name);
        // The tools' own widths and separators make the room between them.
        leiste->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"));
        leiste->setGeometry(0, 0, b, hier::Leiste_Höhe);
        connect(leiste, &Coolbar_Widget::Tool_Click, this,
                [this](const QString& key) { m_.Ausgabe_Leiste_Click(key); });
        leisten_.push_back(leiste);
        return leiste;
    };
    Coolbar_Widget* erste = neue_leiste(QStringLiteral("Ausgabe_Leiste"));
    std::vector<int32_t> umbrüche;
    // All tools are tried on the first row. When they do not fit, the call leaves them at their
    // narrowest, and the breaks are reckoned from these widths.
    if (!hier::Werkzeuge_Einpassen(leiste_, *erste, b)) {
        // Every text tool now at its narrowest.
        const Coolbar_Widget::Maße maße = erste->Messen();
        umbrüche = Coolbar_Row_Breaks(leiste_, b - hier::Rand_Rechts,
                                      [&](int32_t first, int32_t last) { return maße.Reihe(first, last); });
    }
    for (std::size_t k = 0; k <= umbrüche.size(); ++k) {
        Coolbar_Widget* leiste =
            k == 0 ? erste : neue_leiste(QStringLiteral("Ausgabe_Leiste_") + QString::number(k + 1));
        if (!umbrüche.empty()) {
            // A break is the number of the last tool in its row, so one break makes two rows: a
            // break at 5 gives tools 1 to 5 and then 6 to the end, passed as 0.
            leiste->Set_Range(k == 0 ? 1 : umbrüche[k - 1] + 1, k < umbrüche.size() ? umbrüche[k] : 0);
            leiste->move(0, static_cast<int>(k) * hier::Leiste_Höhe);
            // With fewer tools in the row there may be room again, so they are widened as far as
            // it allows.
            hier::Werkzeuge_Einpassen(leiste_, *leiste, b);
        }
        leiste->show();
    }
}

void Berechnung_Form::Drucken_Setzen()
{
    Site_Host::Placement where;
    where.Name = QStringLiteral("Neu_Drucken");
    where.Left = leiste_.Spacing / 2 + leiste_.Tool(1).Left + 2;
    where.Top = 3;
    where.Width = 96;
    where.Height = 24;
    Control_Site* site = Add_Control(std::make_unique<UVO_2013_Button_>(switch_), where);
    // The site has just been given a button of this type, so the cast needs no check.
    drucken_ = static_cast<UVO_2013_Button_*>(site->Object());
    drucken_->setObjectName(where.Name);
    drucken_->Let_Caption(QStringLiteral("Drucken"));
    drucken_->Let_BackColor(Ole_RGB(191, 205, 219));
    drucken_->Let_to_Color(Ole_RGB(191, 205, 219));
    site->Set_ToolTipText(QStringLiteral("Gibt das Berechnungsprotokoll auf einen Drucker aus"));
    // The bar covers the full width at the same height, so the button has to lie above it.
    drucken_->raise();
    connect(drucken_, &Switch_Control::Click, this, [this] { m_.Drucken(); });
}

// The status bar: its text, then " Abbruch" at the right.
void Berechnung_Form::Status_Setzen()
{
    status_text_ = new QLabel(this);
    status_text_->setObjectName(QStringLiteral("Text1"));
    status_text_->show();
    status_.Add_Tool(QStringLiteral("Cancel"), Coolbar_Style::Button, 90, QStringLiteral(" Abbruch"));
    status_.Layout();
    status_widget_ = new Coolbar_Widget(status_, this);
    status_widget_->setObjectName(QStringLiteral("Status"));
    connect(status_widget_, &Coolbar_Widget::Tool_Click, this, [this](const QString& key) {
        // The window is hidden and not destroyed, here and on Escape.
        if (key == QStringLiteral("Cancel")) hide();
    });
    Escape_Drückt(this, [this] { hide(); });
    status_widget_->show();
}

// The text box between the bars, with a thin frame.
void Berechnung_Form::Text_Setzen(int b, int h)
{
    auto* rahmen = new QFrame(this);
    rahmen->setObjectName(QStringLiteral("Berechnung_Rahmen"));
    rahmen->setFrameShape(QFrame::Box);
    // The name in the selector keeps the border off the widgets inside the frame.
    rahmen->setStyleSheet(QStringLiteral("QFrame#Berechnung_Rahmen { border: 1px solid rgb(127, 157, 185); }"));
    rahmen_ = rahmen;
    // A child of the frame, so its place is given in the frame's coordinates.
    text_ = new Protokoll_Text_Ansicht(m_, rahmen);
    Unten_Setzen(b, h);
    rahmen->show();
    text_->show();
}

// The text below the toolbar's rows, the status bar at the foot.
void Berechnung_Form::Unten_Setzen(int b, int h)
{
    // With two rows of tools the text box starts at 2 * 30 + 2 = 62.
    const int sh = hier::Status_Höhe, oben = static_cast<int>(leisten_.size()) * hier::Leiste_Höhe + 2;
    status_text_->setGeometry(6, h - sh + 2, b - 120, sh - 4);
    status_widget_->setGeometry(b - 100, h - sh, 100, sh);
    rahmen_->setGeometry(4, oben, b - 2 * 4 - 1, std::max(0, h - sh - oben - 4));
    // Reads the frame's new size, so it must follow the line above; one pixel on each side is left
    // for the border.
    text_->setGeometry(rahmen_->rect().adjusted(1, 1, -1, -1));
}

void Berechnung_Form::resizeEvent(QResizeEvent* e)
{
    Ole_Form::resizeEvent(e);
    // Load fixes the size before these widgets exist, and the resize then has nothing to place
    // yet. Both are created after the label and the frame they go with.
    if (text_ && status_widget_) Unten_Setzen(width(), height());
}

// The model and the text view to the window: the selection shown, the busy
// state, the clipboard, the keys and the mouse.
void Berechnung_Form::Modell_Verbinden()
{
    m_.Auswahl_Geändert = [this] { text_->Auswahl_Zeigen(); };
    m_.Status_Text = [this](const QString& t) { status_text_->setText(t); };
    // Calls must come in pairs: each true puts one busy cursor on Qt's stack and each false takes
    // one off. A disabled window loses the focus, so the text gets it back at the end.
    m_.Beschäftigt = [this](const QString& t, bool an) {
        status_text_->setText(t);
        setEnabled(!an);
        if (an) {
            QApplication::setOverrideCursor(Qt::BusyCursor);
        } else {
            QApplication::restoreOverrideCursor();
            text_->setFocus();
        }
    };
    text_->Kopieren = [](const QString& t) { QApplication::clipboard()->setText(t); };
    text_->Taste_Unten = [this](int key) {
        // The repeat is stopped before the model sees the key and starts anew if the model asks
        // for it, so the 500 ms run from the latest key.
        such_timer_->Set_Enabled(false);
        m_.Taste_Unten(key);
        if (m_.F3_Timer_Starten()) such_timer_->Set_Enabled(true);
    };
    text_->Taste_Oben = [this](int) { m_.Taste_Oben(); };
    // Moving over the text brings the focus back to it from another widget of the program. A timer
    // already running is left alone, or steady movement would keep putting it off.
    text_->Maus_Bewegt = [this] {
        QWidget* aktiv = QApplication::focusWidget();
        if (aktiv && aktiv != text_ && !focus_timer_->Enabled()) focus_timer_->Set_Enabled(true);
    };
}

// The search's repeat, the focus back to the text, the pointer back after the opening.
void Berechnung_Form::Timer_Anlegen()
{
    const auto timer = [this](int ms, std::function<void()> tun) {
        std::unique_ptr<Ole_Timer> t = Environment().Timers->Create_Timer();
        t->Set_Interval(ms);
        t->On_Timer = std::move(tun);
        return t;
    };
    // Switched off before the search runs and on again if the model wants another round, so a
    // search longer than the interval is not entered a second time from here.
    such_timer_ = timer(500, [this] {
        such_timer_->Set_Enabled(false);
        if (m_.such_Timer()) such_timer_->Set_Enabled(true);
    });
    focus_timer_ = timer(10, [this] {
        focus_timer_->Set_Enabled(false);
        text_->setFocus();
    });
    vorschau_timer_ = timer(250, [this] {
        vorschau_timer_->Set_Enabled(false);
        if (Zeiger_Zurück) Zeiger_Zurück();
    });
}

void Berechnung_Form::keyPressEvent(QKeyEvent* e)
{
    // The Enter key of the number pad carries the keypad modifier, which is masked out so that
    // both Enter keys print. With Shift, Ctrl or Alt the key goes to the base class.
    const bool ohne = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // While the model is busy the window is disabled, and Enter starts no second print.
    if (ohne && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && drucken_ && drucken_->isEnabled() &&
        isEnabled()) {
        e->accept();
        m_.Drucken();
        return;
    }
    Ole_Form::keyPressEvent(e);
}

void Berechnung_Form::keyReleaseEvent(QKeyEvent* e)
{
    // The text view passes its releases on, so F1 arrives here from there too. It is accepted even
    // where no Hilfe is set.
    if (e->key() == Qt::Key_F1) {
        if (Hilfe) Hilfe();
        e->accept();
        return;
    }
    Ole_Form::keyReleaseEvent(e);
}
