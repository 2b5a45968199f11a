// The drop-down list closed in its looks and open with its popup list.
#include "controls/gallery/Gallery.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <cstdio>

int Render_List_Pages(Gallery& g)
{
    if (!g.Register(QStringLiteral("UVO_2013_List"))) return -1;
    Ole_Form form(QStringLiteral("Galerie"), g.Env);
    form.Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    form.Set_BackColor(Ole_RGB(240, 240, 240));
    form.resize(360, 300);

    using Props = std::vector<std::pair<const char*, QVariant>>;
    struct Sample {
        const char* name;
        Props props;
    };
    const std::vector<Sample> samples = {
        {"leer", {}},
        {"gewaehlt", {{"Text", QStringLiteral("Steinzeug")}}},
        {"gesperrt", {{"Auto_LockedColor", true}, {"Locked", true}, {"Text", QStringLiteral("DN 300")}}},
        {"deaktiviert", {{"Text", QStringLiteral("PVC")}, {"Enabled", false}, {"Enabled_Down", false}}},
        {"eigener_rand", {{"BorderStyle", 1}, {"Text", QStringLiteral("eigener Rand")}}},
        {"offen", {{"Sorted", true}, {"List_Add_Width", 60}}},
    };
    std::vector<std::pair<QString, Ole_Control*>> shots;
    int row = 0;
    for (const Sample& s : samples) {
        const int col = row % 2, line = row / 2;
        Control_Site* site = g.Place(form, QStringLiteral("UVO_2013_List.UVO_2013_List_"), QString::fromLatin1(s.name),
                                     QRect(10 + col * 170, 10 + line * 34, 150, 21));
        if (!site) return -1;
        for (const auto& [k, v] : s.props) site->Object()->setProperty(k, v);
        shots.emplace_back(QString::fromLatin1(s.name), site->Object());
        ++row;
    }
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    for (const auto& [name, control] : shots) g.Save_Enlarged(control, QStringLiteral("list_") + name);
    g.Save(&form, QStringLiteral("list_alle"));

    // The open list: materials sorted, one chosen, the popup under the control.
    Ole_Control* open = shots.back().second;
    for (const char* m : {"Steinzeug", "Beton", "PVC-U", "Guss", "PE-HD", "Stahlbeton", "GFK", "PP", "Asbestzement",
                          "Stahl", "Klinker", "Mauerwerk", "Polymerbeton", "Faserzement"})
        QMetaObject::invokeMethod(open, "AddItem", Q_ARG(QString, QString::fromLatin1(m)), Q_ARG(int32_t, 0),
                                  Q_ARG(int32_t, 0));
    QMetaObject::invokeMethod(open, "Set_ListItem", Q_ARG(QString, QStringLiteral("Guss")));
    QMetaObject::invokeMethod(open, "DropDown");
    QApplication::processEvents();
    QWidget* popup = open->findChild<QWidget*>(QStringLiteral("Liste"));
    if (!popup || !popup->isVisible()) {
        std::fprintf(stderr, "Die Liste ging nicht auf.\n");
        return -1;
    }
    // Form and popup in one picture, as the user sees them.
    const QImage form_image = form.grab().toImage();
    const QPoint at = form.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0)));
    QImage both(std::max(form_image.width(), at.x() + popup->width()),
                std::max(form_image.height(), at.y() + popup->height()), QImage::Format_ARGB32);
    both.fill(Qt::white);
    QPainter p(&both);
    p.drawImage(0, 0, form_image);
    p.drawImage(at, popup->grab().toImage());
    p.end();
    both.save(QDir(g.Out).filePath(QStringLiteral("list_offen_mit_liste.png")));
    popup->hide();
    return static_cast<int>(shots.size()) + 2;
}
