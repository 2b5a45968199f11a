// The check box in each of its looks, and the pressed-in face that only the
// button library reaches.
#include "controls/gallery/Gallery.h"
#include "controls/switch/Switch_Control.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <QMouseEvent>
#include <cstdio>
#include <functional>

namespace {

// A face in the Schalter style, which only the button library reaches; shown
// here so the pressed-in look can be reviewed beside the check box.
class Schalter_Face : public Switch_Control {
public:
    explicit Schalter_Face(Switch_Module& module) : Switch_Control(module)
    {
        m_Style = Style_Enum::Style_Text;
        m_Alignment = Alignment_Enum::Zentriert_Links;
        m_BackColor = Ole_RGB(255, 255, 255);
        m_BorderColor = 13339754;
        m_BorderDraw = true;
        m_ShowFocus = true;
        m_Caption = QStringLiteral("Schalter");
        Face_Mutable().Face_Style = ButtonStyle_Enum::Schalter;
    }
    QString Class_Name() const override { return QStringLiteral("Schalter_Face"); }
    void UserControl_InitProperties() override
    {
        bool focus = true;
        Init_Font(m_Font);
        Init_Font(m_Font_Focus, focus);
    }

protected:
    bool Frame_On() const override { return true; }
    bool Picture_On() const override { return false; }
    int16_t Key_On_State() const override { return 1; }
    void On_Click() override {}
};

void Send_Mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

}  // namespace

int Render_Check_Pages(Gallery& g)
{
    if (!g.Register(QStringLiteral("UVO_2013_Check"))) return -1;
    Ole_Form form(QStringLiteral("Galerie"), g.Env);
    form.Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    form.Set_BackColor(Ole_RGB(240, 240, 240));
    form.resize(700, 560);

    struct Sample {
        const char* name;
        std::function<void(QObject*)> setup;
        enum { Plain, Hover, Pressed, Focus } look = Plain;
    };
    auto set = [](std::vector<std::pair<const char*, QVariant>> props) {
        return [props](QObject* o) {
            for (const auto& [k, v] : props) o->setProperty(k, v);
        };
    };
    const std::vector<Sample> samples = {
        {"aus", set({{"Caption", QStringLiteral("Aus")}})},
        {"ein", set({{"Caption", QStringLiteral("Ein")}, {"Value", 1}})},
        {"hover", set({{"Caption", QStringLiteral("Hover")}}), Sample::Hover},
        {"hover_ein", set({{"Caption", QStringLiteral("Hover ein")}, {"Value", 1}}), Sample::Hover},
        {"gedrueckt", set({{"Caption", QStringLiteral("Gedrückt")}}), Sample::Pressed},
        {"fokus", set({{"Caption", QStringLiteral("Fokus")}}), Sample::Focus},
        {"gesperrt", set({{"Caption", QStringLiteral("Gesperrt")}, {"Enabled", false}})},
        {"gesperrt_ein",
         set({{"Caption", QStringLiteral("Gesperrt ein")}, {"Value", 1}, {"Enabled", false}, {"BorderDraw", true}})},
        {"rahmen", set({{"Caption", QStringLiteral("Rahmen")}, {"BorderDraw", true}})},
        {"verlauf", set({{"Caption", QStringLiteral("Farbverlauf")},
                         {"Farbverlauf", true},
                         {"BorderDraw", true},
                         {"BackColor_Auto_Ambiente", false}})},
        {"weisse_box", set({{"Caption", QStringLiteral("Weiße Box")}, {"BackColor_Icon", true}})},
        {"rechts", set({{"Caption", QStringLiteral("Rechts")}, {"Alignment", 1}, {"BorderDraw", true}})},
        {"zentriert_links",
         set({{"Caption", QStringLiteral("Zentriert links")}, {"Alignment", 2}, {"BorderDraw", true}})},
        {"zentriert_rechts",
         set({{"Caption", QStringLiteral("Zentriert rechts")}, {"Alignment", 3}, {"BorderDraw", true}})},
        {"nur_grafik", set({{"Style", 0}, {"Alignment", 2}, {"BorderDraw", true}, {"Value", 1}})},
        {"nur_text_rechts",
         set({{"Caption", QStringLiteral("Nur Text rechts")}, {"Style", 1}, {"Alignment", 1}, {"BorderDraw", true}})},
        {"schaltertext",
         set({{"Caption", QStringLiteral("Aus-Text")}, {"SwitchCaption", QStringLiteral("Ein-Text")}, {"Value", 1}})},
    };

    std::vector<std::pair<QString, Ole_Control*>> shots;
    int row = 0;
    for (const Sample& s : samples) {
        std::unique_ptr<Ole_Control> control =
            g.Loader.Create_Object(QStringLiteral("UVO_2013_Check.UVO_2013_Check_"), &g.Error);
        if (!control) {
            std::fprintf(stderr, "%s\n", qPrintable(g.Error));
            return -1;
        }
        const int col = row % 2, line = row / 2;
        Site_Host::Placement where;
        where.Name = QString::fromLatin1(s.name);
        where.Left = (10 + col * 340) * 15.0;
        where.Top = (10 + line * 34) * 15.0;
        where.Width = 150 * 15.0;
        where.Height = 26 * 15.0;
        Control_Site* site = form.Add_Control(std::move(control), where);
        s.setup(site->Object());
        shots.emplace_back(QString::fromLatin1(s.name), site->Object());
        ++row;
    }
    Switch_Module schalter_module;
    {
        Site_Host::Placement where;
        where.Name = QStringLiteral("schalter");
        where.Left = 10 * 15.0;
        where.Top = (10 + (row + 1) / 2 * 34) * 15.0;
        where.Width = 150 * 15.0;
        where.Height = 26 * 15.0;
        Control_Site* site = form.Add_Control(std::make_unique<Schalter_Face>(schalter_module), where);
        shots.emplace_back(QStringLiteral("schalter_eingedrueckt"), site->Object());
    }

    form.show();
    form.activateWindow();
    QApplication::processEvents();

    for (size_t i = 0; i < samples.size(); ++i) {
        Ole_Control* c = shots[i].second;
        if (samples[i].look == Sample::Hover || samples[i].look == Sample::Pressed) {
            g.Cursor.Pos = c->mapToGlobal(QPoint(c->width() / 2, c->height() / 2));
            Send_Mouse(c, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
            if (samples[i].look == Sample::Pressed)
                Send_Mouse(c, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        } else if (samples[i].look == Sample::Focus) {
            c->setFocus(Qt::TabFocusReason);
        }
    }
    QApplication::processEvents();

    for (const auto& [name, control] : shots) g.Save_Enlarged(control, QStringLiteral("check_") + name);
    g.Save(&form, QStringLiteral("check_alle"));
    return static_cast<int>(shots.size()) + 1;
}
