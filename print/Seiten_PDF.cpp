/*
 * Plays the page files in list order through one painter into a single PDF, each scaled to its own
 * frame size. An unreadable file stops the run at once, while a failed page change or playback
 * only makes the result false and later pages still follow.
 */
#include "print/Seiten_PDF.h"

#include "platform/Speicher.h"
#include "print/Seiten_Datei.h"
#include "print/Seiten_Komposition.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

bool Seiten_Als_PDF(const QStringList& dateien, QIODevice& pdf, double breite_mm, double höhe_mm, double links_mm,
                    double oben_mm, QString* seite_grund)
{
    const Speicher_Für_Wiederholte_Puffer speicher;
    QPdfWriter w(&pdf);
    w.setResolution(1200);
    w.setCreator(QStringLiteral("KORVAT 1610"));
    w.setPageLayout(QPageLayout(QPageSize(QSizeF(breite_mm, höhe_mm), QPageSize::Millimeter),
                                breite_mm > höhe_mm ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // Landscape sizes are given as they lie: the page size is the sheet as printed.
    w.setPageSize(QPageSize(QSizeF(breite_mm, höhe_mm), QPageSize::Millimeter));
    w.setPageOrientation(QPageLayout::Portrait);
    QPainter p;
    if (!p.begin(&w)) return false;
    Gesetzte_Texte texte;
    const double je_mm = w.resolution() / 25.4;
    bool ok = true;
    for (int i = 0; i < dateien.size(); ++i) {
        // begin() has already opened the first sheet, so only later files ask for one.
        if (i > 0 && !w.newPage()) ok = false;
        QByteArray daten;
        Seiten_Kopf kopf;
        QString grund;
        if (!Seiten_Datei_Lesen(dateien[i], daten, &grund) || !Seiten_Kopf_Lesen(daten, kopf)) {
            if (seite_grund) *seite_grund = Seite_Nicht_Lesbar_Grund(static_cast<int32_t>(i + 1), grund);
            p.end();
            return false;
        }
        // Frame sizes are hundredths of a millimetre: at 1200 dpi a width of 21000 gives 210 mm,
        // about 9921 units.
        const QRectF ziel(links_mm * je_mm, oben_mm * je_mm, kopf.frame.width() / 100.0 * je_mm,
                          kopf.frame.height() / 100.0 * je_mm);
        // Playback stands before && so that an earlier failure does not skip this page.
        ok = Seite_Abspielen(daten, p, ziel, &texte) && ok;
    }
    return p.end() && ok;
}
