#include "grid/widgets/Grid_Menu_Bilder.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "testing/Kontrast.h"

#include <QAction>
#include <gtest/gtest.h>
#include <memory>

namespace menu_bilder_test {

namespace {

bool Leer(const QImage& bild)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(bild.pixel(x, y)) != 0) return false;
    return true;
}

TEST(Grid_Menu_Bilder, EveryEntryHasAPictureOfItsOwnKey)
{
    Grid_Menu menu;
    const QHash<QString, QImage> bilder = Grid_Menu_Bilder();
    QHash<QString, QString> schlüssel_von;  // picture bytes -> image key
    for (const Grid_Menu_Entry& e : menu.Entries) {
        if (e.Separator()) continue;
        ASSERT_TRUE(bilder.contains(e.Image_Key)) << e.Image_Key.toStdString();
        const QImage& bild = bilder.value(e.Image_Key);
        EXPECT_EQ(bild.size(), QSize(16, 16));
        EXPECT_FALSE(Leer(bild)) << e.Image_Key.toStdString();
        const QString bytes = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(bild.constBits()), static_cast<int>(bild.sizeInBytes()))
                .toBase64());
        // Two keys never share a picture; only the ASCII and XML entries share the key "TXT".
        if (schlüssel_von.contains(bytes)) {
            EXPECT_EQ(schlüssel_von.value(bytes), e.Image_Key);
        }
        schlüssel_von.insert(bytes, e.Image_Key);
    }
    EXPECT_EQ(schlüssel_von.size(), 12);
    // Twice the pixels for a screen of twice the resolution, the same size on it.
    const QImage doppelt = Grid_Menu_Bilder(2).value(QStringLiteral("EXCEL"));
    EXPECT_EQ(doppelt.size(), QSize(32, 32));
    EXPECT_EQ(doppelt.deviceIndependentSize(), QSizeF(16, 16));
}

TEST(Grid_Menu_Bilder, TheMenuShowsThemBesideItsEntries)
{
    Grid_Menu menu;
    QString chosen;
    std::unique_ptr<QMenu> m(Grid_Menu_Build(menu, Grid_Menu_Bilder(), chosen, nullptr));
    int mit_bild = 0;
    for (QAction* a : m->actions())
        if (!a->isSeparator()) mit_bild += a->icon().isNull() ? 0 : 1;
    EXPECT_EQ(mit_bild, 13);
}

// Every picture of the program's own, of the grids' menu and of the main
// window's tools and menus, reads on the grounds the desktops give bars and
// menus (light, white, dark): a tenth of its pixels or more, its outline or
// its body, stand out from the ground at 3 : 1, drawn for a screen of
// density 1 and 2 and the latter shown at 125 and 150 %.
TEST(Grid_Menu_Bilder, EveryPictureReadsOnALightAndADarkGround)
{
    for (const int scale : {1, 2}) {
        QHash<QString, QImage> alle = Grid_Menu_Bilder(scale);
        alle.insert(Fenster_Bilder(scale));
        ASSERT_EQ(alle.size(), 12 + 16);
        for (auto it = alle.cbegin(); it != alle.cend(); ++it) {
            std::vector<QImage> gezeigt{it.value()};
            if (scale == 2)
                for (const int pixel : {20, 24})
                    gezeigt.push_back(it.value().scaled(pixel, pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            for (const QImage& bild : gezeigt)
                for (const QRgb grund : {qRgb(240, 240, 240), qRgb(255, 255, 255), qRgb(50, 50, 50)})
                    EXPECT_GE(Anteil_Ab(bild, grund, 3), 0.1)
                        << it.key().toStdString() << " " << bild.width() << " px auf " << std::hex << grund;
        }
    }
}

}  // namespace

}  // namespace menu_bilder_test
