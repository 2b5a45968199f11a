// Fades, scaling arithmetic, focus rules, shadow rings and the small window
// services.
#include "common/Fensterbild.h"

#include "common/Message.h"
#include "platform/Shell_Start.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fensterbild_test {

// Both fades begin at 1 and end at full opacity, 255. The flag chooses the coarser series: 12
// values about 25 apart instead of 18 about 15 apart.
TEST(Fensterbild, FadeInAlphas)
{
    EXPECT_EQ(Fade_In_Alphas(true), (std::vector<int>{1, 26, 51, 77, 102, 128, 153, 179, 204, 230, 255, 255}));
    EXPECT_EQ(Fade_In_Alphas(false),
              (std::vector<int>{1, 16, 31, 46, 62, 77, 92, 108, 124, 139, 154, 169, 184, 200, 216, 232, 247, 255}));
}

// Not the fade-in reversed: it begins just below full opacity and stops at 4 or 8, so the last
// value is not 0.
TEST(Fensterbild, FadeOutAlphas)
{
    EXPECT_EQ(Fade_Out_Alphas(true), (std::vector<int>{254, 234, 213, 192, 171, 150, 129, 108, 87, 66, 46, 25, 4}));
    EXPECT_EQ(Fade_Out_Alphas(false),
              (std::vector<int>{254, 239, 224, 209, 193, 178, 163, 147, 131, 116, 101, 86, 71, 55, 39, 23, 8}));
}

TEST(Fensterbild, FontAndWindowScaling)
{
    // The factor is the size divided by 12: 15 / 12 = 1.25.
    const double s = Scale_Factor(15);
    EXPECT_EQ(s, 1.25);
    EXPECT_EQ(Scale_Factor(12), 1.0);
    // The font result is not simply the product: 8 * 1.25 would be 10, but 9 is expected, while
    // 8.25 (10.3125) gives 10 and 10 (12.5) gives 12. Do not replace the function with a plain
    // multiplication.
    EXPECT_EQ(Scale_Font_Size(8, s), 9);
    EXPECT_EQ(Scale_Font_Size(8.25, s), 10);
    EXPECT_EQ(Scale_Font_Size(10, s), 12);
    // A plain text box: R(8) * 1.2.
    EXPECT_DOUBLE_EQ(Scale_Font_Size(8, s) * 1.2, 10.8);
    // (6000 - 120) * 1.25 + 120.
    EXPECT_EQ(Scale_Form_Extent(6000, 5880, s), 7470);
}

TEST(Fensterbild, FocusTargetsAndEditing)
{
    // "textbox" is in the list because letter case must not matter in the type name.
    for (const char* t : {"UVO_2013_Text_", "UVO_2013_TextSpin_", "UVO_2013_List_", "TextBox", "textbox"})
        EXPECT_TRUE(Is_Focus_Target_Type(t)) << t;
    for (const char* t : {"UVO_2013_Check_", "UVO_2013_Button_", "UVO_2013_Option_", "Label", ""})
        EXPECT_FALSE(Is_Focus_Target_Type(t)) << t;
    // The answer depends on type and name together: a text box named "Haltung_Bemerkung" is
    // excepted, while a check box does not count even under an ordinary name.
    EXPECT_TRUE(Is_Being_Edited("TextBox", "Name"));
    EXPECT_FALSE(Is_Being_Edited("TextBox", "Haltung_Bemerkung"));
    EXPECT_TRUE(Is_Being_Edited("UVO_2013_Text_", "Bemerkung"));
    EXPECT_FALSE(Is_Being_Edited("UVO_2013_Check_", "Name"));
}

namespace {
// The defaults describe a control that can take the focus, so each entry below spells out only
// what disqualifies it.
Fokus_Eintrag E(const char* type, int tab, bool enabled = true, bool visible = true, bool stop = true)
{
    Fokus_Eintrag e;
    e.Type_Name = type;
    e.TabIndex = tab;
    e.Enabled = enabled;
    e.Visible = visible;
    e.TabStop = stop;
    return e;
}
}  // namespace

TEST(Fensterbild, NextFocusWalksTheTabOrder)
{
    // Collection order differs from tab order on purpose.
    const std::vector<Fokus_Eintrag> form = {
        E("UVO_2013_Text_", 2),                     // 0
        E("UVO_2013_Check_", 1),                    // 1: never a target
        E("TextBox", 0),                            // 2
        E("UVO_2013_List_", 3, false),              // 3: disabled
        E("UVO_2013_Text_", 4, true, false),        // 4: hidden
        E("UVO_2013_Text_", 5, true, true, false),  // 5: no tab stop
        E("UVO_2013_TextSpin_", 6),                 // 6
    };
    // Arguments and results are positions in the vector, not tab indexes. From position 2 (tab 0)
    // the next tab index, 1, belongs to the check box and is passed over, so the text field with
    // tab 2 at position 0 is chosen.
    EXPECT_EQ(Next_Focus_Target(form, 0), 0);   // TextBox -> text at 2
    EXPECT_EQ(Next_Focus_Target(form, 2), 6);   // skips disabled, hidden, no tab stop
    EXPECT_EQ(Next_Focus_Target(form, 6), 2);   // last field wraps to the first
    EXPECT_EQ(Next_Focus_Target(form, 1), 0);   // from the check box
    EXPECT_EQ(Next_Focus_Target(form, -1), 2);  // no active control
    // The only qualifying field keeps the focus.
    EXPECT_EQ(Next_Focus_Target({E("UVO_2013_Check_", 0), E("UVO_2013_Text_", 1)}, 1), 1);
    // Without any field that qualifies the result is -1, and the starting control is not returned.
    EXPECT_EQ(Next_Focus_Target({E("UVO_2013_Check_", 0)}, 0), -1);
    Fokus_Eintrag no_props = E("TextBox", 0);
    // The type would qualify, but a control without tab properties reports index -1 and is left
    // out of the search.
    no_props.Has_Tab_Properties = false;
    EXPECT_EQ(Get_Tab_Index(no_props), -1);
    EXPECT_EQ(Next_Focus_Target({no_props}, -1), -1);
}

TEST(Fensterbild, ShadowRings)
{
    // Rings 0 to 6 white, 7 to 13 darkening towards the dialog.
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(Shadow_Grey(i, 50), 255) << i;
    // Indexed from ring 7, so want[0] = 242 belongs to ring 7 and want[6] = 185 to ring 13.
    const int want[] = {242, 230, 218, 208, 198, 191, 185};
    for (int i = 7; i <= 13; ++i) EXPECT_EQ(Shadow_Grey(i, 50), want[i - 7]) << i;
    // A strongly negative second argument stops at 0 instead of giving a negative grey.
    EXPECT_EQ(Shadow_Grey(0, -300), 0);
}

TEST(Fensterbild, StripParExtension)
{
    // Only a final ".par" is cut, in any letter case. "PAR" has no dot and "Job.PARX" goes on
    // after it, so both stay; a name that is nothing but the extension becomes empty.
    EXPECT_EQ(Strip_PAR_Extension("Job.par"), "Job");
    EXPECT_EQ(Strip_PAR_Extension("PAR"), "PAR");
    EXPECT_EQ(Strip_PAR_Extension("Job.PARX"), "Job.PARX");
    EXPECT_EQ(Strip_PAR_Extension(".Par"), "");
}

namespace {
// Stands in for the desktop: it notes the files it is asked to open, starts nothing and reports
// success with process id 0.
class Recording_Shell : public Shell_Start {
public:
    QStringList opened;
    int32_t Open_Document(const QString&, const QString& file, const QString&, int64_t& pid, Öffner_Fehlschlag) override
    {
        opened << file;
        pid = 0;
        return Erfolg;
    }
    // Not recorded, so a help file launched this way would leave the list empty and fail the check
    // in ShowHelp.
    int32_t Start_Program(const QString&, const QStringList&, const QString&, int64_t& pid) override
    {
        pid = 0;
        return Erfolg;
    }
};
}  // namespace

TEST(Fensterbild, ShowHelp)
{
    Scripted_Messages messages;
    Recording_Shell shell;
    // An empty name is reported like a missing file, with nothing between the quotes.
    Show_Help("", shell, messages);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, "Hilfe-Datei");
    EXPECT_EQ(messages.Log()[0].prompt, "Die Hilfe-Datei\r\n\r\n''\r\n\r\nkann nicht gefunden werden!");
    EXPECT_EQ(messages.Log()[0].style & 0xFF, 64);

    QTemporaryDir dir;
    const QString help = dir.filePath("Hilfe.pdf");
    QFile f(help);
    // Opening for writing creates the file; it stays empty because it only has to exist.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Drops the first call's message so that the empty log below speaks for the second call alone.
    messages.Clear_Log();
    Show_Help(help, shell, messages);
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_EQ(shell.opened, QStringList{help});
}

}  // namespace fensterbild_test
