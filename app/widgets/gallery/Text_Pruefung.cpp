#include "app/widgets/gallery/Text_Pruefung.h"

#include "controls/switch/Switch_Control.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>

namespace {
namespace hier {

// The font as a screen of dpi dots per inch lays its text out: Qt scales the
// whole window by dpi / 96 and, where it scales, turns hinting off; the text
// is laid out at the font's own size and its glyphs drawn larger at the
// places found there. Unhinted advances grow with the size, so every scale
// but 1 lays a text out as wide (in the window's pixels).
QFont Schrift(const QFont& f, double faktor)
{
    if (faktor == 1.0) return f;
    QFont s = f;
    s.setHintingPreference(QFont::PreferNoHinting);
    return s;
}

// Where the ink of the widest line of text lies from the text's origin, in
// the window's pixels: a glyph may reach before its origin or end short of
// its advance.
std::pair<double, double> Tinte(const QString& text, const QFont& font, double faktor)
{
    const QFontMetricsF fm(Schrift(font, faktor));
    double anfang = 0, ende = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        if (zeile.isEmpty()) continue;
        anfang = std::min(anfang, std::min(0.0, fm.leftBearing(zeile.front())));
        ende = std::max(ende, fm.horizontalAdvance(zeile) - std::max(0.0, fm.rightBearing(zeile.back())));
    }
    return {anfang, ende};
}

// The horizontal room w's area [x0, x1) (w's coordinates) keeps once every
// part of the window it lies in has cut it.
std::pair<double, double> Sichtbar(const QWidget& w, const QWidget& fenster, double x0, double x1)
{
    const QWidget* p = &w;
    while (p && p != &fenster) {
        const QWidget* eltern = p->parentWidget();
        if (!eltern) break;
        const int links = eltern->mapTo(&fenster, QPoint(0, 0)).x() - w.mapTo(&fenster, QPoint(0, 0)).x();
        // A switch's face draws its frames two pixels wide over its edges.
        const int rahmen = qobject_cast<const Switch_Control*>(eltern) ? 2 : 0;
        x0 = std::max(x0, double(links + rahmen));
        x1 = std::min(x1, double(links + eltern->width() - rahmen));
        p = eltern;
    }
    return {x0, x1};
}

QString Namen(const QWidget& w, const QWidget& fenster)
{
    QStringList teile;
    for (const QWidget* p = &w; p; p = p->parentWidget()) {
        if (!p->objectName().isEmpty()) teile.prepend(p->objectName());
        if (p == &fenster) break;
    }
    if (w.objectName().isEmpty()) teile << QString::fromLatin1(w.metaObject()->className());
    return teile.join(QLatin1Char('/'));
}

// Where the text stands in its box [links, rechts) (laid out by its advance)
// and whether its ink stays in what the window leaves of the box.
void Prüfen(std::vector<Text_Zu_Breit>& liste, const QWidget& w, const QWidget& fenster, const QString& bild, int dpi,
            const QString& text, const QFont& font, double links, double rechts, Qt::Alignment ausrichtung)
{
    const double faktor = dpi / 96.0;
    const double vorschub = QFontMetricsF(Schrift(font, faktor)).horizontalAdvance(text);
    const auto [tinte0, tinte1] = Tinte(text, font, faktor);
    double x0 = links;
    if (ausrichtung & Qt::AlignRight)
        x0 = rechts - vorschub;
    else if (ausrichtung & Qt::AlignHCenter)
        x0 = links + (rechts - links - vorschub) / 2;
    const auto [s0, s1] = Sichtbar(w, fenster, links, rechts);
    // A quarter pixel of slack for antialiased edges.
    if (x0 + tinte0 >= s0 - 0.25 && x0 + tinte1 <= s1 + 0.25) return;
    Text_Zu_Breit z;
    z.Bild = bild;
    z.Feld = Namen(w, fenster);
    z.Text = text;
    z.Breite = tinte1 - tinte0;
    z.Platz = std::max(0.0, s1 - s0);
    z.Dpi = dpi;
    liste.push_back(z);
}

}  // namespace hier
}  // namespace

QString Text_Zu_Breit::Schlüssel() const
{
    return Bild + QLatin1Char('\t') + Feld + QLatin1Char('\t') + Text + QLatin1Char('\t') + QString::number(Dpi);
}

namespace {
namespace hier {

void Teile_Prüfen(std::vector<Text_Zu_Breit>& liste, QWidget& fenster, const QString& bild, int dpi,
                  const QList<QWidget*>& teile)
{
    for (QWidget* w : teile) {
        if (!w->isVisibleTo(&fenster) || w->width() <= 0) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            QString text = l->text();
            if (text.isEmpty() || l->wordWrap()) continue;
            if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
                QTextDocument d;
                d.setHtml(text);
                text = d.toPlainText();
            }
            const QRect r = l->contentsRect();
            const int rand = l->margin() + std::max(0, l->indent());
            double rechts = r.right() + 1 - rand;
            Qt::Alignment ausrichtung = l->alignment();
            // A label sized to its text is sized on a screen of 144 dots per
            // inch by that screen's metrics: only what holds it can cut it.
            if (dpi != 96 && l->width() == l->sizeHint().width()) {
                rechts = std::max(rechts, r.left() + rand + Tinte(text, l->font(), dpi / 96.0).second);
                ausrichtung = Qt::AlignLeft;
            }
            Prüfen(liste, *l, fenster, bild, dpi, text, l->font(), r.left() + rand, rechts, ausrichtung);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) continue;
            QRect r = e->contentsRect();
            if (e->hasFrame()) {
                const int f = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
                r.adjust(f, 0, -f, 0);
            }
            const QMargins m = e->textMargins();
            // The text box keeps two pixels clear at either side of its text.
            Prüfen(liste, *e, fenster, bild, dpi, e->text(), e->font(), r.left() + m.left() + 2,
                   r.right() + 1 - m.right() - 2, e->alignment());
        }
    }
}

}  // namespace hier
}  // namespace

std::vector<Text_Zu_Breit> Texte_Zu_Breit(QWidget& fenster, const QString& bild, int dpi)
{
    std::vector<Text_Zu_Breit> liste;
    QList<QWidget*> teile = fenster.findChildren<QWidget*>();
    teile.prepend(&fenster);
    hier::Teile_Prüfen(liste, fenster, bild, dpi, teile);
    return liste;
}

std::vector<Text_Zu_Breit> Fokus_Texte_Zu_Breit(QWidget& fenster, const QString& bild)
{
    std::vector<Text_Zu_Breit> liste;
    QWidget* fenster_oben = fenster.window();
    QWidget* vorher = QApplication::focusWidget();
    fenster_oben->activateWindow();
    QApplication::setActiveWindow(fenster_oben);
    for (Switch_Control* c : fenster.findChildren<Switch_Control*>()) {
        QLabel* caption = c->Control_Caption();
        if (!c->isVisibleTo(&fenster) || !c->isEnabled() || !c->ShowFocus() || c->focusPolicy() == Qt::NoFocus ||
            !caption->isVisibleTo(&fenster))
            continue;
        c->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (!c->Face().Has_Focus) continue;
        for (const int dpi : {96, 144}) {
            std::vector<Text_Zu_Breit> gefunden;
            hier::Teile_Prüfen(gefunden, fenster, bild, dpi, {caption});
            for (Text_Zu_Breit& z : gefunden) {
                z.Feld += QStringLiteral(" (Fokus)");
                liste.push_back(std::move(z));
            }
        }
    }
    if (vorher)
        vorher->setFocus(Qt::OtherFocusReason);
    else if (QWidget* f = QApplication::focusWidget(); f && (f == &fenster || fenster.isAncestorOf(f)))
        f->clearFocus();
    QApplication::processEvents();
    return liste;
}

QStringList Bekannte_Texte_Lesen(const QString& datei)
{
    QStringList schlüssel;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return schlüssel;
    for (const QString& zeile : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (zeile.trimmed().isEmpty() || zeile.startsWith(QLatin1Char('#'))) continue;
        const QStringList teile = zeile.split(QLatin1Char('\t'));
        if (teile.size() >= 4) schlüssel << teile.mid(0, 4).join(QLatin1Char('\t'));
    }
    return schlüssel;
}
