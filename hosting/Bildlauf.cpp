#include "hosting/Bildlauf.h"

#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"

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
