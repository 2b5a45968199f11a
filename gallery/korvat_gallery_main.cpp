// The control gallery: renders the suite's controls in each of their looks,
// and the grid framework's windows built from them, to PNG files, headless
// (QT_QPA_PLATFORM=offscreen), so that a reviewer can look at them. Controls
// are created by ProgID from their registered libraries, as a host does.
//
//   korvat_gallery [output folder] [library folder]
#include "common/Aufruf.h"
#include "common/Zahlenformat.h"
#include "controls/gallery/Gallery.h"
#include "gallery/Grid_Pages.h"
#include "hosting/Control_Environment.h"
#include "hosting/Schriften.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    const Aufruf aufruf = Aufruf_Lesen(
        argc, argv,
        QStringLiteral("Aufruf: korvat_gallery [AUSGABEORDNER [BIBLIOTHEKSORDNER]]\n"
                       "Zeichnet jeden Zustand der Steuerelemente als PNG-Bild in den AUSGABEORDNER (ohne\n"
                       "Angabe: gallery), mit den Steuerelement-Bibliotheken aus dem BIBLIOTHEKSORDNER."),
        0, 2);
    if (aufruf.Ende) return *aufruf.Ende;
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    Schriften_Ersetzen();
    Gallery g(aufruf.Namen.value(0, QStringLiteral("gallery")),
              aufruf.Namen.value(1, QStringLiteral(KORVAT_LIBRARY_DIR)), std::make_shared<Manual_Timers>(),
              std::make_shared<Fixed_Cursor>());
    QDir().mkpath(g.Out);

    using Page = int (*)(Gallery&);
    const Page pages[] = {
        Render_Check_Pages, Render_Tab_Pages,  Render_Button_Pages, Render_Option_Pages,
        Render_Color_Pages, Render_Grid_Pages, Render_Line_Pages,   Render_Frame_Pages,
        Render_Bar_Pages,   Render_Text_Pages, Render_Spin_Pages,   Render_List_Pages,
    };
    int pictures = 0;
    for (Page page : pages) {
        const int n = page(g);
        if (n < 0) return 1;
        pictures += n;
    }
    std::printf("%d Bilder in %s\n", pictures, qPrintable(g.Out));
    return 0;
}
