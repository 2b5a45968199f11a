// Pictures kept at a scaled screen's density: their size, the device
// pixels each pixel of the widget's grid covers, and a drawn picture drawn
// once for each density.
#include "hosting/Bilddichte.h"
#include "hosting/Std_Font.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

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

// A switch draws its face again at every change of its state: its picture
// is drawn for the screen's density the first time only, and a screen of
// another density gets its own.
TEST(Bilddichte, ADrawnPictureIsDrawnOnceForEachDensity)
{
    std::vector<qreal> gezeichnet;
    const Picture_Ref bild = New_Picture([&gezeichnet](qreal dichte) {
        gezeichnet.push_back(dichte);
        QImage b;
        Bild_Anpassen(b, QSize(16, 16), dichte, QImage::Format_ARGB32);
        b.fill(qRgb(0, 0, 255));
        return b;
    });
    EXPECT_EQ(gezeichnet, std::vector<qreal>{1.0});
    const QImage zwei = bild->Image_At(2);
    EXPECT_EQ(zwei.size(), QSize(32, 32));
    EXPECT_EQ(zwei.devicePixelRatio(), 2.0);
    EXPECT_EQ(zwei.pixel(31, 31), qRgb(0, 0, 255));
    EXPECT_EQ(bild->Image_At(2).constBits(), zwei.constBits()) << "the same picture, not one drawn again";
    EXPECT_EQ(bild->Image_At(1.5).size(), QSize(24, 24));
    bild->Image_At(2);
    bild->Image_At(1.5);
    EXPECT_EQ(bild->Image_At(1).size(), QSize(16, 16));
    EXPECT_EQ(gezeichnet, (std::vector<qreal>{1.0, 2.0, 1.5}));
}

}  // namespace bilddichte_test
