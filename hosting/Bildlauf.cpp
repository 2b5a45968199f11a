#include "hosting/Bildlauf.h"

#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>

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

// On one row: the middle of either lies within the other's height.
bool Auf_Der_Zeile(const QRect& a, const QRect& b)
{
    const auto drin = [](int32_t mitte, const QRect& r) { return mitte >= r.top() && mitte <= r.bottom(); };
    return drin(a.center().y(), b) || drin(b.center().y(), a);
}

}  // namespace

QRect Page_Caption(const QRect& control, const std::vector<Page_Item>& items, int32_t gap)
{
    QRect lauf = control;  // the run of widgets from the control leftwards
    for (;;) {
        const Page_Item* nächstes = nullptr;
        for (const Page_Item& i : items) {
            const int32_t ende = i.Rect.x() + i.Rect.width();
            if (i.Rect.isEmpty() || !Auf_Der_Zeile(i.Rect, control) || ende > lauf.x() || lauf.x() - ende > gap)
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
        daneben.push_back({QRect(w->mapTo(surface, QPoint(0, 0)), w->size()), label && !label->text().trimmed().isEmpty()});
    }
    return Page_Caption(QRect(control->mapTo(surface, QPoint(0, 0)), control->size()), daneben, control->height());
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
