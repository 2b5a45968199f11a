/*
 * Renders the line-import window and the pipe-catalogue window into PNG files and returns how many
 * were saved. Each window is built over its own model in a block of its own, then passed to Bild,
 * which shows it, paints it into an image, runs the optional check and hides it again.
 */
#include "strangimport/widgets/Galerie.h"

#include "common/Umgebung.h"
#include "common/widgets/Fenster.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"
#include "strangimport/Import_Form_Modell.h"
#include "strangimport/Rohrtypen_Modell.h"
#include "strangimport/widgets/Import_Form.h"
#include "strangimport/widgets/Rohrtypen_Form.h"

#include <QApplication>
#include <QDir>
#include <QImage>

namespace {
namespace hier {

// The window as a screen of dpr device pixels per pixel shows it (1.5: 144
// dots per inch, where Qt scales every window as a whole).
int Bild(QWidget& w, const QString& ordner, const QString& name, double dpr,
         const std::function<void(QWidget&, const QString&)>& prüfen)
{
    w.show();
    QApplication::processEvents();
    // The image has the window's size in device pixels: 800 × 600 at 1.5 gives 1200 × 900. Setting
    // the ratio lets render go on in window coordinates.
    QImage bild((QSizeF(w.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::white);
    w.render(&bild);
    const bool ok = bild.save(QDir(ordner).filePath(name + QStringLiteral(".png")));
    // Runs while the window is still shown, and also when saving failed.
    if (prüfen) prüfen(w, name);
    w.hide();
    return ok ? 1 : 0;
}

}  // namespace hier
}  // namespace

int Strang_Import_Galerie(Fenster_Dienste& dienste, Grid_Registry& grids, Message_Service& messages, Shell_Start& shell,
                          Projekt_Dokument& dokument, const QString& ordner, const QString& suffix, double dpr,
                          const std::function<void(QWidget&, const QString&)>& prüfen)
{
    int n = 0;
    {
        Import_Form_Modell m(grids, dienste.Scale_X, dienste.Scale_Y);
        Import_Auflistung l;
        l.Ergebnis = Import_Auflistung::Art::Lesbar;
        // The -1 gives the picture a locked, grey row beside the checked ones.
        l.Stränge = {{QStringLiteral("Hauptsammler Lindenstraße"), 5},
                     {QStringLiteral("Nebensammler Am Bach"), 4},
                     {QStringLiteral("Strang_3"), -1}};
        Import_Form f(m, dienste, {});
        m.Füllen(l);
        n += hier::Bild(f, ordner, QStringLiteral("strang_import") + suffix, dpr, prüfen);
    }
    {
        // Declared before the model and the window, so it is destroyed last: the model's
        // destructor still uses it.
        Rohrtypen_Umfeld r{grids, messages, shell, dienste.Env.Path_Data, dienste.Env.User_Name,
                           {},    {},       {},    dienste.Scale_X,       dienste.Scale_Y,
                           {}};
        r.Daten = [&dokument]() -> const Projekt& { return dokument.Daten(); };
        r.Katalog_Lesen = [&dokument](std::unique_ptr<Katalog_Neu_Lesen> a) { return dokument.Ändern(std::move(a)); };
        Rohrtypen_Modell m(r);
        Rohrtypen_Form f(m, dienste, {});
        n += hier::Bild(f, ordner, QStringLiteral("rohrtypen") + suffix, dpr, prüfen);
    }
    return n;
}
