// The drop-down list closed in its looks and open with its popup list.
#include "controls/gallery/Gallery_Samples.h"
#include "hosting/Ole_Control.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <cstdio>

// Pictures the drop-down list in two passes over one form. First the controls are placed and saved
// from a table of property sets; then the last of them is filled, opened and drawn together with
// its popup into one extra image. The result is the number of files, or -1 when registration,
// placing or opening fails.
int Render_List_Pages(Gallery& g)
{
    if (!g.Register(QStringLiteral("UVO_2013_List"))) return -1;
    Ole_Form form(QStringLiteral("Galerie"), g.Env);
    Set_Up_Form(form, 360, 300);
    // The entry "offen" has to stay last, because the code below opens whichever control stands at
    // the end.
    const std::vector<Gallery_Sample> samples = {
        {"leer", Set_Properties({})},
        {"gewaehlt", Set_Properties({{"Text", QStringLiteral("Steinzeug")}})},
        {"gesperrt",
         Set_Properties({{"Auto_LockedColor", true}, {"Locked", true}, {"Text", QStringLiteral("DN 300")}})},
        {"deaktiviert", Set_Properties({{"Text", QStringLiteral("PVC")}, {"Enabled", false}, {"Enabled_Down", false}})},
        {"eigener_rand", Set_Properties({{"BorderStyle", 1}, {"Text", QStringLiteral("eigener Rand")}})},
        {"offen", Set_Properties({{"Sorted", true}, {"List_Add_Width", 60}})},
    };
    const std::vector<Ole_Control*> controls =
        Place_Samples(g, form, QStringLiteral("UVO_2013_List.UVO_2013_List_"), samples, QSize(150, 21), QSize(170, 34));
    if (controls.empty()) return -1;
    // Saved before any item is added, so "offen" appears here with its list still unopened.
    const int files = Save_Samples(g, form, QStringLiteral("list"), samples, controls);

    // The open list: materials sorted, one chosen, the popup under the control.
    Ole_Control* open = controls.back();
    // The names are added out of order, which lets the Sorted property show its effect. The calls
    // go by method name, so the argument types given here must match the control's own signature.
    for (const char* m : {"Steinzeug", "Beton", "PVC-U", "Guss", "PE-HD", "Stahlbeton", "GFK", "PP", "Asbestzement",
                          "Stahl", "Klinker", "Mauerwerk", "Polymerbeton", "Faserzement"})
        QMetaObject::invokeMethod(open, "AddItem", Q_ARG(QString, QString::fromLatin1(m)), Q_ARG(int32_t, 0),
                                  Q_ARG(int32_t, 0));
    QMetaObject::invokeMethod(open, "Set_ListItem", Q_ARG(QString, QStringLiteral("Guss")));
    QMetaObject::invokeMethod(open, "DropDown");
    // Lets pending show and paint events run before the popup is looked up and grabbed.
    QApplication::processEvents();
    QWidget* popup = open->findChild<QWidget*>(QStringLiteral("Liste"));
    if (!popup || !popup->isVisible()) {
        std::fprintf(stderr, "Die Liste ging nicht auf.\n");
        return -1;
    }
    // Form and popup in one picture, as the user sees them.
    const QImage form_image = form.grab().toImage();
    // The popup's corner goes through screen coordinates into the form's, so the two images can
    // share one origin.
    const QPoint at = form.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0)));
    // Wide and high enough for whichever reaches farther: a form 360 wide with a popup 210 wide at
    // x 200 gives 410.
    QImage both(std::max(form_image.width(), at.x() + popup->width()),
                std::max(form_image.height(), at.y() + popup->height()), QImage::Format_ARGB32);
    both.fill(Qt::white);
    QPainter p(&both);
    p.drawImage(0, 0, form_image);
    p.drawImage(at, popup->grab().toImage());
    // The painter lets go of the image before it is written to disk.
    p.end();
    both.save(QDir(g.Out).filePath(QStringLiteral("list_offen_mit_liste.png")));
    popup->hide();
    // One more for the combined picture.
    return files + 1;
}
