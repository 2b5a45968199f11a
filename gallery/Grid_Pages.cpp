// The grid component with a 10,000-row table set up through the framework, as
// the quantity list sets up its grid, with filter and footer rows, the column
// dialog and the go-to dialog.
#include "gallery/Grid_Pages.h"

#include "common/Ini.h"
#include "common/Message.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/gallery/Gallery.h"
#include "grid/Grid_Host_Script.h"
#include "grid/Grid_Registry.h"
#include "grid/Spalten_Auswahl.h"
#include "grid/widgets/Grid_Fenster.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "grid/Grid_Menu.h"
#include "grid/widgets/Grid_Menu_Bilder.h"
#include <QMenu>
#include "gridcontrol/Grid_Model.h"
#include "gridcontrol/widgets/Grid_Control.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableView>

namespace {
namespace hier {

// One row of the demo table. The strings are UTF-8 and are turned into QString when used. The
// width is in screen pixels and is multiplied by 15 for the grid.
struct Demo_Spalte {
    const char* key;
    const char* caption;
    int width_px;
    int decimals;
};

// The order is fixed, because the code below addresses columns by their number from 1: 3 is the
// checkbox, 4 and 5 take length and DN, and 6 to 10 take the quantities with footers. A column
// inserted here shifts all of those numbers.
const Demo_Spalte Spalten[] = {
    {"Strang", "Strang", 70, 0},
    {"Haltung", "Haltung", 80, 0},
    {"aktiv", "aktiv", 46, 0},
    {"Länge", "Länge\r\n[m]", 70, 2},
    {"DN", "DN\r\n[mm]", 55, 0},
    {"Aushub", "Aushub\r\n[m³]", 80, 3},
    {"Verbau", "Verbau\r\n[m²]", 88, 3},
    {"Rohrverdrängung", "Rohr-\r\nverdrängung [m³]", 130, 3},
    {"Verfüllung", "Verfüllung\r\n[m³]", 85, 3},
    {"Entsorgung", "Entsorgung\r\n[m³]", 85, 3},
};

// Sets up the grid in the order the calls depend on: register, adjust the settings, initialise,
// add columns, record them, then fill the rows. Drawing stays suspended until the rows are in.
void Fill_Demo(Grid_Registry& registry, Grid_Model& grid, Grid_Deckel* cover)
{
    grid.Suspend_Drawing(true);
    registry.Grid_Register(grid);
    // The pointer is dereferenced unchecked, so the grid has to be registered first.
    Grid_Settings& s = *registry.Settings(grid);
    s.Edit_Mode = 2;
    s.Freigabe_Level = -1;
    s.Filter_And = true;
    s.Grid_Option_2 = true;
    s.Grid_Option_3 = true;
    s.Footer_Enabled = true;
    s.Footer_Needed = true;
    s.Grid_Size_1 = s.Grid_Size_2 = 23;
    s.Grid_Size_3 = 50;
    registry.Grid_Init(grid, QString(), QString(), cover);
    grid.Mode = 1;
    for (const Demo_Spalte& c : Spalten) {
        // 15 twips per pixel: 70 px becomes 1050. Add_Column returns the number under which the
        // column is addressed from here on.
        const int32_t i = grid.Add_Column(QString::fromUtf8(c.key), QString::fromUtf8(c.caption), c.width_px * 15);
        grid.Column(i).Decimals = c.decimals;
        grid.Column(i).Locked = true;
        grid.Column(i).Header_Alignment = 2;
        // DN shows no decimals but holds numbers, so it is picked by its key. Strang, Haltung and
        // aktiv keep the default alignment and data type.
        if (c.decimals > 0 || QByteArray(c.key) == "DN") {
            grid.Column(i).Alignment = 1;
            grid.Column(i).Data_Type = Grid_Data_Type::Numeric;
        }
    }
    grid.Column(3).Type = Grid_Type::Checkbox;
    // This is a copy, so the changed header height only reaches the grid through Set_Look. Most
    // captions here have two lines.
    Grid_Look look = grid.Look();
    look.Header_Height = 36;
    grid.Set_Look(look);
    grid.Set_Frozen_Columns(2);
    registry.Grid_Record_Columns(grid);
    // The registry keeps its own column settings beside the grid's, so the decimals are carried
    // over. Only columns 6 to 10, the quantities in m³ and m², get footer results, with the same
    // three decimals as their cells.
    for (int32_t i = 1; i <= grid.Column_Count(); ++i) {
        Grid_Column& r = s.Column(i);
        r.Decimals = grid.Column(i).Decimals;
        if (i >= 6) {
            r.Footer = r.Footer_Count = r.Footer_Sum = r.Footer_Result = true;
            r.Footer_Sum_Decimals = r.Footer_Result_Decimals = 3;
        }
    }
    grid.Reserve_Rows(10000);
    for (int n = 0; n < 10000; ++n) {
        // A hundred sections make one Strang: n = 104 gives Strang 2, Haltung 5 and the row key
        // "2|5", and n = 9999 gives 100 and 100.
        const int strang = n / 100 + 1, haltung = n % 100 + 1;
        const int32_t r = grid.Add_Row(QStringLiteral("%1|%2").arg(strang).arg(haltung));
        grid.Set_Cell_Text(r, 1, QStringLiteral("Strang %1").arg(strang));
        // Padded to at least two digits: "H2.05", while section 100 keeps its three.
        grid.Set_Cell_Text(r, 2, QStringLiteral("H%1.%2").arg(strang).arg(haltung, 2, 10, QChar(u'0')));
        // Unchecks one row in seven: n = 3, 10, 17 and so on.
        grid.Set_Cell_Checked(r, 3, n % 7 != 3);
        // Runs from 20.0 to 69.9 without randomness, so the pictures stay the same from run to
        // run. n = 1 gives 23.7; since 37 and 500 share no factor, a length comes back only after
        // 500 rows.
        const double länge = 20.0 + (n * 37 % 500) / 10.0;
        const int dn = 200 + (n % 5) * 100;
        grid.Set_Cell_Value(r, 4, länge);
        grid.Set_Cell_Value(r, 5, dn);
        // The trench is 1.2 m plus the pipe's diameter wide and 2.1 m deep; dn is in mm, hence the
        // division by 1000. For n = 0 with 20 m and DN 200 that is 20 × 1.4 × 2.1 = 58.8 m³.
        grid.Set_Cell_Value(r, 6, länge * (1.2 + dn / 1000.0) * 2.1);
        grid.Set_Cell_Value(r, 7, länge * 2 * 2.1);
        // The pipe's volume: π/4 × dn², with 1e6 to turn mm² into m². 20 m of DN 200 give about
        // 0.628 m³.
        grid.Set_Cell_Value(r, 8, länge * 3.14159265358979 * dn * dn / 4e6);
        // The depths 1.6 here and 0.5 in the next column add up to the 2.1 of the excavation: 44.8
        // + 14.0 = 58.8 m³ for the first row.
        grid.Set_Cell_Value(r, 9, länge * (1.2 + dn / 1000.0) * 1.6);
        grid.Set_Cell_Value(r, 10, länge * (1.2 + dn / 1000.0) * 0.5);
        // The last section of each Strang is coloured across the whole row.
        if (haltung == 100) {
            for (int c = 1; c <= grid.Column_Count(); ++c) grid.Set_Cell_Back_Color(r, c, Farbe::RGB(255, 253, 201));
        }
    }
    s.CurrentRow_Key = QStringLiteral("Strang 1");
    grid.Suspend_Drawing(false);
    registry.Grid_Seek_Row(grid);
    // Comes after the seek, so that row 3 ends up as the current one.
    grid.Set_Current_Row(3);
}

// The quantity list as the grid shows it, scrolled sideways, and with its
// filter row and footer.
int Mengenliste_Seiten(Gallery& g, Grid_Registry& registry)
{
    // All three pictures come from the same grid, so each starts from the state the one before
    // left behind.
    int pictures = 0;
    QWidget form;
    form.resize(760, 420);
    Grid_Model grid;
    Grid_Control control(grid, &form);
    // The control has a parent but lives on the stack. Declared after the form, it is destroyed
    // before it, so the form never tries to delete it.
    control.setGeometry(8, 8, 744, 404);
    Grid_Deckel_Widget cover(control);
    Fill_Demo(registry, grid, &cover);
    form.show();
    // Lets the pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    g.Save(&form, QStringLiteral("grid_mengenliste"));
    ++pictures;

    // Scrolled sideways: the two leading columns stay.
    grid.Set_Horizontal_Scroll(200);
    QApplication::processEvents();
    g.Save(&form, QStringLiteral("grid_mengenliste_gescrollt"));
    ++pictures;

    // Filter row and footer switched on for a grid that allows them.
    Grid_Settings& s = *registry.Settings(grid);
    s.Filter_Allowed = true;
    s.Grid_Source = QStringLiteral("Mengen");
    grid.Mode = 0;
    s.Column(1).Filter_Allowed = s.Column(4).Filter_Allowed = true;
    s.Column(1).Filter_Active = s.Column(4).Filter_Active = true;
    // The filter texts stand in the settings before the registry calls below work with them.
    // Fill_Demo has set Filter_And for the two columns.
    s.Column(1).Filter_Text = QStringLiteral("Strang 1*");
    s.Column(4).Filter_Text = QStringLiteral("> 30");
    s.Column(1).Filter_Allowed = true;
    grid.Column(1).Filter_Locked = false;
    registry.Grid_Filter_Row(grid, true);
    registry.Grid_Update_Footer(grid, true);
    registry.Grid_Filter(grid, true);
    // Takes back the 200 of the previous picture, so this one starts at the left again.
    grid.Set_Horizontal_Scroll(0);
    grid.Repaint();
    QApplication::processEvents();
    g.Save(&form, QStringLiteral("grid_filter_fusszeile"));
    ++pictures;
    return pictures;
}

// The column dialog over the quantity list's captions.
int Spalten_Dialog_Seite(Gallery& g)
{
    Grid_Model list;
    list.Add_Column(QStringLiteral("List"), QStringLiteral("List"), 1000 * 15);
    Spalten_Auswahl auswahl;
    int n = 0;
    for (const Demo_Spalte& c : Spalten) {
        QString t = QString::fromUtf8(c.caption);
        // Each entry takes one line: "Länge\r\n[m]" becomes "Länge [m]".
        t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        ++n;
        // The last argument is false for every third column: aktiv, Aushub and Verfüllung.
        auswahl.Add(t, n, n % 3 != 0);
    }
    // Has to come before the copy below, which takes the entries over in their present order. The
    // text serves as both row key and cell text.
    auswahl.Sort();
    for (const auto& z : auswahl.Zeilen) list.Set_Cell_Text(list.Add_Row(z.Text), 1, z.Text);
    Grid_Look look = list.Look();
    look.Column_Headers_Visible = false;
    // The rows as the program sizes them on a 96-dpi screen: 23 px at the
    // design's 12 twips per pixel, round(23 × 15 / 12) at 15.
    look.Row_Height = 29;
    look.Border_Color = Farbe::RGB(106, 140, 203);
    list.Set_Look(look);
    list.Set_Current_Row(2);
    // Declared last and so destroyed first, while the selection and the list it was given still
    // exist.
    Spalten_Dialog dialog(auswahl, list, nullptr);
    dialog.show();
    QApplication::processEvents();
    g.Save(&dialog, QStringLiteral("grid_spalten_dialog"));
    return 1;
}

// The go-to and search dialogs.
int Dialog_Seiten(Gallery& g)
{
    int pictures = 0;
    {
        Dialog_Antwort antwort;
        Goto_Form form(antwort, nullptr, QPoint(300, 300));
        form.Col_Label->setText(QStringLiteral("'Länge [m]'"));
        form.Goto_Text->Let_Text(QStringLiteral("> 100"));
        form.show();
        QApplication::processEvents();
        g.Save_Enlarged(&form, QStringLiteral("grid_gehe_zu"));
        ++pictures;
    }
    {
        // Over a blank page standing in for the protocol window, with the
        // shadow it casts there.
        QWidget protokoll;
        protokoll.setObjectName(QStringLiteral("Berechnung_Form"));
        QPalette weiß = protokoll.palette();
        weiß.setColor(QPalette::Window, Qt::white);
        protokoll.setPalette(weiß);
        protokoll.setAutoFillBackground(true);
        protokoll.resize(370, 130);
        // Shown before the search form is built on it, so that its place on the screen is settled
        // for the mapping below.
        protokoll.show();
        Dialog_Antwort antwort;
        QString begriff = QStringLiteral("Verbau");
        Suchen_Form form(antwort, begriff, &protokoll);
        form.show();
        QApplication::processEvents();
        QImage bild = protokoll.grab().toImage();
        // Maps the form's corner to the screen and back into the page, so it lands where it stands
        // over it. The temporary painter ends with this statement, before the image is read again.
        QPainter(&bild).drawPixmap(protokoll.mapFromGlobal(form.mapToGlobal(QPoint(0, 0))), form.grab());
        // The label turns the finished image back into a widget, which the save call is given.
        QLabel zusammen;
        zusammen.setPixmap(QPixmap::fromImage(bild));
        zusammen.resize(bild.size());
        g.Save_Enlarged(&zusammen, QStringLiteral("grid_suchen"));
        ++pictures;
    }
    return pictures;
}

// The context menu as the quantity list shows it on a section's row, every
// entry with its picture.
int Kontextmenü_Seite(Gallery& g)
{
    Grid_Menu menu;
    // Hidden before the menu is built from these entries. The entry must exist, as the result is
    // not checked.
    menu.Find(QStringLiteral("sev_Menü_Standard_save"))->Visible = false;
    const QHash<QString, QImage> bilder = Grid_Menu_Bilder(2);
    QString chosen;
    std::unique_ptr<QMenu> m(Grid_Menu_Build(menu, bilder, chosen, nullptr));
    // popup returns at once, where exec would wait for a choice that nobody makes here.
    m->popup(QPoint(100, 100));
    QApplication::processEvents();
    g.Save(m.get(), QStringLiteral("grid_kontextmenue"));
    m->hide();
    return 1;
}

}  // namespace hier
}  // namespace

// The messages, cache and host are declared before the registry and so outlive it. The result is 3
// + 1 + 2 + 1 = 7 pictures.
int Render_Grid_Pages(Gallery& g)
{
    Scripted_Messages messages;
    Ini_Cache cache;
    Scripted_Grid_Host host;
    Grid_Registry registry(messages, cache, host);
    int pictures = hier::Mengenliste_Seiten(g, registry);
    pictures += hier::Spalten_Dialog_Seite(g);
    pictures += hier::Dialog_Seiten(g);
    pictures += hier::Kontextmenü_Seite(g);
    return pictures;
}
