/*
 * Fits a label's text to its box by shrinking the font and, failing that, cutting the text.
 * Einpassen works this out afresh on each call and stores nothing; painting and tooltip both ask
 * it, so they agree on whether the text is cut. The label's own font and text stay unchanged.
 */
#include "common/widgets/Zahl_Label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace {
namespace hier {

// The font at a share of its size, by points or by pixels as it was set.
QFont Verkleinert(const QFont& f, double anteil)
{
    QFont k = f;
    if (f.pointSizeF() > 0)
        k.setPointSizeF(f.pointSizeF() * anteil);
    else if (f.pixelSize() > 0)
        k.setPixelSize(std::max(1, static_cast<int>(f.pixelSize() * anteil)));
    return k;
}

bool Passt(const QFont& f, const QString& text, int platz) { return QFontMetrics(f).horizontalAdvance(text) <= platz; }

}  // namespace hier
}  // namespace

int Zahl_Label::Platz() const { return contentsRect().width() - 2 * std::max(0, margin()); }

Zahl_Label::Einpassung Zahl_Label::Einpassen() const
{
    Einpassung e{font(), text(), false};
    const int platz = Platz();
    if (e.Text.isEmpty() || hier::Passt(e.Font, e.Text, platz)) return e;
    for (int schritt = 1; schritt <= 5; ++schritt) {
        // Each step starts from the label's own font, so the shares do not compound: 10 pt is
        // tried at 9.5, 9, 8.5, 8 and 7.5.
        e.Font = hier::Verkleinert(font(), 1.0 - 0.05 * schritt);
        if (hier::Passt(e.Font, e.Text, platz)) return e;
    }
    e.Text = QFontMetrics(e.Font).elidedText(e.Text, Qt::ElideRight, platz);
    e.Gekürzt = true;
    return e;
}

QString Zahl_Label::Gezeigter_Tooltip() const
{
    if (!Einpassen().Gekürzt) return toolTip();
    return toolTip().isEmpty() ? text() : text() + QLatin1Char('\n') + toolTip();
}

void Zahl_Label::paintEvent(QPaintEvent* event)
{
    const Einpassung e = Einpassen();
    if (e.Font == font() && !e.Gekürzt) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setFont(e.Font);
    const int m = std::max(0, margin());
    const QRect r = contentsRect().adjusted(m, m, -m, -m);
    style()->drawItemText(&p, r, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                          e.Text, foregroundRole());
}

bool Zahl_Label::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = Gezeigter_Tooltip();
        // The tips differ only when the text is cut; otherwise QLabel handles the event as usual.
        if (tip != toolTip()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
            return true;
        }
    }
    return QLabel::event(event);
}
