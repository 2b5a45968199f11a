// The spin box: steps by click and by holding with manual timers, the stop at
// a bound, Enter rounding, layout and persistence.
#include "controls/entry/spin/UVO_2013_TextSpin.h"
#include "controls/entry/tests/entry_fixture.h"
#include "hosting/Ole_Variant.h"
#include "testing/Deutsches_Zahlenformat.h"

namespace spin_box_test {

namespace {

// Each box made by Spin() writes its three spin signals into the shared log as text, so one string
// list shows both the order and the values. Press and Release are separate so that a test can move
// the manual timers on while the button is held. With two boxes in one test the entries of both
// land in the same log.
class Spin_Box : public Entry_Fixture {
protected:
    // 80 x 21 pixels.
    UVO_2013_TextSpin_* Spin(const Property_Bag* bag = nullptr)
    {
        // Sizes are given at 15 units to the pixel: 1200 / 15 = 80 and 315 / 15 = 21. Leaving out
        // the bag is not the same as passing an empty one, since the two start with different
        // values for Round.
        UVO_2013_TextSpin_* s = Place<UVO_2013_TextSpin_>(bag, 1200, 315, module);
        // The connections are made after Place, so nothing sent during placing or loading is
        // logged. A double put in through arg has no trailing zeros, hence "start 0" and not
        // "start 0.0".
        QObject::connect(s, &UVO_2013_TextSpin_::SpinStart,
                         [this](double v) { log << QStringLiteral("start %1").arg(v); });
        QObject::connect(s, &UVO_2013_TextSpin_::Spining,
                         [this](double v) { log << QStringLiteral("step %1").arg(v); });
        QObject::connect(s, &UVO_2013_TextSpin_::SpinEnd, [this](double v) { log << QStringLiteral("end %1").arg(v); });
        return s;
    }
    void Press(QWidget* button)
    {
        Mouse(button, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    }
    void Release(QWidget* button)
    {
        // The last argument is the button state after the event, as Qt reports it: left on a
        // press, none on a release.
        Mouse(button, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    }
    // Counts by substring, which works because neither "start" nor "end" contains "step".
    int Steps() const { return static_cast<int>(log.filter(QStringLiteral("step")).size()); }

    Spin_Module module;
    QStringList log;
};

}  // namespace

TEST_F(Spin_Box, AClickStepsOnceWithStartAndEnd)
{
    UVO_2013_TextSpin_* s = Spin();
    Show();
    EXPECT_EQ(s->Text(), QStringLiteral("0"));
    Press(s->Up_Button());
    Release(s->Up_Button());
    EXPECT_EQ(s->Text(), QStringLiteral("1"));
    // The start carries the value before the step, the end the value after it.
    EXPECT_EQ(log, (QStringList{"start 0", "step 1", "end 1"}));
    Press(s->Down_Button());
    Release(s->Down_Button());
    EXPECT_EQ(s->Text(), QStringLiteral("0"));
    EXPECT_EQ(timers->Running(), 0);
}

TEST_F(Spin_Box, HoldingRepeatsAfter200150100AndThenEvery50Ms)
{
    UVO_2013_TextSpin_* s = Spin();
    Show();
    Press(s->Up_Button());
    EXPECT_EQ(Steps(), 1);
    // Each advance counts from the row before. The sums give steps at 200, 350, 450 and 500 ms,
    // then at 550, 600 and 650, and the rows ending in 9 show that none comes a millisecond early.
    const struct {
        int advance;
        int steps;
    } rhythm[] = {{199, 1}, {1, 2}, {149, 2}, {1, 3}, {99, 3}, {1, 4}, {49, 4}, {1, 5}, {50, 6}, {50, 7}, {50, 8}};
    for (const auto& r : rhythm) {
        timers->Advance(r.advance);
        EXPECT_EQ(Steps(), r.steps) << "at " << timers->Now() << " ms";
    }
    Release(s->Up_Button());
    // If a timer outlived the release, 500 ms at one step per 50 ms would add ten steps.
    timers->Advance(500);
    EXPECT_EQ(Steps(), 8);
    EXPECT_EQ(s->Text(), QStringLiteral("8"));
    EXPECT_EQ(log.last(), QStringLiteral("end 8"));
}

TEST_F(Spin_Box, TenthStepsAddUpWithoutABinaryTail)
{
    UVO_2013_TextSpin_* s = Spin();
    s->Let_Spin_Increment(QStringLiteral("0.1"));
    Show();
    for (int i = 0; i < 3; ++i) {
        Press(s->Up_Button());
        Release(s->Up_Button());
    }
    // Plain double addition of 0.1 three times gives 0.30000000000000004, and that tail must not
    // reach the text. With Round not set, no zero stands before the point.
    EXPECT_EQ(s->Text(), QStringLiteral(".3"));
    for (int i = 0; i < 4; ++i) {
        Press(s->Down_Button());
        Release(s->Down_Button());
    }
    // Four steps down from .3 pass through zero, so this covers the sign as well.
    EXPECT_EQ(s->Text(), QStringLiteral("-.1"));
}

// On a German desktop the C library writes "0,1"; a step then read back as 0
// would stick at the first tenth.
TEST_F(Spin_Box, TenthStepsAddUpOnAGermanDesktop)
{
    Deutsches_Zahlenformat deutsch;
    // Without an installed German locale the test would run under the usual number format and
    // prove nothing, so it is skipped.
    if (!deutsch.Gesetzt()) GTEST_SKIP() << "no German locale installed";
    UVO_2013_TextSpin_* s = Spin();
    s->Let_Spin_Increment(QStringLiteral("0,1"));
    Show();
    const char* up[] = {".1", ".2", ".3", ".4"};
    // The text is checked after every step because each step starts from what the one before it
    // wrote.
    for (const char* expected : up) {
        Press(s->Up_Button());
        Release(s->Up_Button());
        EXPECT_EQ(s->Text(), QString::fromLatin1(expected));
    }
    for (int i = 0; i < 5; ++i) {
        Press(s->Down_Button());
        Release(s->Down_Button());
    }
    EXPECT_EQ(s->Text(), QStringLiteral("-.1"));
    // With one decimal shown: 1.0, 1.1, 1.2.
    s->Let_Round(true);
    s->Let_NachKomma(1);
    // Set after Round and the decimals, so that the text is formatted on the way in: 1 becomes
    // 1.0.
    s->Let_Text(QStringLiteral("1"));
    EXPECT_EQ(s->Text(), QStringLiteral("1.0"));
    for (const char* expected : {"1.1", "1.2"}) {
        Press(s->Up_Button());
        Release(s->Up_Button());
        EXPECT_EQ(s->Text(), QString::fromLatin1(expected));
    }
}

TEST_F(Spin_Box, ACommaIncrementIsStoredWithAPoint)
{
    UVO_2013_TextSpin_* s = Spin();
    s->Let_Spin_Increment(QStringLiteral("0,5"));
    EXPECT_EQ(s->Spin_Increment(), QStringLiteral("0.5"));
    s->Let_Round(true);
    s->Let_NachKomma(1);
    s->Let_Text(QStringLiteral("1"));
    // Formatting does not wait for the control to be shown; Show comes only afterwards.
    EXPECT_EQ(s->Text(), QStringLiteral("1.0"));
    Show();
    Press(s->Up_Button());
    Release(s->Up_Button());
    EXPECT_EQ(s->Text(), QStringLiteral("1.5"));
}

TEST_F(Spin_Box, ATextIncrementStepsByZeroButStillFormats)
{
    UVO_2013_TextSpin_* s = Spin();
    s->Let_Spin_Increment(QStringLiteral("abc"));
    s->Let_Text(QStringLiteral("2"));
    s->Let_NachKomma(2);
    s->Let_Round(true);
    s->Let_Text(QStringLiteral("2"));
    Show();
    Press(s->Up_Button());
    Release(s->Up_Button());
    // The increment "abc" counts as 0, so 2 + 0 stays 2 and appears with two decimals. The step
    // signal is sent all the same, so a host cannot take it as proof that the value changed.
    EXPECT_EQ(s->Text(), QStringLiteral("2.00"));
    EXPECT_EQ(Steps(), 1);
}

TEST_F(Spin_Box, ABoundEndsTheSpinAtOnceAndTheReleaseEndsItAgain)
{
    UVO_2013_TextSpin_* s = Spin();
    s->Let_max(3);
    s->Let_max_Range(true);
    s->Let_max_ShowMSG(true);
    s->Let_Text(QStringLiteral("3"));
    Show();
    Press(s->Up_Button());
    EXPECT_EQ(s->Text(), QStringLiteral("3"));
    // The step is announced with 3 + 1 = 4 before the bound puts the value back to 3. A host
    // listening to Spining can therefore see a value beyond the maximum.
    EXPECT_EQ(log, (QStringList{"start 3", "step 4", "end 3"}));
    EXPECT_EQ(messages.Log().size(), 1u);
    // The button counts as up although no release has arrived yet, and the repeat timer is stopped
    // with it.
    EXPECT_FALSE(s->Up_Pressed());
    EXPECT_EQ(timers->Running(), 0);
    timers->Advance(500);
    EXPECT_EQ(Steps(), 1);
    Release(s->Up_Button());
    // The real release sends a second end, so a host must cope with two SpinEnd signals for one
    // press.
    EXPECT_EQ(log.filter(QStringLiteral("end")).size(), 2);
}

// A bound put in as the field is left (a print margin set up as the print
// dialog sets it) appears when its message is closed: while the message is
// open the field shows the text it was left with, formatted, though a host
// reads the bound already.
TEST_F(Spin_Box, TheRangeMessageShowsOverTheTextLeftAndTheBoundAppearsWhenItCloses)
{
    UVO_2013_TextSpin_* s = Spin();
    s->Let_Round(true);
    s->Let_NachKomma(1);
    s->Let_RangeFlag(true);
    s->Let_min(10);
    s->Let_max(1000);
    s->Let_min_Range(true);
    s->Let_max_Range(true);
    s->Let_min_ShowMSG(true);
    s->Let_max_ShowMSG(true);
    s->Let_HoldFocusAfterRange(true);
    // The second box is there only to take the focus, which makes the first one check its range.
    UVO_2013_TextSpin_* weiter = Spin();
    Show();
    struct Fall {
        const char* getippt;
        const char* titel;
        const char* gezeigt;
        const char* grenze;
    };
    const std::vector<Fall> fälle = {
        {"1500", "Maximaler Eingabewert überschritten", "1500.0", "1000.0"},
        {"5", "Minimaler Eingabewert unterschritten", "5.0", "10.0"},
    };
    for (const Fall& f : fälle) {
        s->XP_Text()->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        Type(s->XP_Text(), QString::fromUtf8(f.getippt));
        QStringList offen;
        // Runs while the message is open and records the title, what the field shows and what a
        // host reads, for example 1500.0 against 1000.0.
        messages.While_Open = [&](const QString& titel) { offen << titel << s->XP_Text()->text() << s->Text(); };
        weiter->XP_Text()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // The callback refers to offen, which lives for one pass of the loop only, so it must be
        // cleared before the pass ends.
        messages.While_Open = nullptr;
        EXPECT_EQ(offen,
                  (QStringList{QString::fromUtf8(f.titel), QString::fromUtf8(f.gezeigt), QString::fromUtf8(f.grenze)}))
            << f.getippt;
        EXPECT_EQ(s->XP_Text()->text(), QString::fromUtf8(f.grenze)) << f.getippt;
        EXPECT_TRUE(s->XP_Text()->hasFocus()) << f.getippt;
        // The whole text is selected again, so in the second case the typed 5 replaces 1000.0
        // instead of joining it.
        EXPECT_EQ(Marked(s->XP_Text()), QStringLiteral("[%1]").arg(QString::fromUtf8(f.grenze))) << f.getippt;
    }
}

TEST_F(Spin_Box, EnterSetsRoundBeforeFormatting)
{
    UVO_2013_TextSpin_* s = Spin();
    s->Let_NachKomma(2);
    s->Let_RangeFlag(true);
    EXPECT_FALSE(s->Round());
    Show();
    s->XP_Text()->setFocus();
    // Selecting the initial 0 lets the typed number replace it.
    s->XP_Text()->selectAll();
    Type(s->XP_Text(), QStringLiteral("4,25"));
    Key(s->XP_Text(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(s->Round());
    EXPECT_EQ(s->Text(), QStringLiteral("4.25"));
    // Enter switches Round on without reporting it to the site as a changed property.
    EXPECT_FALSE(site->Changed_Properties().contains(QStringLiteral("Round")));
}

TEST_F(Spin_Box, LayoutPlacesButtonsAndMiddleLine)
{
    UVO_2013_TextSpin_* s = Spin();
    Show();
    // The buttons take the right 16 of the 80 pixels, from x = 64. Up covers rows 0 to 9 and Down
    // rows 9 to 20, so they share row 9 and together fill the height of 21.
    EXPECT_EQ(s->Up_Button()->geometry(), QRect(64, 0, 16, 10));
    EXPECT_EQ(s->Down_Button()->geometry(), QRect(64, 9, 16, 12));
    // The field begins 3 pixels outside the left edge, the default of add_TextLeft, and so ends at
    // x = 61.
    EXPECT_EQ(s->XP_Text()->geometry(), QRect(-3, 0, 64, 21));
    EXPECT_EQ(s->Line_mitte()->geometry(), QRect(64, 0, 1, 22));
    EXPECT_TRUE(s->Up_Button()->isVisible());
    EXPECT_TRUE(s->Down_Button()->isVisible());
}

TEST_F(Spin_Box, EnabledReachesTheButtonsAlsoWhenLoaded)
{
    UVO_2013_TextSpin_* s = Spin();
    EXPECT_EQ(s->BackColor_UpDown(), Ole_RGB(240, 240, 240));  // the container's back colour
    s->Let_Enabled(false);
    EXPECT_FALSE(s->Up_Button()->isEnabled());
    EXPECT_FALSE(s->Down_Button()->isEnabled());
    EXPECT_FALSE(s->XP_Text()->isEnabled());
    const Property_Bag bag = site->Save();
    // The second box gets no call to Let_Enabled; the disabled state has to reach its buttons from
    // the bag alone.
    UVO_2013_TextSpin_* t = Spin(&bag);
    EXPECT_FALSE(t->isEnabled());
    EXPECT_FALSE(t->Up_Button()->isEnabled());
    EXPECT_FALSE(t->Down_Button()->isEnabled());
}

TEST_F(Spin_Box, PersistenceOrderAndMissingValues)
{
    UVO_2013_TextSpin_* s = Spin();
    s->Let_Spin_Increment(QStringLiteral("2.5"));
    s->Let_BackColor_UpDown(Ole_RGB(1, 2, 3));
    const Property_Bag bag = site->Save();
    const QStringList keys = bag.Keys();
    EXPECT_EQ(keys.size(), 34);
    // These three checks chain four keys that must follow one another directly: Round,
    // BorderStyle, Spin_Increment, NachKomma. A property added between them breaks the chain, and
    // one added anywhere changes the count.
    EXPECT_EQ(keys.indexOf(QStringLiteral("Round")) + 1, keys.indexOf(QStringLiteral("BorderStyle")));
    EXPECT_EQ(keys.indexOf(QStringLiteral("BorderStyle")) + 1, keys.indexOf(QStringLiteral("Spin_Increment")));
    EXPECT_EQ(keys.indexOf(QStringLiteral("Spin_Increment")) + 1, keys.indexOf(QStringLiteral("NachKomma")));
    EXPECT_EQ(keys.back(), QStringLiteral("BackColor_UpDown"));
    EXPECT_FALSE(keys.contains(QStringLiteral("ToolTipText")));
    UVO_2013_TextSpin_* t = Spin(&bag);
    EXPECT_EQ(t->Spin_Increment(), QStringLiteral("2.5"));
    EXPECT_EQ(t->BackColor_UpDown(), Ole_RGB(1, 2, 3));
    // Loading must also pass the colour on to the button, not just store it in the property.
    EXPECT_EQ(t->Up_Button()->BackColor(), Ole_RGB(1, 2, 3));

    Property_Bag empty;
    // Every key is missing here, so the load defaults apply. Round comes up true, while a box
    // placed without a bag starts with it false.
    UVO_2013_TextSpin_* u = Spin(&empty);
    EXPECT_TRUE(u->Round());
    EXPECT_TRUE(u->RangeFlag());
    EXPECT_EQ(u->Range(), QStringLiteral("0123456789,."));
    EXPECT_EQ(u->Text(), QStringLiteral("0"));
    EXPECT_EQ(u->Alignment(), Entry_Enums::Alignment_Enum::Rechts);
    EXPECT_EQ(u->add_TextLeft(), -3);
    EXPECT_EQ(u->Spin_Increment(), QStringLiteral("1"));
    EXPECT_EQ(u->BackColor_UpDown(), Ole_RGB(240, 240, 240));
}

TEST(Spin_Members, NumbersOfTheInterface)
{
    // The table is static, so no control and no fixture are needed.
    const Member_Table& table = UVO_2013_TextSpin_::Members();
    // Callers bound early hold these numbers and not the names, so a changed number breaks them
    // even if the name stays.
    EXPECT_EQ(table.Member(QStringLiteral("BorderStyle"))->Dispid, 0x68030022);
    EXPECT_EQ(table.Member(QStringLiteral("Spin_Increment"))->Dispid, 0x6803001E);
    EXPECT_EQ(table.Member(QStringLiteral("Text"))->Dispid, 0x68030012);
    EXPECT_EQ(table.Member(QStringLiteral("hWnd"))->Dispid, 0x68030007);
    EXPECT_EQ(table.Member(QStringLiteral("BackColor_UpDown"))->Dispid, 0x68030001);
    EXPECT_EQ(table.Member(QStringLiteral("BackColor_Auto_Change"))->Dispid, 0x68030000);
    // This member's number starts with 0x6003, unlike the 0x6803 of the other properties checked
    // here.
    EXPECT_EQ(table.Member(QStringLiteral("Grenzbereich_Input"))->Dispid, 0x6003003F);
    EXPECT_EQ(table.Event(QStringLiteral("Click"))->Dispid, 1);
    EXPECT_EQ(table.Event(QStringLiteral("DblClick"))->Dispid, 2);
    EXPECT_EQ(table.Event(QStringLiteral("KeyDown"))->Dispid, 3);
    EXPECT_EQ(table.Event(QStringLiteral("ReturnPress"))->Dispid, 11);
    // The three spin events carry on directly from ReturnPress at 11.
    EXPECT_EQ(table.Event(QStringLiteral("SpinStart"))->Dispid, 12);
    EXPECT_EQ(table.Event(QStringLiteral("Spining"))->Dispid, 13);
    EXPECT_EQ(table.Event(QStringLiteral("SpinEnd"))->Dispid, 14);
}

}  // namespace spin_box_test
