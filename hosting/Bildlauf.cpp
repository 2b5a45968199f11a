#include "hosting/Bildlauf.h"

#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <climits>

int32_t Page_Scroll_To_Show(int32_t value, int32_t client_pixels, int32_t start, int32_t length, int32_t max)
{
    // The values that show the stretch lie between the one that puts its
    // start at the area's start and the one that puts its end at the area's
    // end (for a stretch longer than the area: those that fill the area);
    // the nearest of them is the least move.
    const int64_t am_anfang = start;
    const int64_t am_ende = static_cast<int64_t>(start) + length - client_pixels;
    const int64_t nah = std::clamp<int64_t>(value, std::min(am_anfang, am_ende), std::max(am_anfang, am_ende));
    return static_cast<int32_t>(std::clamp<int64_t>(nah, 0, std::max(max, 0)));
}

namespace {
namespace hier {

// On one row: the middle of either lies within the other's height.
bool Auf_Der_Zeile(const QRect& a, const QRect& b)
{
    const auto drin = [](int32_t mitte, const QRect& r) { return mitte >= r.top() && mitte <= r.bottom(); };
    return drin(a.center().y(), b) || drin(b.center().y(), a);
}

}  // namespace hier
}  // namespace

QRect Page_Caption(const QRect& control, const std::vector<Page_Item>& items, int32_t gap)
{
    QRect lauf = control;  // the run of widgets from the control leftwards
    for (;;) {
        const Page_Item* nächstes = nullptr;
        for (const Page_Item& i : items) {
            const int32_t ende = i.Rect.x() + i.Rect.width();
            if (i.Rect.isEmpty() || !hier::Auf_Der_Zeile(i.Rect, control) || ende > lauf.x() || lauf.x() - ende > gap)
                continue;
            if (!nächstes || ende > nächstes->Rect.x() + nächstes->Rect.width()) nächstes = &i;
        }
        if (!nächstes) break;
        if (nächstes->Label) return nächstes->Rect;
        lauf.setLeft(nächstes->Rect.x());
    }
    const Page_Item* oben = nullptr;
    for (const Page_Item& i : items) {
        const int32_t unten = i.Rect.y() + i.Rect.height();
        if (!i.Label || i.Rect.isEmpty() || i.Rect.center().y() >= lauf.y() || lauf.y() - unten > gap) continue;
        if (i.Rect.x() > lauf.right() || i.Rect.right() < lauf.x()) continue;
        if (!oben || unten > oben->Rect.y() + oben->Rect.height()) oben = &i;
    }
    return oben ? oben->Rect : QRect();
}

QPoint Page_Scroll_To_Show(QPoint value, QSize client, const QRect& control, const QRect& caption, QPoint max)
{
    const QRect beide = caption.isEmpty() ? control : control.united(caption);
    const QRect x = beide.width() <= client.width() ? beide : control;
    const QRect y = beide.height() <= client.height() ? beide : control;
    return QPoint(Page_Scroll_To_Show(value.x(), client.width(), x.x(), x.width(), max.x()),
                  Page_Scroll_To_Show(value.y(), client.height(), y.y(), y.height(), max.y()));
}

QRect Steuerelement_Beschriftung(const QWidget* control, const QWidget* surface)
{
    const QWidget* form = control ? control->parentWidget() : nullptr;
    if (!form || control == surface || !surface->isAncestorOf(control)) return QRect();
    std::vector<Page_Item> daneben;
    for (const QObject* o : form->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w == control || w->isWindow() || !w->isVisibleTo(surface)) continue;
        const auto* label = qobject_cast<const QLabel*>(w);
        daneben.push_back(
            {QRect(w->mapTo(surface, QPoint(0, 0)), w->size()), label && !label->text().trimmed().isEmpty()});
    }
    return Page_Caption(QRect(control->mapTo(surface, QPoint(0, 0)), control->size()), daneben, control->height());
}

namespace {
namespace hier {

constexpr const char* Kopf_Oben = "Bildlauf_Kopf_Oben";
constexpr const char* Kopf_Breite = "Bildlauf_Kopf_Breite";

bool Ist_Kopf(const QObject* o, const QWidget* surface)
{
    const auto* label = qobject_cast<const QLabel*>(o);
    return label && label->font().bold() && !label->text().trimmed().isEmpty() && label->isVisibleTo(surface);
}

// The heading a widget of a form is: a bold caption itself, or the bold
// caption of a captioned line over a group (a widget that takes no focus
// and holds nothing but its caption); else none.
const QLabel* Kopf_Von(const QObject* o, const QWidget* surface)
{
    if (Ist_Kopf(o, surface)) return static_cast<const QLabel*>(o);
    const auto* w = qobject_cast<const QWidget*>(o);
    if (!w || w->isWindow() || w->focusPolicy() != Qt::NoFocus || !w->isVisibleTo(surface)) return nullptr;
    const QLabel* kopf = nullptr;
    for (const QObject* k : w->children()) {
        if (!k->isWidgetType()) continue;
        if (kopf || !Ist_Kopf(k, surface)) return nullptr;
        kopf = static_cast<const QLabel*>(k);
    }
    return kopf;
}

}  // namespace hier
}  // namespace

QRect Kopf_Ort(const QLabel* kopf, const QWidget* surface)
{
    if (!kopf) return QRect();
    QRect r(kopf->mapTo(surface, QPoint(0, 0)), kopf->size());
    const QVariant oben = kopf->property(hier::Kopf_Oben);
    if (oben.isValid()) {
        r.moveTop(r.top() - kopf->y() + oben.toInt());
        r.setWidth(kopf->property(hier::Kopf_Breite).toInt());
    }
    return r;
}

bool Kopf_Angeheftet(const QLabel* kopf) { return kopf && kopf->property(hier::Kopf_Oben).isValid(); }

const QLabel* Gruppen_Überschrift(const QWidget* control, const QWidget* surface)
{
    const QWidget* form = control ? control->parentWidget() : nullptr;
    if (!form || control == surface || !surface->isAncestorOf(control)) return nullptr;
    const QRect c(control->mapTo(surface, QPoint(0, 0)), control->size());
    const QLabel* nächste = nullptr;
    QRect ort;
    for (const QObject* o : form->children()) {
        const QLabel* label = hier::Kopf_Von(o, surface);
        if (!label) continue;
        const QRect r = Kopf_Ort(label, surface);
        // A line's caption heads the stretch the line spans.
        const auto* linie = static_cast<const QWidget*>(o);
        const QRect quer = linie == label ? r : QRect(linie->mapTo(surface, QPoint(0, 0)), linie->size());
        // Above the control, across the same stretch of the page.
        if (r.bottom() >= c.top() || quer.right() < c.left() || quer.left() > c.right()) continue;
        if (!nächste || r.bottom() > ort.bottom()) {
            nächste = label;
            ort = r;
        }
    }
    return nächste;
}

void Köpfe_Anheften(QWidget* surface, int oben)
{
    if (!surface) return;
    // The forms on the surface (the surface itself, a page laid on it).
    QList<QWidget*> formen{surface};
    for (QLabel* l : surface->findChildren<QLabel*>())
        if (QWidget* p = l->parentWidget(); p && !formen.contains(p) && hier::Ist_Kopf(l, surface)) formen << p;
    for (QWidget* form : formen) {
        // Column headings: in the first row of the form's widgets.
        int erste = INT_MAX;
        std::vector<QLabel*> köpfe;
        for (QObject* o : form->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow()) continue;
            if (hier::Ist_Kopf(o, surface))
                köpfe.push_back(static_cast<QLabel*>(w));
            else if (!w->isHidden())
                erste = std::min(erste, w->y());
        }
        // A widget holding nothing but its caption (a captioned line) has no
        // column to read under it.
        if (erste == INT_MAX) continue;
        // The area's top in the form.
        const int tiefer = oben - (form == surface ? 0 : form->mapTo(surface, QPoint(0, 0)).y());
        for (QLabel* k : köpfe) {
            const QVariant gemerkt = k->property(hier::Kopf_Oben);
            const int entwurf = gemerkt.isValid() ? gemerkt.toInt() : k->y();
            // (Buttons may stand beside it.)
            if (entwurf > erste + k->height() / 2) continue;
            if (!gemerkt.isValid()) {
                k->setProperty(hier::Kopf_Oben, entwurf);
                k->setProperty(hier::Kopf_Breite, k->width());
            }
            const bool angeheftet = tiefer > entwurf;
            // Pinned, across its column: up to the next heading on its right.
            int rechts = form->width();
            for (const QLabel* n : köpfe)
                if (n->x() > k->x()) rechts = std::min(rechts, n->x());
            k->setGeometry(k->x(), angeheftet ? tiefer : entwurf,
                           angeheftet ? rechts - k->x() : k->property(hier::Kopf_Breite).toInt(), k->height());
            // Over what scrolled below it, in the form's colour.
            k->setAutoFillBackground(angeheftet);
            if (angeheftet) k->raise();
        }
    }
}

QPoint Page_Scroll_To_Show(QPoint value, QSize client, const QRect& control, const QRect& caption, const QRect& heading,
                           bool pinned, QPoint max)
{
    const QRect beide = caption.isEmpty() ? control : control | caption;
    if (!heading.isEmpty() && (beide | heading).width() <= client.width() &&
        (beide | heading).height() <= client.height())
        return Page_Scroll_To_Show(value, client, beide | heading, QRect(), max);
    QPoint ziel = Page_Scroll_To_Show(value, client, control, caption, max);
    // A heading that stays at the area's top (Köpfe_Anheften) leaves the
    // control and its caption the area below it.
    const int band = heading.height() + 2;
    if (pinned && !heading.isEmpty() && beide.height() + band <= client.height())
        ziel.setY(Page_Scroll_To_Show(value.y(), client.height(), beide.top() - band, beide.height() + band, max.y()));
    return ziel;
}

namespace {
namespace hier {

// Whether ende holds for a widget shown on surface (no window, not empty).
template <class Ende>
bool Etwas_Vor(const QWidget* surface, Ende ende)
{
    if (!surface) return false;
    for (const QWidget* w : surface->findChildren<QWidget*>()) {
        if (w->isWindow() || w->width() <= 0 || w->height() <= 0 || !w->isVisibleTo(surface)) continue;
        if (ende(w)) return true;
    }
    return false;
}

}  // namespace hier
}  // namespace

bool Etwas_Darüber(int oben, const QWidget* surface)
{
    return hier::Etwas_Vor(surface,
                           [&](const QWidget* w) { return w->mapTo(surface, QPoint(0, w->height())).y() <= oben; });
}

bool Etwas_Links(int links, const QWidget* surface)
{
    return hier::Etwas_Vor(surface,
                           [&](const QWidget* w) { return w->mapTo(surface, QPoint(w->width(), 0)).x() <= links; });
}

QWidget* Gezeigtes_Steuerelement(QWidget* fokus, const QWidget* surface)
{
    QWidget* platziert = nullptr;
    QWidget* benannt = nullptr;
    for (QWidget* w = fokus; w && w != surface; w = w->parentWidget()) {
        if (auto* c = qobject_cast<Ole_Control*>(w); c && c->Extender()) platziert = w;
        if (!benannt && !w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))) benannt = w;
    }
    return platziert ? platziert : benannt ? benannt : fokus;
}
