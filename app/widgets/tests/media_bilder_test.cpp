// The splash and the about window's picture as they ship (data/Media, drawn
// by doku/media_bilder): their texts read at 4.5 : 1 and their pictogram at
// 3 : 1 on the ground round them, as the pictures are and scaled as a
// screen of 125, 150 and 200 % shows them.
#include "testing/Kontrast.h"

#include <QImageReader>
#include <gtest/gtest.h>

namespace media_bilder_test {

namespace {

struct Kasten {
    const char* was;
    QRect wo;  // with a margin of ground round what it holds
    double mindestens;
};

QImage Lesen(const char* datei)
{
    QImageReader reader(QStringLiteral(KORVAT_SOURCE_DIR "/data/Media/") + QString::fromLatin1(datei));
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

void Prüfen(const char* datei, QSize größe, std::initializer_list<Kasten> kästen)
{
    const QImage bild = Lesen(datei);
    ASSERT_EQ(bild.size(), größe) << datei;
    for (const double faktor : {1.0, 1.25, 1.5, 2.0}) {
        const QImage gezeigt = faktor == 1 ? bild
                                           : bild.scaled((QSizeF(größe) * faktor).toSize(), Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation);
        for (const Kasten& k : kästen) {
            const QRect wo(qRound(k.wo.x() * faktor), qRound(k.wo.y() * faktor), qRound(k.wo.width() * faktor),
                           qRound(k.wo.height() * faktor));
            EXPECT_GE(Kasten_Kontrast(gezeigt, wo), k.mindestens) << datei << ": " << k.was << " bei " << faktor;
        }
    }
}

}  // namespace

TEST(Media_Bilder, TheSplashsTextsAndPictogramReadOnTheirGround)
{
    Prüfen("Start_2018.0.BMP", QSize(460, 250),
           {{"Titel", QRect(18, 42, 276, 48), 4.5},
            {"Untertitel", QRect(20, 102, 300, 48), 4.5},
            {"Fußzeile", QRect(18, 208, 404, 28), 4.5},
            {"Graben", QRect(314, 54, 132, 126), 3}});
}

TEST(Media_Bilder, TheAboutPicturesTextsAndPictogramReadOnTheirGround)
{
    Prüfen("DIN_EN_1610_2018.0.bmp", QSize(440, 64),
           {{"Titel", QRect(84, 5, 206, 31), 4.5},
            {"Untertitel", QRect(86, 37, 300, 22), 4.5},
            {"Graben", QRect(5, 3, 74, 58), 3}});
}

}  // namespace media_bilder_test
