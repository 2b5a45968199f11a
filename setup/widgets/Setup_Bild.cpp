/*
 * Draws the banner and applies the settings that both setup windows share.
 * Setup_Fenster_Einrichten() prepares the form and calls Setup_Bild_Zeichnen() once, with the
 * form's density at that moment.
 */
#include "setup/widgets/Setup_Bild.h"

#include "hosting/Std_Font.h"

#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

QPixmap Setup_Bild_Zeichnen(int width, int height, const QString& zeile, qreal dichte)
{
    // The pixmap is allocated in device pixels while the drawing below stays in logical ones: 480
    // x 96 at 1.5 gives 720 x 144. The ratio has to be set before the painter starts, or the
    // drawing would not be scaled.
    QPixmap bild(QSize(width, height) * dichte);
    bild.setDevicePixelRatio(dichte);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 0, width, height);
    verlauf.setColorAt(0, QColor(42, 86, 143));
    verlauf.setColorAt(1, QColor(106, 140, 203));
    p.fillRect(QRect(0, 0, width, height), verlauf);
    // A pipe in its trench, as the icon shows it.
    const int d = height - 30;
    // The pipe's size d follows the height, which must be above 30. At 480 x 96 d is 66, the pipe
    // spans x 390 to 456 and the trench x 378 to 468; the text rectangles end at 370 and 372, just
    // left of it.
    const QRectF rohr(width - d - 24, 15, d, d);
    p.setPen(QPen(QColor(255, 255, 255, 190), 3));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(rohr.left() - 12, 10), QPointF(rohr.left() - 4, rohr.bottom() + 6));
    p.drawLine(QPointF(rohr.right() + 12, 10), QPointF(rohr.right() + 4, rohr.bottom() + 6));
    p.drawLine(QPointF(rohr.left() - 4, rohr.bottom() + 6), QPointF(rohr.right() + 4, rohr.bottom() + 6));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(rohr);
    p.drawEllipse(rohr.adjusted(d * 0.18, d * 0.18, -d * 0.18, -d * 0.18));

    p.setPen(Qt::white);
    QFont groß(QStringLiteral("Liberation Sans"));
    groß.setPixelSize(26);
    groß.setBold(true);
    p.setFont(groß);
    p.drawText(QRect(16, 12, width - d - 60, 34), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("UVO-KORVAT 1610 ©"));
    QFont klein(QStringLiteral("Liberation Sans"));
    klein.setPixelSize(13);
    p.setFont(klein);
    p.drawText(QRect(18, 46, width - d - 60, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Massenberechnung Kanal nach DIN EN 1610"));
    klein.setBold(true);
    p.setFont(klein);
    p.drawText(QRect(18, 68, width - d - 60, 20), Qt::AlignLeft | Qt::AlignVCenter, zeile);
    return bild;
}

QLabel* Setup_Fenster_Einrichten(Ole_Form& form, const QString& titel, QSize größe, int bild_höhe,
                                 const QString& bild_zeile)
{
    form.setWindowTitle(titel);
    form.Set_ScaleMode(Scale_Mode::Pixels);
    form.Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    form.Set_BackColor(Ole_RGB(255, 255, 255));
    form.setFixedSize(größe);
    // The form owns the label and deletes it.
    auto* bild = new QLabel(&form);
    bild->setObjectName(QStringLiteral("Setup_Bild"));
    bild->setGeometry(0, 0, größe.width(), bild_höhe);
    bild->setPixmap(Setup_Bild_Zeichnen(größe.width(), bild_höhe, bild_zeile, form.devicePixelRatioF()));
    return bild;
}
