// The text box as a host places it: typing, pasting and dropping, Enter and
// leaving the field, layout, colours and persistence.
#include "controls/entry/tests/entry_fixture.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "hosting/Control_Library.h"
#include "hosting/Ole_Variant.h"

#include "common/Zugriffstaste.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>

#include <set>

namespace text_box_test {

namespace {

// The fixture gives a test one module, handed to the boxes that Box() places. They share its
// Initializing flag, so creating one box can hold up the layout of another. GoogleTest builds a
// new fixture object per test, so nothing in the module carries over to the next.
class Text_Box : public Entry_Fixture {
protected:
    // Sizes are in twips, 15 to the pixel here: the default 1800 x 315 gives the 120 x 21 pixels
    // that the layout and colour tests count on. Without a bag the box takes its placing defaults;
    // with one it loads the stored values, and keys missing there get defaults of their own.
    UVO_2013_Text_* Box(const Property_Bag* bag = nullptr, double width = 1800, double height = 315)
    {
        return Place<UVO_2013_Text_>(bag, width, height, module);
    }
    // A number field as the program's section page sets it up.
    UVO_2013_Text_* Number_Box()
    {
        // RangeFlag filters the characters, Round formats the number and NachKomma gives the
        // decimals, so a 7 is committed as 7.000. Tests that need other decimals write NachKomma
        // again afterwards.
        UVO_2013_Text_* t = Box();
        t->Let_RangeFlag(true);
        t->Let_Round(true);
        t->Let_NachKomma(3);
        return t;
    }
    // Draws the widget into an image and reads one pixel in widget coordinates, which match at a
    // device pixel ratio of 1. The alpha byte is forced to 255 because qRgb() gives opaque values
    // and the comparison covers all 32 bits.
    static QRgb Pixel(QWidget* w, int x, int y) { return w->grab().toImage().pixel(x, y) | 0xFF000000u; }

    Entry_Module module;
};

}  // namespace

TEST_F(Text_Box, ANewBoxHasThePlacingDefaults)
{
    UVO_2013_Text_* t = Box();
    EXPECT_TRUE(t->BackColor_Auto_Change());
    EXPECT_TRUE(t->BorderDraw());
    // An OLE colour holds blue in the high byte and red in the low one: 13339754 is 0xCB8C6A, so
    // red 106, green 140, blue 203. The layout test finds the same colour on screen as qRgb(0x6A,
    // 0x8C, 0xCB).
    EXPECT_EQ(t->BorderColor(), 13339754u);
    EXPECT_EQ(t->add_TextLeft(), 2);
    EXPECT_EQ(t->BorderStyle(), Entry_Enums::Border_Enum::Kein);
    EXPECT_EQ(t->ForeColor(), 0x80000012u);
    EXPECT_FALSE(t->RangeFlag());
    // The flag is set when a box is created and falls once the form is shown. Until then the
    // layout waits, so the two checks must stand on either side of Show().
    EXPECT_TRUE(module.Initializing);
    Show();
    EXPECT_FALSE(module.Initializing);
    // The font comes from the container.
    ASSERT_TRUE(t->Font());
    EXPECT_EQ(t->Font()->Name, QStringLiteral("Segoe UI"));
}

TEST_F(Text_Box, EnterFormatsChecksAndThenRaisesReturnPress)
{
    UVO_2013_Text_* t = Number_Box();
    Show();
    t->XP_Text()->setFocus();
    QStringList seen;
    // The text is recorded inside the signal, not after the key. A 7 there instead of 7.000 would
    // mean that ReturnPress came before the formatting.
    QObject::connect(t, &Text_Control::ReturnPress, [&] { seen << t->Text(); });
    int key_presses = 0;
    QObject::connect(t, &Text_Control::KeyPress, [&](int16_t&) { ++key_presses; });
    Type(t->XP_Text(), QStringLiteral("7"));
    EXPECT_EQ(key_presses, 1);
    Key(t->XP_Text(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(seen, QStringList{QStringLiteral("7.000")});
    EXPECT_EQ(key_presses, 1);  // Enter raises no KeyPress
    t->Let_Text(QString());
    // The field is emptied directly so that Enter meets an empty text, which counts as zero and
    // becomes 0.000. The keypad's Enter is a key code of its own in Qt, Key_Enter beside
    // Key_Return, and must do the same work.
    t->XP_Text()->Set_Text(QString());
    Key(t->XP_Text(), Qt::Key_Enter, QString(), Qt::KeypadModifier);
    EXPECT_EQ(t->Text(), QStringLiteral("0.000"));
}

TEST_F(Text_Box, TypingGoesThroughTheKeyFilter)
{
    UVO_2013_Text_* t = Box();
    t->Let_RangeFlag(true);
    EXPECT_EQ(t->Range(), QStringLiteral("0123456789,."));
    Show();
    t->XP_Text()->setFocus();
    std::vector<int16_t> passed;
    QObject::connect(t, &Text_Control::KeyPress, [&](int16_t& k) { passed.push_back(k); });
    // Traced: 1 passes, a is dropped, 2 passes, the comma turns into a point, 5 passes, the second
    // comma is dropped because a point is already there, and - and x are not in the range.
    // KeyPress comes after the filter, so the host sees the point and hears nothing of dropped
    // characters.
    Type(t->XP_Text(), QStringLiteral("1a2,5,-x"));
    EXPECT_EQ(t->Text(), QStringLiteral("12.5"));
    EXPECT_EQ(passed, (std::vector<int16_t>{'1', '2', '.', '5'}));
    // Ctrl+V, Ctrl+C and Escape are swallowed with the filter on.
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    Key(t->XP_Text(), Qt::Key_V, QString(), Qt::ControlModifier);
    Key(t->XP_Text(), Qt::Key_Escape, QString());
    EXPECT_EQ(t->Text(), QStringLiteral("12.5"));
    EXPECT_EQ(passed.size(), 4u);
    // Backspace passes.
    Key(t->XP_Text(), Qt::Key_Backspace, QString());
    EXPECT_EQ(t->Text(), QStringLiteral("12."));
}

TEST_F(Text_Box, WithoutTheFilterEveryCharacterReachesTheHost)
{
    UVO_2013_Text_* t = Box();
    Show();
    t->XP_Text()->setFocus();
    std::vector<int16_t> passed;
    // The code arrives by reference and is read back after the handler. The list keeps what came
    // in, x and q, while the text shows what the host made of it: y for x and nothing for q.
    QObject::connect(t, &Text_Control::KeyPress, [&](int16_t& k) {
        passed.push_back(k);
        if (k == 'x') k = 'y';  // the host may change the character
        if (k == 'q') k = 0;    // or cancel it
    });
    Type(t->XP_Text(), QStringLiteral("axq,"));
    Key(t->XP_Text(), Qt::Key_C, QString(), Qt::ControlModifier);
    EXPECT_EQ(t->Text(), QStringLiteral("ay,"));
    // Ctrl+C reaches the host as the control character 3, C being the third letter. The comma
    // stays a comma, as the change to a point belongs to the filter.
    EXPECT_EQ(passed, (std::vector<int16_t>{'a', 'x', 'q', ',', 3}));
}

// A pasted or dropped text is taken whole or not at all: "1a" adds nothing, not even its 1. Its
// comma becomes a point as in typing, and a point is refused when the text already has one, so
// ".1" leaves 12.53 as it was.
TEST_F(Text_Box, PastingAndDroppingGoThroughTheSameFilter)
{
    UVO_2013_Text_* t = Box();
    t->Let_RangeFlag(true);
    Show();
    QLineEdit* e = t->XP_Text();
    e->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("12,5"));
    e->paste();
    EXPECT_EQ(t->Text(), QStringLiteral("12.5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3"));
    e->paste();
    EXPECT_EQ(t->Text(), QStringLiteral("12.53"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1a"));
    e->paste();
    EXPECT_EQ(t->Text(), QStringLiteral("12.53"));
    QGuiApplication::clipboard()->setText(QStringLiteral(".1"));  // a second point
    e->paste();
    EXPECT_EQ(t->Text(), QStringLiteral("12.53"));

    auto drop = [&](const QString& text) {
        QMimeData data;
        data.setText(text);
        // The position lies two pixels from the right edge, beyond the last digit, so the dropped
        // text goes to the end and 12 becomes 127. The event is passed through QObject, where
        // event() is public; QLineEdit declares it protected.
        QDropEvent ev(QPointF(e->width() - 2, e->height() / 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Straight to the field: the application object routes only drops of a real drag.
        static_cast<QObject*>(e)->event(&ev);
    };
    t->XP_Text()->Set_Text(QStringLiteral("12"));
    drop(QStringLiteral("x7"));
    EXPECT_EQ(t->Text(), QStringLiteral("12"));
    drop(QStringLiteral("7"));
    EXPECT_EQ(t->Text(), QStringLiteral("127"));

    // Without the filter anything may be pasted.
    t->Let_RangeFlag(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
    e->paste();
    EXPECT_TRUE(t->Text().endsWith(QStringLiteral("ab")));
}

TEST_F(Text_Box, EnterAppliesABoundWithItsMessageBeforeReturnPress)
{
    UVO_2013_Text_* t = Number_Box();
    t->Let_NachKomma(0);
    // Three settings work together: max holds the bound, max_Range applies it and max_ShowMSG
    // reports it. HoldFocusAfterRange then keeps the user in the field. With no decimals the bound
    // is written as 100, in the text and in the message alike.
    t->Let_max(100);
    t->Let_max_Range(true);
    t->Let_max_ShowMSG(true);
    t->Let_HoldFocusAfterRange(true);
    Show();
    t->XP_Text()->setFocus();
    Type(t->XP_Text(), QStringLiteral("150"));
    int returns = 0;
    QObject::connect(t, &Text_Control::ReturnPress, [&] { ++returns; });
    Key(t->XP_Text(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(t->Text(), QStringLiteral("100"));
    EXPECT_EQ(returns, 1);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt,
              QStringLiteral("Der vorgegebene Maximalwert '100' wurde überschritten. Der Wert wird zurück gesetzt!"));
    EXPECT_TRUE(t->XP_Text()->hasFocus());
    // All three characters of 100 are selected, so the next key replaces the value that was put
    // in.
    EXPECT_EQ(t->SelLength(), 3);
}

// Leaving the field runs the same check as Enter, and it must be done before the host reads the
// text. The message belongs to a correction, not to the act of leaving, so a value already set
// back to its bound stays quiet.
TEST_F(Text_Box, LeavingByTabOrClickCommitsACheckedValueWithOneMessage)
{
    UVO_2013_Text_* t = Number_Box();
    t->Let_NachKomma(2);
    t->Let_max(100);
    t->Let_max_Range(true);
    t->Let_max_ShowMSG(true);
    UVO_2013_Text_* other = Box();
    Show();
    t->XP_Text()->setFocus();
    QApplication::processEvents();
    Type(t->XP_Text(), QStringLiteral("150"));
    // The host's commit listens to the focus leaving; by then the text is checked.
    QString seen_by_host;
    // A host commits in this signal. Reading the text here, not after the event loop has run,
    // shows whether the check was done in time: 150 in place of 100.00 would be stored by such a
    // host.
    const auto host = QObject::connect(qApp, &QApplication::focusChanged, t, [&](QWidget* old, QWidget*) {
        if (old == t->XP_Text()) seen_by_host = t->Text();
    });
    other->XP_Text()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(t->Text(), QStringLiteral("100.00"));
    EXPECT_EQ(seen_by_host, QStringLiteral("100.00"));
    EXPECT_EQ(messages.Log().size(), 1u);
    // Coming back and leaving again with the value in range shows nothing more.
    t->XP_Text()->setFocus();
    QApplication::processEvents();
    // The text is now 100.00, equal to the maximum. The bound itself counts as in range, so no
    // second message comes.
    other->XP_Text()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(messages.Log().size(), 1u);
    // Enter then leaving: the message comes once.
    t->XP_Text()->setFocus();
    QApplication::processEvents();
    // Selecting first makes 200 replace the 100.00. Enter sets it back and logs the second
    // message; the leaving that follows finds 100.00 and adds none, hence two in the log and not
    // three.
    t->XP_Text()->selectAll();
    Type(t->XP_Text(), QStringLiteral("200"));
    Key(t->XP_Text(), Qt::Key_Return, QStringLiteral("\r"));
    other->XP_Text()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(messages.Log().size(), 2u);
    QObject::disconnect(host);
}

// Pulling the focus back at once would cut into the move while hosts still react to it. So the
// leaving is completed with the corrected text, and the return runs later from the event loop. The
// order of the two entries in the list is the point of the test.
TEST_F(Text_Box, ABoundPutInOnLeavingIsCommittedByEveryHostAndTheFocusComesBackAfterTheMove)
{
    // A host that listens to the focus before the box exists, and keeps the
    // text on entering as the hosts' commit protocol does.
    QObject host;
    std::vector<QString> gesehen;
    UVO_2013_Text_* t = nullptr;
    // Qt calls slots in the order they were connected. With this one connected before the box is
    // made, it runs ahead of a connection the box might make itself, so the text must be right by
    // then. The null check covers focus changes before the box exists.
    QObject::connect(qApp, &QApplication::focusChanged, &host, [&](QWidget* alt, QWidget* neu) {
        if (!t) return;
        if (alt == t->XP_Text()) gesehen.push_back(QStringLiteral("verlassen ") + t->Text());
        if (neu == t->XP_Text()) gesehen.push_back(QStringLiteral("betreten ") + t->Text());
    });
    t = Number_Box();
    t->Let_NachKomma(1);
    t->Let_max(100);
    t->Let_max_Range(true);
    t->Let_HoldFocusAfterRange(true);
    UVO_2013_Text_* other = Box();
    Show();
    t->XP_Text()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    t->XP_Text()->selectAll();
    Type(t->XP_Text(), QStringLiteral("150"));
    // Drops the entry noted when the field was first entered, so that the list starts with the
    // leaving.
    gesehen.clear();
    other->XP_Text()->setFocus(Qt::TabFocusReason);
    // The host commits the bound with the move; the box is not focused yet.
    EXPECT_EQ(gesehen, std::vector<QString>{QStringLiteral("verlassen 100.0")});
    // No events have been processed since setFocus(), so the other box still has the focus. Only
    // processEvents() below lets the return happen.
    EXPECT_TRUE(other->XP_Text()->hasFocus());
    QApplication::processEvents();
    // Then it holds the focus, its text selected; the host keeps the bound.
    EXPECT_EQ(gesehen, (std::vector<QString>{QStringLiteral("verlassen 100.0"), QStringLiteral("betreten 100.0")}));
    EXPECT_TRUE(t->XP_Text()->hasFocus());
    // Five characters are the whole of 100.0. The message log stays empty because max_ShowMSG was
    // not switched on: holding the focus does not depend on a message.
    EXPECT_EQ(t->SelLength(), 5);
    EXPECT_TRUE(messages.Log().empty());
    // Leaving again moves on.
    other->XP_Text()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(other->XP_Text()->hasFocus());
    EXPECT_EQ(t->Text(), QStringLiteral("100.0"));
}

// Every way into a number field selects its whole value, so "40,5" typed
// next replaces 42.500 (the comma arrives as the point). Only a click into
// the field that has the focus places the cursor where it fell: at the start
// the same keys give 40542.500 (the comma is swallowed, a point is there).
TEST_F(Text_Box, EveryWayInSelectsTheWholeValueAClickIntoTheFocusedFieldPlacesTheCursor)
{
    UVO_2013_Text_* vorher = Box();
    UVO_2013_Text_* t = Number_Box();
    UVO_2013_Text_* nachher = Box();
    Show();
    Entry_Edit* e = t->XP_Text();
    // Left of the first digit of the left-aligned value.
    const QPoint anfang(1, e->height() / 2);
    // One way into the field: its name for the failure output, the action, the expected marking
    // and the text expected after typing "40,5". In the marking, brackets enclose the selection
    // and a bar stands for the cursor.
    struct Fall {
        const char* weg;
        std::function<void()> hinein;
        const char* markiert;
        const char* getippt;
    };
    const std::vector<Fall> fälle = {
        {"Tab", [&] { QTest::keyClick(vorher->XP_Text(), Qt::Key_Tab); }, "[42.500]", "40.5"},
        {"Shift+Tab",
         [&] {
             nachher->XP_Text()->setFocus(Qt::OtherFocusReason);
             QTest::keyClick(nachher->XP_Text(), Qt::Key_Backtab, Qt::ShiftModifier);
         },
         "[42.500]", "40.5"},
        {"Enter (the host's move)", [&] { t->Extender()->SetFocus(); }, "[42.500]", "40.5"},
        {"click into the field", [&] { Click(e, anfang); }, "[42.500]", "40.5"},
        {"after a message",
         [&] {
             e->setFocus(Qt::OtherFocusReason);
             // Setting the cursor clears the selection made on entering. The brackets expected
             // afterwards can then come only from the return after the message.
             e->setCursorPosition(0);
             Message_Shown_And_Closed();
         },
         "[42.500]", "40.5"},
        {"click into the focused field",
         [&] {
             e->setFocus(Qt::OtherFocusReason);
             // Lets the work of entering finish first, so that the click meets a field that
             // already has the focus. Without it this case could not be told from the plain click
             // into the field.
             QApplication::processEvents();
             Click(e, anfang);
         },
         "|42.500", "40542.500"},
    };
    for (const Fall& f : fälle) {
        // Starts each round from outside the field, with the value written anew as 42.500, so that
        // neither the focus nor the typing of the round before counts.
        vorher->XP_Text()->setFocus(Qt::OtherFocusReason);
        t->Let_Text(QStringLiteral("42.5"));
        QApplication::processEvents();
        f.hinein();
        // An assertion that ends the test, as the marking and the typed text mean nothing when the
        // focus went elsewhere.
        ASSERT_TRUE(e->hasFocus()) << f.weg;
        EXPECT_EQ(Marked(e), QString::fromUtf8(f.markiert)) << f.weg;
        Type(e, QStringLiteral("40,5"));
        EXPECT_EQ(t->Text(), QString::fromUtf8(f.getippt)) << f.weg;
    }
}

TEST_F(Text_Box, WritingTextFormatsOnlyWithRound)
{
    UVO_2013_Text_* t = Box();
    t->Let_min_Range(true);
    t->Let_min(5);
    t->Let_Text(QStringLiteral("1,5"));
    EXPECT_EQ(t->Text(), QStringLiteral("1,5"));  // no Round: no format, no bound
    t->Let_NachKomma(2);
    // The minimum is still 5 from above. Left on, its check would raise the 1 to 5.00 and hide how
    // the comma is read.
    t->Let_min_Range(false);
    t->Let_Round(true);
    t->Let_Text(QStringLiteral("1,5"));
    // The program's text does not pass the key filter, so its comma is not turned into a point.
    // The number ends at the comma: "1,5" is read as 1 and written as 1.00.
    EXPECT_EQ(t->Text(), QStringLiteral("1.00"));
    t->Let_NachKomma(1);
    EXPECT_EQ(t->Text(), QStringLiteral("1.0"));
    t->Let_min(5);  // writing min checks at once
    EXPECT_EQ(t->Text(), QStringLiteral("1.0"));
    t->Let_min_Range(true);
    // Switching the check on applies it at once: 1.0 lies below 5 and becomes 5.0. The minimum
    // written a moment before changed nothing, since min_Range was still off.
    EXPECT_EQ(t->Text(), QStringLiteral("5.0"));
    t->Let_max(2);  // writing max does not
    EXPECT_EQ(t->Text(), QStringLiteral("5.0"));
}

TEST_F(Text_Box, EveryChangeOfTheTextRaisesChange)
{
    UVO_2013_Text_* t = Box();
    Show();
    int changes = 0;
    QObject::connect(t, &Text_Control::Change, [&] { ++changes; });
    t->Let_Text(QStringLiteral("1"));
    t->XP_Text()->setFocus();
    // Entering selects the value, so a typed 2 would replace the 1. Moving the cursor to the end
    // without a selection makes it 12.
    t->XP_Text()->end(false);
    Type(t->XP_Text(), QStringLiteral("2"));
    t->Let_NachKomma(1);
    t->Let_Round(true);
    EXPECT_EQ(t->Text(), QStringLiteral("12.0"));
    // One for the written 1, one for the typed 2 and one for 12 becoming 12.0. NachKomma alone
    // adds none, because without Round it does not touch the text.
    EXPECT_EQ(changes, 3);
}

// In a QLineEdit a maximum length of 0 lets no character in, so the box's 0 cannot be handed on as
// it is. Going from 3 back to 0 must lift the limit again, which the last typed d shows.
TEST_F(Text_Box, MaxLength0IsUnlimited)
{
    UVO_2013_Text_* t = Box();
    Show();
    t->XP_Text()->setFocus();
    EXPECT_EQ(t->MaxLength(), 0);
    Type(t->XP_Text(), QString(40, QLatin1Char('a')));
    EXPECT_EQ(t->Text().size(), 40);
    t->Let_MaxLength(3);
    t->Let_Text(QString());
    Type(t->XP_Text(), QStringLiteral("abcd"));
    EXPECT_EQ(t->Text(), QStringLiteral("abc"));
    t->Let_MaxLength(0);
    Type(t->XP_Text(), QStringLiteral("d"));
    EXPECT_EQ(t->Text(), QStringLiteral("abcd"));
}

// The limit holds for input only: the text the program writes, a number
// formatted or set back to its bound, stays whole.
TEST_F(Text_Box, MaxLengthLimitsInputNotTheProgramsText)
{
    UVO_2013_Text_* t = Box();
    Show();
    t->XP_Text()->setFocus();
    t->Let_MaxLength(5);
    t->Let_Round(true);
    t->Let_NachKomma(1);
    t->Let_max(1000);
    t->Let_max_Range(true);
    t->Let_Text(QStringLiteral("123456"));
    // 123456 exceeds the maximum and is set back to 1000.0. That is six characters against a limit
    // of five; cut to the limit it would read 1000. with its decimal gone.
    EXPECT_EQ(t->Text(), QStringLiteral("1000.0"));
    t->Let_Text(QStringLiteral("999.25"));
    // A half is rounded up, away from the even digit: 999.25 gives 999.3, where rounding to even
    // would give 999.2.
    EXPECT_EQ(t->Text(), QStringLiteral("999.3"));
    // With Round off the text can be emptied and typed without being formatted, so the limit is
    // tested on plain input: five digits fit and the 7 is ignored.
    t->Let_Round(false);
    t->Let_Text(QString());
    Type(t->XP_Text(), QStringLiteral("20001"));
    EXPECT_EQ(t->Text(), QStringLiteral("20001"));
    Type(t->XP_Text(), QStringLiteral("7"));
    EXPECT_EQ(t->Text(), QStringLiteral("20001"));
    // Enter: formatted and set back to the bound, whole.
    t->Let_Round(true);
    // Switching Round on formats the text but does not apply the maximum, so 20001.0 stands above
    // 1000 until Enter checks it.
    EXPECT_EQ(t->Text(), QStringLiteral("20001.0"));
    Key(t->XP_Text(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(t->Text(), QStringLiteral("1000.0"));
}

TEST_F(Text_Box, LayoutGrowsToTenPixelsAndPlacesTheFrame)
{
    UVO_2013_Text_* t = Box(nullptr, 75, 75);  // 5 x 5 pixels
    Show();
    EXPECT_EQ(t->width(), 10);
    EXPECT_EQ(t->height(), 10);
    t->Extender()->Move(150, 600, 1800, 315);  // 120 x 21
    QApplication::processEvents();
    // The field moves right by add_TextLeft, 2, and keeps the full width of 120, so its last two
    // pixels lie outside the box and are clipped.
    EXPECT_EQ(t->XP_Text()->geometry(), QRect(2, 0, 120, 21));
    const auto& lines = t->Lines();
    // The lines are left, right, top and bottom, one pixel thick. The right one stands at 120 - 1
    // = 119 and the lower one at 21 - 1 = 20. They are a pixel longer than the side, 22 and 121,
    // and the box clips the rest.
    EXPECT_EQ(lines[0]->geometry(), QRect(0, 0, 1, 22));
    EXPECT_EQ(lines[1]->geometry(), QRect(119, 0, 1, 22));
    EXPECT_EQ(lines[2]->geometry(), QRect(0, 0, 121, 1));
    EXPECT_EQ(lines[3]->geometry(), QRect(0, 20, 121, 1));
    for (auto* l : lines) EXPECT_TRUE(l->isVisible());
    // The frame in its colour, the inside in the field's white.
    EXPECT_EQ(Pixel(t, 0, 10), qRgb(0x6A, 0x8C, 0xCB));
    EXPECT_EQ(Pixel(t, 119, 10), qRgb(0x6A, 0x8C, 0xCB));
    EXPECT_EQ(Pixel(t, 60, 0), qRgb(0x6A, 0x8C, 0xCB));
    EXPECT_EQ(Pixel(t, 60, 20), qRgb(0x6A, 0x8C, 0xCB));
    // Column 1 lies between the frame at 0 and the field at 2, so this is the box's own
    // background. It is white because the back colour follows that of the field.
    EXPECT_EQ(Pixel(t, 1, 10), qRgb(255, 255, 255));
}

// The field's own frame and the four drawn lines exclude one another, and the text offset goes
// with them: 0 with the frame, 2 with the lines. Right alignment changes the offset to -3. Turning
// BorderDraw off leaves neither lines nor frame.
TEST_F(Text_Box, BorderStyleAndBorderDraw)
{
    UVO_2013_Text_* t = Box();
    Show();
    t->Let_BorderStyle(Entry_Enums::Border_Enum::Fest_Einfach);
    EXPECT_FALSE(t->BorderDraw());
    EXPECT_EQ(t->add_TextLeft(), 0);
    EXPECT_TRUE(t->XP_Text()->hasFrame());
    for (auto* l : t->Lines()) EXPECT_FALSE(l->isVisible());
    t->Let_BorderStyle(Entry_Enums::Border_Enum::Kein);
    EXPECT_TRUE(t->BorderDraw());
    EXPECT_EQ(t->add_TextLeft(), 2);
    for (auto* l : t->Lines()) EXPECT_TRUE(l->isVisible());
    t->Let_Alignment(Entry_Enums::Alignment_Enum::Rechts);
    EXPECT_EQ(t->add_TextLeft(), -3);
    EXPECT_EQ(t->XP_Text()->x(), -3);
    t->Let_BorderDraw(false);
    for (auto* l : t->Lines()) EXPECT_FALSE(l->isVisible());
    EXPECT_FALSE(t->XP_Text()->hasFrame());
    EXPECT_EQ(t->Let_Alignment(3), Ole_Error::Invalid_Property_Value);
}

TEST_F(Text_Box, AutoHeightWithATopOffsetDoesNotShrinkTheBox)
{
    UVO_2013_Text_* t = Box();
    Show();
    int resizes = 0;
    QObject::connect(t, &Text_Control::Resize, [&] { ++resizes; });
    t->Let_add_TextTop(3);
    t->Let_AutoHeight(true);
    // Repeating the layout brings out a height that feeds on itself. If the box took over the
    // field's height of 21 - 3 = 18, it would lose three pixels a pass: 21, 18, 15. Instead the
    // field gives way and the box stays at 21, with no Resize raised.
    for (int i = 0; i < 5; ++i) t->Refresh();
    QApplication::processEvents();
    EXPECT_EQ(t->height(), 21);
    EXPECT_EQ(t->XP_Text()->geometry(), QRect(2, 3, 120, 18));
    EXPECT_EQ(resizes, 0);
}

TEST_F(Text_Box, ColoursFollowTheRules)
{
    UVO_2013_Text_* t = Box();
    Show();
    t->Let_BackColor(Ole_RGB(255, 0, 0));  // automatic back colour: the field's colour wins
    EXPECT_EQ(t->BackColor(), t->Text_BackColor());
    t->Let_Text_BackColor(Ole_RGB(200, 220, 240));
    EXPECT_EQ(t->BackColor(), Ole_RGB(200, 220, 240));
    t->Let_BackColor_Auto_Change(false);
    t->Let_BackColor(Ole_RGB(255, 0, 0));
    EXPECT_EQ(t->BackColor(), Ole_RGB(255, 0, 0));

    // The locked colour, as the text is drawn.
    t->Set_Font(New_Font(QStringLiteral("Segoe UI"), 20, true));
    t->Extender()->Move(150, 150, 3000, 600);
    t->Let_Text(QStringLiteral("8888"));
    t->Let_Auto_LockedColor(true);
    t->Let_Locked(true);
    QApplication::processEvents();
    const QColor locked(77, 97, 133);
    EXPECT_EQ(t->XP_Text()->palette().color(QPalette::Active, QPalette::Text), locked);
    auto has_colour = [&](QColor c) {
        const QImage img = t->grab().toImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) | 0xFF000000u) == c.rgb()) return true;
        return false;
    };
    EXPECT_TRUE(has_colour(locked));
    t->Let_ForeColor(Ole_RGB(0, 128, 0));  // stored, but the field keeps the locked colour
    EXPECT_EQ(t->XP_Text()->palette().color(QPalette::Active, QPalette::Text), locked);
    t->Let_Locked(false);
    // Unlocking brings out the green stored while the field was locked. Writing ForeColor must
    // therefore keep the value even when it is not shown.
    EXPECT_EQ(t->XP_Text()->palette().color(QPalette::Active, QPalette::Text), QColor(0, 128, 0));
    EXPECT_FALSE(has_colour(locked));
    EXPECT_TRUE(has_colour(QColor(0, 128, 0)));
}

TEST_F(Text_Box, MouseEventsInFieldAndControlCoordinates)
{
    UVO_2013_Text_* t = Box();
    Show();
    QPointF down, move;
    QObject::connect(t, &Text_Control::MouseDown, [&](int16_t, int16_t, float x, float y) { down = {x, y}; });
    QObject::connect(t, &Text_Control::MouseMove, [&](int16_t, int16_t, float x, float y) { move = {x, y}; });
    int clicks = 0;
    QObject::connect(t, &Text_Control::Click, [&] { ++clicks; });
    Mouse(t->XP_Text(), QEvent::MouseMove, QPoint(5, 4));
    Mouse(t->XP_Text(), QEvent::MouseButtonPress, QPoint(5, 4), Qt::LeftButton, Qt::LeftButton);
    Mouse(t->XP_Text(), QEvent::MouseButtonRelease, QPoint(5, 4), Qt::LeftButton, Qt::NoButton);
    // MouseMove reports the position in the control, MouseDown the one in the field. The same
    // point (5, 4) arrives as 5 + 2 = 7 in one and as 5 in the other, so a handler cannot compare
    // the two without the offset.
    EXPECT_EQ(move, QPointF(7, 4));
    EXPECT_EQ(down, QPointF(5, 4));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Text_Box, LayoutWaitsWhileAnotherBoxIsBeingCreated)
{
    UVO_2013_Text_* t = Box();
    Show();
    const int before = t->Layout_Count();
    // A second window with a box of the same library is being created.
    Ole_Form second(QStringLiteral("Form2"), form->Environment());
    Site_Host::Placement where;
    where.Width = 1500;
    where.Height = 300;
    // The new box shares the module, and creating it sets Initializing again for the first box
    // too. The second form is not shown here, so the flag stays up while the first box is
    // refreshed and moved.
    second.Add_Control(std::make_unique<UVO_2013_Text_>(module), where);
    EXPECT_TRUE(module.Initializing);
    t->Refresh();
    t->Extender()->Move(150, 150, 2400, 315);
    EXPECT_EQ(t->Layout_Count(), before);
    // Showing the box lets the layout run again. It is hidden first because show() does nothing on
    // a widget that is already visible.
    t->hide();
    t->show();
    EXPECT_GT(t->Layout_Count(), before);
}

TEST_F(Text_Box, PersistenceRoundTrip)
{
    UVO_2013_Text_* t = Box();
    t->Let_RangeFlag(true);
    t->Let_Round(true);
    t->Let_NachKomma(2);
    t->Let_min(0.5);
    t->Let_max(99);
    t->Let_max_Range(true);
    t->Let_HoldFocusAfterRange(true);
    t->Let_Alignment(Entry_Enums::Alignment_Enum::Rechts);
    t->Let_Text(QStringLiteral("12.5"));
    t->Let_Locked(true);
    t->Let_Enabled(false);
    const Property_Bag bag = site->Save();
    const QStringList keys = bag.Keys();
    // The number of keys and their order are part of what is stored, so a property added, dropped
    // or moved shows up here.
    EXPECT_EQ(keys.size(), 33);
    EXPECT_EQ(keys.front(), QStringLiteral("min_Range"));
    EXPECT_EQ(keys.back(), QStringLiteral("ToolTipText"));
    // The colour is stored as a signed 32-bit number: 0x80000012 becomes -2147483630. Comparing it
    // with the unsigned value would fail.
    EXPECT_EQ(bag.Read_Property(QStringLiteral("ForeColor")).toLongLong(), static_cast<int32_t>(0x80000012u));

    UVO_2013_Text_* u = Box(&bag);
    EXPECT_EQ(u->Text(), QStringLiteral("12.50"));
    EXPECT_EQ(u->NachKomma(), 2);
    EXPECT_DOUBLE_EQ(u->Get_min(), 0.5);
    EXPECT_DOUBLE_EQ(u->Get_max(), 99);
    EXPECT_TRUE(u->max_Range());
    EXPECT_EQ(u->Alignment(), Entry_Enums::Alignment_Enum::Rechts);
    EXPECT_EQ(u->add_TextLeft(), -3);
    EXPECT_TRUE(u->Locked());
    // Stored disabled: the whole box is disabled, not only its edit field.
    EXPECT_FALSE(u->Enabled());
    EXPECT_FALSE(u->isEnabled());
    // Saving right after loading writes the loaded fore colour.
    Property_Bag again = site->Save();
    EXPECT_EQ(again.Read_Property(QStringLiteral("ForeColor")).toLongLong(), static_cast<int32_t>(0x80000012u));
    EXPECT_EQ(again.Read_Property(QStringLiteral("Text")).toString(), QStringLiteral("12.50"));
}

TEST_F(Text_Box, LoadingAnEmptyBagTakesTheMissingValues)
{
    Property_Bag empty;
    UVO_2013_Text_* t = Box(&empty);
    EXPECT_TRUE(t->Auto_LockedColor());
    EXPECT_TRUE(t->BackColor_Auto_Change());
    EXPECT_EQ(t->Text_BackColor(), 0xFFFFFFu);
    // Not the placing default: a new box has 0x80000012, a bag without the key gives 0x80000008.
    // The two sets of defaults must be kept apart.
    EXPECT_EQ(t->ForeColor(), 0x80000008u);
    EXPECT_TRUE(t->Enabled());
    Property_Bag flagged;
    flagged.Write_Property(QStringLiteral("RangeFlag"), Bool_Variant(true));
    UVO_2013_Text_* u = Box(&flagged);
    // The flag alone is stored, yet the range is filled with the digits and both separators. An
    // empty range would leave nothing to type.
    EXPECT_EQ(u->Range(), QStringLiteral("0123456789,."));
}

// Goes the way of a program that knows the box by name alone: register the library, create the
// object by its ProgID, place it and reach its properties through Qt's meta-object.
TEST(Text_Library, RegistersItselfAndCreatesBoxesByProgid)
{
    Memory_Com_Registry registry;
    QString error;
    const QString path = QDir(QStringLiteral(KORVAT_LIBRARY_DIR)).filePath(QStringLiteral("UVO_2013_Text.so"));
    ASSERT_TRUE(Object_Loader::Register_Library(registry, path, &error)) << error.toStdString();
    Object_Loader loader(registry);
    Ole_Form form(QStringLiteral("Form1"));
    auto control = loader.Create_Object(QStringLiteral("UVO_2013_Text.UVO_2013_Text_"), &error);
    ASSERT_TRUE(control) << error.toStdString();
    Site_Host::Placement where;
    where.Width = 1500;
    where.Height = 300;
    Control_Site* s = form.Add_Control(std::move(control), where);
    // setProperty() returns true only for a declared property. For an unknown name it would add a
    // dynamic one and return false, and reading that back would still give abc.
    EXPECT_TRUE(s->Object()->setProperty("Text", QStringLiteral("abc")));
    EXPECT_EQ(s->Object()->property("Text").toString(), QStringLiteral("abc"));
    const Member_Info* m = UVO_2013_Text_::Members().Member(QStringLiteral("Text_BackColor"));
    ASSERT_TRUE(m);
    // Callers may bind to a member by its number, so the numbers must not shift when members are
    // added or reordered. The properties run from add_TextLeft at offset 0 to this one at 0x20,
    // that is 32, which fits the 33 counted below.
    EXPECT_EQ(m->Dispid, 0x68030020);
    EXPECT_EQ(UVO_2013_Text_::Members().Member(QStringLiteral("add_TextLeft"))->Dispid, 0x68030000);
    const Member_Table& table = UVO_2013_Text_::Members();
    EXPECT_EQ(table.Member(QStringLiteral("Text"))->Dispid, 0x68030011);
    EXPECT_EQ(table.Member(QStringLiteral("RangeFlag"))->Dispid, 0x68030007);
    EXPECT_TRUE(table.Member(QStringLiteral("hWnd"))->Read_Only);
    EXPECT_EQ(table.Member(QStringLiteral("Grenzbereich_Input"))->Dispid, 0x60030038);
    EXPECT_EQ(table.Event(QStringLiteral("Click"))->Dispid, 1);
    EXPECT_EQ(table.Event(QStringLiteral("ReturnPress"))->Dispid, 11);
    int properties = 0;
    for (const Member_Info& m : table.Members()) properties += m.Kind == Member_Kind::Property;
    EXPECT_EQ(properties, 33);
    EXPECT_EQ(table.Events().size(), 11u);
    // Events are numbered from 1 in this order, so a new one put in the middle would shift those
    // after it.
    int e = 1;
    for (const char* name : {"Click", "DblClick", "KeyDown", "KeyPress", "KeyUp", "MouseDown", "MouseMove", "MouseUp",
                             "Resize", "Change", "ReturnPress"})
        EXPECT_EQ(table.Event(QString::fromLatin1(name))->Dispid, e++) << name;
}

// A disabled box looks like a disabled button of the suite: the field in the
// button's disabled grey RGB(242, 242, 242), the frame in its disabled border
// grey RGB(217, 217, 217); whether the box itself or its container is
// disabled, and back to white and the frame blue when enabled again.
TEST_F(Text_Box, ADisabledBoxTakesTheGreyOfADisabledButton)
{
    UVO_2013_Text_* t = Box();
    Show();
    const QRgb white = qRgb(255, 255, 255), blue = qRgb(106, 140, 203);
    const QRgb field = qRgb(242, 242, 242), border = qRgb(217, 217, 217);
    ASSERT_EQ(Pixel(t, 60, 10), white);
    ASSERT_EQ(Pixel(t, 60, 0), blue);
    t->Let_Enabled(false);
    EXPECT_EQ(Pixel(t, 60, 10), field);
    EXPECT_EQ(Pixel(t, 60, 0), border);
    EXPECT_EQ(Pixel(t, 0, 10), border);
    t->Let_Enabled(true);
    EXPECT_EQ(Pixel(t, 60, 10), white);
    EXPECT_EQ(Pixel(t, 60, 0), blue);
    // Disabling the form reaches the box through Qt's parent chain, without a call to
    // Let_Enabled(). The colours must therefore follow the widget's effective state, not just its
    // own property.
    form->setEnabled(false);
    EXPECT_EQ(Pixel(t, 60, 10), field);
    EXPECT_EQ(Pixel(t, 60, 20), border);
    form->setEnabled(true);
    EXPECT_EQ(Pixel(t, 60, 20), blue);
}

// The field's menu of a right click: every entry of Qt's own menu has a
// letter of its own, those Qt marks kept.
TEST_F(Text_Box, TheFieldsMenuHasALetterForEveryEntry)
{
    UVO_2013_Text_* t = Box();
    Show();
    auto* edit = t->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    QContextMenuEvent rechts(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &rechts);
    QMenu* menü = nullptr;
    // The menu opens as a window of its own and does not block, so it is looked up among the
    // visible top-level widgets once the event has returned.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menü = m;
    ASSERT_NE(menü, nullptr);
    std::set<char16_t> tasten;
    int einträge = 0;
    for (QAction* a : menü->actions()) {
        if (a->isSeparator()) continue;
        ++einträge;
        EXPECT_FALSE(Zugriffstaste(a->text()).isNull()) << a->text().toStdString();
        tasten.insert(Zugriffstaste(a->text()).unicode());
    }
    // Guards the comparison below, which an empty menu would pass with 0 letters for 0 entries.
    // Two entries sharing a letter make the set smaller: seven entries would give six.
    EXPECT_GE(einträge, 7);
    EXPECT_EQ(tasten.size(), static_cast<std::size_t>(einträge));
    menü->close();
}

}  // namespace text_box_test
