// The window services over the suite's own controls on a form: scaling from
// the layout, the user font, focus navigation by the controls' type names.
#include "common/widgets/tests/fenster_fixture.h"

#include "common/widgets/Fokus.h"
#include "controls/switch/check/UVO_2013_Check.h"
#include "hosting/Control_Site.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace fenster_steuerelemente_test {

namespace {

// Stands in for a text control of the suite: navigation knows controls by
// their type name only.
class Text_Stellvertreter : public Ole_Control {
public:
    QString Class_Name() const override { return QStringLiteral("UVO_2013_Text_"); }
};

class Fenster_Steuerelemente : public Fenster_Test {
protected:
    Switch_Module module;

    UVO_2013_Check_* Place_Check(Ole_Form& form, const QString& name, double left, double top, int16_t tab = -1)
    {
        Site_Host::Placement where;
        where.Name = name;
        where.Left = left;
        where.Top = top;
        where.Width = 1200;
        where.Height = 300;
        where.TabIndex = tab;
        return static_cast<UVO_2013_Check_*>(
            form.Add_Control(std::make_unique<UVO_2013_Check_>(module), where)->Object());
    }
};

TEST_F(Fenster_Steuerelemente, ScaleControlsFromTheLayoutAt120Dpi)
{
    auto form = Form("DIN_EN_1610");
    UVO_2013_Check_* check = Place_Check(*form, "Check1", 1200, 600);
    check->Set_Font(New_Font("MS Sans Serif", 8.25));
    auto* text = new QLineEdit(form.get());
    text->setGeometry(8, 20, 100, 20);
    QFont f = text->font();
    f.setPointSizeF(8);
    text->setFont(f);

    Scale_Controls(*d, form.get());
    EXPECT_EQ(d->Scale_X, 1.25);
    EXPECT_EQ(form->geometry(), QRect(125, 100, 500, 375));
    EXPECT_EQ(form->Font()->Size, 9);
    Control_Site* site = check->Extender();
    EXPECT_EQ(site->Left(), 1500);
    EXPECT_EQ(site->Top(), 750);
    EXPECT_EQ(site->Width(), 1500);
    EXPECT_EQ(site->Height(), 375);
    EXPECT_EQ(check->Font()->Size, 10);  // 8.25 * 1.25 - 1 = 9.3125, up to 10
    EXPECT_EQ(text->geometry(), QRect(10, 25, 125, 25));
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 10.8);

    // At 12 twips per pixel nothing changes.
    Fenster_Dienste at120(cache, env, messages, Screen_Scale{12, 12});
    Scale_Controls(at120, form.get());
    EXPECT_EQ(form->geometry(), QRect(125, 100, 500, 375));
}

TEST_F(Fenster_Steuerelemente, UserFontReplacesNamesOnly)
{
    auto form = Form("DIN_EN_1610");
    UVO_2013_Check_* a = Place_Check(*form, "A", 0, 0);
    UVO_2013_Check_* b = Place_Check(*form, "B", 0, 400);
    const Font_Ref segoe = New_Font("Segoe UI", 11);
    b->Set_Font(segoe);
    const double size_a = a->Font()->Size;

    Apply_User_Font(*d, form.get(), "Segoe UI");
    EXPECT_EQ(env.User_Font_Name, "Segoe UI");
    EXPECT_EQ(a->Font()->Name, "Segoe UI");
    EXPECT_EQ(a->Font()->Size, size_a);
    EXPECT_EQ(a->Font_Focus()->Name, "Segoe UI");
    EXPECT_EQ(b->Font(), segoe);  // already that font: untouched
    EXPECT_EQ(form->Font()->Name, "Segoe UI");
    EXPECT_EQ(form->Font()->Size, 8);
}

TEST_F(Fenster_Steuerelemente, NextFocusOverTextListAndPlainTextControls)
{
    auto form = Form("DIN_EN_1610");
    // Tab positions: the check box 0, the text control 1, then the plain boxes.
    Place_Check(*form, "Check1", 0, 0, 0);
    Site_Host::Placement where;
    where.Name = "Tiefe";
    where.Top = 600;
    where.Width = 1200;
    where.Height = 300;
    where.TabIndex = 1;
    Ole_Control* tiefe = form->Add_Control(std::make_unique<Text_Stellvertreter>(), where)->Object();
    tiefe->setFocusPolicy(Qt::StrongFocus);
    ASSERT_EQ(form->Find("Tiefe")->TabIndex(), 1);
    auto* name = new QLineEdit(form.get());
    name->setObjectName("Name");
    name->setProperty("TabIndex", 2);
    auto* disabled = new QLineEdit(form.get());
    disabled->setProperty("TabIndex", 3);
    disabled->setEnabled(false);
    auto* hidden = new QLineEdit(form.get());
    hidden->setProperty("TabIndex", 4);
    auto* no_stop = new QLineEdit(form.get());
    no_stop->setProperty("TabIndex", 5);
    no_stop->setFocusPolicy(Qt::ClickFocus);
    form->show();
    hidden->hide();

    // From the last field round to the first: disabled, hidden, no tab stop
    // and the check box skipped.
    name->setFocus();
    ASSERT_EQ(Active_Control(form.get()), name);
    EXPECT_TRUE(Next_Focus(form.get()));
    EXPECT_EQ(Active_Control(form.get()), tiefe);
    EXPECT_TRUE(Next_Focus(form.get()));
    EXPECT_EQ(Active_Control(form.get()), name);

    // The only qualifying field keeps the focus.
    form->Find("Tiefe")->Set_Visible(false);
    EXPECT_TRUE(Next_Focus(form.get()));
    EXPECT_EQ(Active_Control(form.get()), name);

    // Set_Focus_Safe on a hidden field moves on instead.
    EXPECT_FALSE(Set_Focus_Safe(tiefe));
    EXPECT_EQ(Active_Control(form.get()), name);

    // A field of its own in a hidden frame counts as hidden: Enter passes it
    // by, and the focus handed to it moves on, until the frame shows. The
    // frame's field comes right after "Tiefe", the plain box last.
    form->Find("Tiefe")->Set_Visible(true);
    Ole_Frame* rahmen = form->Add_Frame("Rahmen", 0, 1200, 2400, 600);
    where.Name = "Titel";
    where.Top = 0;
    where.TabIndex = 2;
    Ole_Control* titel = form->Add_Control(std::make_unique<Text_Stellvertreter>(), where, rahmen)->Object();
    titel->setFocusPolicy(Qt::StrongFocus);
    name->setProperty("TabIndex", 6);
    rahmen->hide();
    tiefe->setFocus();
    EXPECT_TRUE(Next_Focus(form.get()));
    EXPECT_EQ(Active_Control(form.get()), name);
    EXPECT_FALSE(Set_Focus_Safe(titel));
    EXPECT_EQ(Active_Control(form.get()), tiefe);
    rahmen->show();
    EXPECT_TRUE(Next_Focus(form.get()));
    EXPECT_EQ(Active_Control(form.get()), titel);
}

}  // namespace

}  // namespace fenster_steuerelemente_test
