// The two tab strips: the main window's three pages on the plain strip (one
// page with its own scroll bars), and the print dialog's many preview pages
// on the strip with scroll buttons, shifted, hovered and at its end.
#include "controls/gallery/Gallery.h"
#include "controls/tab2/Tab_Control.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <QMouseEvent>

namespace {
namespace hier {

// Drives two kinds of tab strip through a fixed series of states and saves a picture after each.
// Create loads a control and places it on a form, Page builds the frames shown as tab pages, and
// Hover fakes the mouse over one tab. Render_Tab_Pages runs two separate scenes with them, and
// each step builds on the state left by the one before, so reordering steps changes the pictures.
// Events are processed before each picture so that it shows the finished state.
Tab_Control* Create(Gallery& g, Ole_Form& form, const QString& progid, const QString& name, double left, double top,
                    double width, double height)
{
    auto control = g.Loader.Create_Object(progid, &g.Error);
    // The loader has been given g.Error for its message; the caller turns the null into -1.
    if (!control) return nullptr;
    // Placements count 15 units to a pixel: a left of 150 is 10 pixels, and 15 * 540 is 540 pixels
    // on a form 560 wide.
    Site_Host::Placement where;
    where.Name = name;
    where.Left = left;
    where.Top = top;
    where.Width = width;
    where.Height = height;
    // The form takes over the control. The cast is not checked at run time, so the progid must
    // name a class derived from Tab_Control.
    return static_cast<Tab_Control*>(form.Add_Control(std::move(control), where)->Object());
}

void Hover(Tab_Control* c, int32_t tab)
{
    // Tabs are counted from 1.
    const Tab_Record& t = c->State().Tab(tab);
    // The middle of the tab. Its edges do not include the strip's scrolling, so the shift is taken
    // off: edges 300 and 400 with a shift of 120 give x 230.
    const QPointF p((t.Tab_Left + t.Tab_Right) / 2.0 - c->Shift().Scroll_X, (t.Tab_Top + t.Tab_Bottom) / 2.0);
    QMouseEvent e(QEvent::MouseMove, p, c->Strip()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Delivered directly, so the strip has handled the move when this returns.
    QCoreApplication::sendEvent(c->Strip(), &e);
}

// A page of the main window: a few labelled fields on a picture box.
Ole_Frame* Page(Ole_Form& form, const QString& name, double width, double height, const QString& label)
{
    Ole_Frame* f = form.Add_Frame(name, 0, 0, width, height);
    f->Set_BackColor(Ole_RGB(255, 255, 255));
    // Two columns and three rows: field 3 lands at x 150 + 3600 = 3750 and y 150 + 450 = 600.
    for (int i = 0; i < 6; ++i) {
        Ole_Frame* field =
            form.Add_Frame(name + QString::number(i), 150 + (i % 2) * 3600, 150 + (i / 2) * 450, 3300, 330, f);
        field->Set_BackColor(i % 2 ? Ole_RGB(230, 238, 250) : Ole_RGB(245, 245, 245));
    }
    f->setToolTip(label);
    return f;
}

}  // namespace hier
}  // namespace

int Render_Tab_Pages(Gallery& g)
{
    if (!g.Register(QStringLiteral("UVO_2013_Tab")) || !g.Register(QStringLiteral("UVO_2013_Tab2"))) return -1;
    int pictures = 0;

    {  // The main window's pages on the plain strip.
        // The block ends the form's life before the second scene builds its own.
        Ole_Form form(QStringLiteral("Hauptfenster"), g.Env);
        form.Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
        form.Set_BackColor(Ole_RGB(240, 240, 240));
        form.resize(560, 300);
        Tab_Control* tabs = hier::Create(g, form, QStringLiteral("UVO_2013_Tab.UVO_2013_Tab_"),
                                         QStringLiteral("xp_TabStrip"), 150, 150, 15 * 540, 15 * 280);
        if (!tabs) return -1;
        form.show();
        QApplication::processEvents();
        g.Save(&form, QStringLiteral("tab_leer"));
        ++pictures;
        Ole_Frame* p1 =
            hier::Page(form, QStringLiteral("Grund"), 15 * 400, 15 * 200, QStringLiteral("Grundeinstellungen"));
        // At 900 by 600 pixels this page is larger than the strip's 540 by 280, so it has
        // something to scroll; the other two pages are smaller.
        Ole_Frame* p2 = hier::Page(form, QStringLiteral("Haltung"), 15 * 900, 15 * 600, QStringLiteral("Haltungen"));
        Ole_Frame* p3 = hier::Page(form, QStringLiteral("Liste"), 15 * 400, 15 * 200, QStringLiteral("Liste"));
        tabs->Add(QStringLiteral("Grundeinstellungen"), p1, QStringLiteral("P1"), QString(), true, true, true);
        tabs->Add(QStringLiteral("Haltungen"), p2, QStringLiteral("P2"), QString(), false, false, true);
        tabs->Add(QStringLiteral("Berechnungergebnisse als Liste"), p3, QStringLiteral("P3"), QString(), false, true,
                  true);
        QApplication::processEvents();
        g.Save(&form, QStringLiteral("tab_seiten"));
        hier::Hover(tabs, 2);
        QApplication::processEvents();
        g.Save_Enlarged(tabs->Strip(), QStringLiteral("tab_hover"));
        tabs->set_Tab_Index(2);
        QApplication::processEvents();
        g.Save(&form, QStringLiteral("tab_seite_rollbar"));
        // Page 2 must be the current one here, as the scrolling is meant for the large page.
        tabs->Scroll_Down();
        tabs->Scroll_Right();
        QApplication::processEvents();
        g.Save(&form, QStringLiteral("tab_seite_gerollt"));
        tabs->set_Tab_Enabled(false, 3);
        tabs->set_Tab_Index(1);
        QApplication::processEvents();
        g.Save(&form, QStringLiteral("tab_gesperrt"));
        // The five pictures since "tab_leer", which was counted on its own.
        pictures += 5;
        form.Remove_All();
    }
    {  // The print dialog's preview pages on the strip with scroll buttons.
        Ole_Form form(QStringLiteral("Druckdialog"), g.Env);
        form.Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
        form.Set_BackColor(Ole_RGB(240, 240, 240));
        form.resize(480, 200);
        Tab_Control* tabs = hier::Create(g, form, QStringLiteral("UVO_2013_Tab2.UVO_2013_Tab2_"),
                                         QStringLiteral("Tab_Seiten"), 150, 150, 15 * 460, 15 * 180);
        // Gives -1 even though the first scene has already saved its pictures.
        if (!tabs) return -1;
        form.show();
        QApplication::processEvents();
        g.Save(&form, QStringLiteral("tab2_leer"));
        tabs->Let_Tab_min_Width(60);
        // Together these tabs are wider than the 460-pixel control, so the strip has to scroll.
        for (int i = 1; i <= 24; ++i) tabs->Add(QStringLiteral("Seite ") + QString::number(i));
        QApplication::processEvents();
        g.Save(&form, QStringLiteral("tab2_viele"));
        // A wheel notch is 120 in Qt, so this is five notches, one call each.
        for (int i = 0; i < 5; ++i) tabs->Wheel_Turned(-120, 0);
        tabs->set_Tab_Index(8);
        // Comes after the wheel and the selection, because the point is worked out from the shift
        // in force at this moment.
        hier::Hover(tabs, 9);
        QApplication::processEvents();
        g.Save(&form, QStringLiteral("tab2_verschoben"));
        g.Save_Enlarged(tabs, QStringLiteral("tab2_gross"));
        // Forty more notches against 24 tabs, to bring the strip to its end before the last tab is
        // chosen.
        for (int i = 0; i < 40; ++i) tabs->Wheel_Turned(-120, 0);
        tabs->set_Tab_Index(24);
        QApplication::processEvents();
        g.Save(&form, QStringLiteral("tab2_ende"));
        pictures += 5;
        form.Remove_All();
    }
    return pictures;
}
