// Pictures kept at a scaled screen's density: their size, and the device
// pixels each pixel of the widget's grid covers.
#include "hosting/Bilddichte.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace bilddichte_test {

TEST(Bilddichte, APictureCoversItsSizeInDevicePixelsRoundedUp)
{
    struct Fall {
        qreal dichte;
        QSize geräte;
    };
    // 101 x 40 pixels: 126.25 x 50 device pixels at 1.25, 151.5 x 60 at 1.5.
    for (const Fall& f : {Fall{1, {101, 40}}, Fall{1.25, {127, 50}}, Fall{1.5, {152, 60}}, Fall{2, {202, 80}}}) {
        QImage bild;
        Bild_Anpassen(bild, QSize(101, 40), f.dichte, QImage::Format_RGB32);
        EXPECT_EQ(bild.size(), f.geräte) << f.dichte;
        EXPECT_EQ(bild.devicePixelRatio(), f.dichte);
        const uchar* vorher = bild.constBits();
        Bild_Anpassen(bild, QSize(101, 40), f.dichte, QImage::Format_RGB32);
        EXPECT_EQ(bild.constBits(), vorher) << "kept as it is";
    }
}

TEST(Bilddichte, ThePixelsOfARowCoverItsDevicePixelsWithoutGapOrOverlap)
{
    for (const qreal dichte : {1.0, 1.25, 1.5, 2.0}) {
        QImage bild;
        Bild_Anpassen(bild, QSize(40, 3), dichte, QImage::Format_RGB32);
        int weiter = 0;
        for (int x = 0; x < 40; ++x) {
            const QRect r = Geräte_Pixel(bild, QRect(x, 1, 1, 1));
            ASSERT_EQ(r.left(), weiter) << dichte << " " << x;
            ASSERT_GE(r.width(), 1) << dichte << " " << x;
            weiter = r.right() + 1;
        }
        EXPECT_EQ(weiter, qRound(40 * dichte)) << dichte;
    }
    // Outside the picture nothing is covered.
    QImage bild;
    Bild_Anpassen(bild, QSize(10, 10), 2, QImage::Format_RGB32);
    EXPECT_TRUE(Geräte_Pixel(bild, QRect(12, 0, 3, 3)).isEmpty());
    EXPECT_EQ(Geräte_Pixel(bild, QRect(2, 3, 2, 1)), QRect(4, 6, 4, 2));
}

TEST(Bilddichte, APainterReportsTheDensityOfThePictureItDrawsOn)
{
    for (const qreal dichte : {1.0, 1.5, 2.0}) {
        QImage bild;
        Bild_Anpassen(bild, QSize(8, 8), dichte, QImage::Format_ARGB32);
        QPainter p(&bild);
        EXPECT_EQ(Bilddichte(p), dichte);
    }
}

}  // namespace bilddichte_test
