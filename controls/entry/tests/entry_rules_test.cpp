// The number entry rules on an edit field held in memory: no widget involved.
#include "common/Message.h"
#include "controls/entry/Entry_Rules.h"
#include "testing/Deutsches_Zahlenformat.h"

#include <gtest/gtest.h>

namespace entry_rules_test {

namespace {

// Checks the number rules on plain text in memory: reading a number, rounding it, filtering typed
// and pasted characters, putting bounds in, and finding what changed between two texts. Test_Field
// implements Edit_Field over public members, so a test sets text, cursor and selection directly
// and then reads back what a rule wrote. Filter sends one character through Range_Input and
// returns the code that is left of it. The Range_Check tests share a rule set and a message
// recorder, built anew for each test, so a rule switched on early in a test still holds for its
// later fields.
class Test_Field : public Edit_Field {
public:
    // A negative start puts the cursor behind the last character, as after typing: "12" alone
    // gives start 2 and nothing selected.
    explicit Test_Field(QString t = QString(), int32_t start = -1, int32_t length = 0)
        : text(std::move(t)), start(start < 0 ? static_cast<int32_t>(text.size()) : start), length(length)
    {}
    QString Text() const override { return text; }
    void Set_Text(const QString& t) override
    {
        text = t;
        // Counts a write of the same text too, so a test can tell an untouched field from a
        // rewritten one.
        ++writes;
    }
    int32_t Sel_Start() const override { return start; }
    int32_t Sel_Length() const override { return length; }
    void Set_Selection(int32_t s, int32_t l) override
    {
        start = s;
        length = l;
    }
    bool Field_Enabled() const override { return enabled; }
    void Take_Focus() override { focused = true; }

    // Must stay declared before start: members are initialised in the order of declaration, and
    // the constructor takes the default start from the length of this text.
    QString text;
    int32_t start, length;
    bool enabled = true;
    bool focused = false;
    int writes = 0;
};

// Range_Input answers by changing its third argument: the code stays when the key is accepted,
// becomes another code when it is replaced, and becomes 0 when it is swallowed. The field is only
// read, so a test need not reset it.
int16_t Filter(const QString& range, const Test_Field& field, QChar c)
{
    int16_t k = static_cast<int16_t>(c.unicode());
    Range_Input(field, range, k);
    return k;
}

}  // namespace

TEST(Text_Value, ReadsTheLeadingNumber)
{
    // Blanks, tabs and line feeds are skipped even between digits, and the reading stops at the
    // first character that cannot continue the number, so "1,5" is 1. An exponent without digits
    // is dropped ("2E+" is 2), and one too large gives 0. Four hex digits are taken as a signed
    // 16-bit number: &HFFFF is 65535 - 65536 = -1, while &H10000 is 65536. 8 is no octal digit, so
    // "&O8" is 0.
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5}, {"1,5", 1},     {" 1 2 . 5 ", 12.5}, {"\t3\n4", 34}, {"-.5", -0.5},      {"+7", 7},
        {"1E2x", 100},  {"1e-2", 0.01}, {"1Ex", 1},          {"2E+", 2},     {"abc", 0},         {"", 0},
        {"3.4.5", 3.4}, {"&HFF", 255},  {"&hff", 255},       {"&HFFFF", -1}, {"&H10000", 65536}, {"&O17", 15},
        {"&O8", 0},     {"&X1", 0},     {"1e400", 0},        {"12abc", 12},  {"- 3", -3},        {".", 0},
        {"0.1", 0.1},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Text_Value(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Round_Input, WritesTheValueWithDDecimals)
{
    // A carry may run through the whole number: 9.995 with two decimals becomes 10.00. A negative
    // D, as in the "12" case, adds neither a point nor decimals. A text without a number is
    // written as a formatted 0.
    struct Case {
        const char* text;
        int16_t D;
        const char* result;
    } cases[] = {
        {"12.3", 3, "12.300"},  // the formatter's own example
        {"", 1, "0.0"},
        {"12.5", 0, "13"},
        {"7", 3, "7.000"},
        {"1,5", 2, "1.00"},  // the comma stops the reading
        {"0.5", 2, "0.50"},
        {"-2.5", 0, "-3"},     // half away from zero
        {"2.675", 2, "2.68"},  // decimal, not the binary 2.67499999...
        {"1.005", 2, "1.01"},
        {"9.995", 2, "10.00"},
        {".999", 2, "1.00"},
        {"-0.4", 0, "0"},  // no "-0"
        {"-0.04", 1, "0.0"},
        {"12", -1, "12"},
        {"1E3", 1, "1000.0"},
        {"0.30000000000000004", 3, "0.300"},
        {"123456789012.345", 2, "123456789012.35"},
        {"abc", 2, "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Round_Input(QString::fromUtf8(c.text), c.D), QString::fromUtf8(c.result)) << c.text << " " << c.D;
}

TEST(Range_Input, FiltersTypedCharacters)
{
    const QString def = Default_Range();
    EXPECT_EQ(def, QStringLiteral("0123456789,."));
    // A comma after 12 arrives as a point; a second separator is swallowed.
    EXPECT_EQ(Filter(def, Test_Field("12"), ','), '.');
    EXPECT_EQ(Filter(def, Test_Field("12."), ','), 0);
    EXPECT_EQ(Filter(def, Test_Field("12."), '.'), 0);
    // A point inside the selection still counts.
    EXPECT_EQ(Filter(def, Test_Field("1.2", 0, 3), '.'), 0);
    // With ":" allowed both separators become ":" and may repeat.
    const QString time = QStringLiteral("0123456789,.:");
    EXPECT_EQ(Filter(time, Test_Field("12"), ','), ':');
    // The colon already in "12:30" does not block another one, unlike the single decimal separator
    // above.
    EXPECT_EQ(Filter(time, Test_Field("12:30"), '.'), ':');
    EXPECT_EQ(Filter(time, Test_Field("12:30"), ':'), ':');
    // Digits pass, letters never do, even when allowed.
    EXPECT_EQ(Filter(def, Test_Field("1"), '7'), '7');
    EXPECT_EQ(Filter(QStringLiteral("abc"), Test_Field(), 'a'), 0);
    // A point is refused when the range does not name it, even though the field has no separator
    // yet.
    EXPECT_EQ(Filter(QStringLiteral("0123456789"), Test_Field("1"), '.'), 0);
    // Backspace always passes; Escape and control characters never.
    EXPECT_EQ(Filter(QString(), Test_Field("1"), QChar(8)), 8);
    EXPECT_EQ(Filter(def, Test_Field("1"), QChar(27)), 0);
    // Listing the control character in the range does not let it through.
    EXPECT_EQ(Filter(def + QChar(3), Test_Field("1"), QChar(3)), 0);
    // An empty range refuses even digits; it does not mean that anything may be typed.
    EXPECT_EQ(Filter(QString(), Test_Field("1"), '1'), 0);
}

TEST(Range_Input, MinusOnlyAtTheStart)
{
    const QString def = Default_Range();
    const QString neg = QStringLiteral("-0123456789,.");
    EXPECT_EQ(Filter(def, Test_Field(""), '-'), 0);
    EXPECT_EQ(Filter(neg, Test_Field(""), '-'), '-');
    EXPECT_EQ(Filter(neg, Test_Field("12", 0), '-'), '-');
    // The minus is taken only with the cursor at 0; behind the 1 it is swallowed although the text
    // has no minus yet.
    EXPECT_EQ(Filter(neg, Test_Field("12", 1), '-'), 0);
    EXPECT_EQ(Filter(neg, Test_Field("12", 2), '-'), 0);
    // Position 0 is not enough when the text already starts with a minus that would remain.
    EXPECT_EQ(Filter(neg, Test_Field("-12", 0), '-'), 0);
    // Here the selection covers the old minus, which the new one replaces. The decimal point is
    // treated more strictly: one inside the selection still blocks a second.
    EXPECT_EQ(Filter(neg, Test_Field("-12", 0, 3), '-'), '-');
    EXPECT_EQ(Filter(neg, Test_Field("-12", 1, 2), '-'), 0);
}

TEST(Key_Ascii, FromTheKeyAndItsModifiers)
{
    // Ctrl with a letter gives the letter's place in the alphabet (C is 3, V is 22, X is 24),
    // whatever text comes with the key event.
    EXPECT_EQ(Key_Ascii(Qt::Key_C, Qt::ControlModifier, QString()), 3);
    EXPECT_EQ(Key_Ascii(Qt::Key_V, Qt::ControlModifier, QStringLiteral("v")), 22);
    EXPECT_EQ(Key_Ascii(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier, QString()), 24);
    // Ctrl+A selects the whole text: no character; with Shift it is one.
    EXPECT_EQ(Key_Ascii(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")), 0);
    EXPECT_EQ(Key_Ascii(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("\x01")), 1);
    EXPECT_EQ(Key_Ascii(Qt::Key_B, Qt::ControlModifier, QStringLiteral("\x02")), 2);
    EXPECT_EQ(Key_Ascii(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")), 13);
    // The keypad's Enter counts as Return even when the event carries no text.
    EXPECT_EQ(Key_Ascii(Qt::Key_Enter, Qt::KeypadModifier, QString()), 13);
    EXPECT_EQ(Key_Ascii(Qt::Key_Escape, Qt::NoModifier, QString()), 27);
    EXPECT_EQ(Key_Ascii(Qt::Key_Backspace, Qt::NoModifier, QString()), 8);
    // Delete is no character here although its event carries the text 0x7F; taken from the text it
    // would arrive as 127.
    EXPECT_EQ(Key_Ascii(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")), 0);
    EXPECT_EQ(Key_Ascii(Qt::Key_Left, Qt::NoModifier, QString()), 0);
    EXPECT_EQ(Key_Ascii(Qt::Key_Comma, Qt::NoModifier, QStringLiteral(",")), ',');
    EXPECT_EQ(Key_Ascii(Qt::Key_Adiaeresis, Qt::NoModifier, QStringLiteral("ä")), 0xE4);
    // The code is the UTF-16 unit of the character, not its place in an 8-bit code page: the euro
    // sign gives 8364, which still fits into 16 signed bits.
    EXPECT_EQ(Key_Ascii(Qt::Key_E, Qt::GroupSwitchModifier, QStringLiteral("€")), static_cast<int16_t>(0x20AC));
}

namespace {
// A test switches on the rules it needs and leaves the others at their defaults;
// ACommaIsReadAsAPoint, for one, relies on the message being off by default.
struct Range_Check : ::testing::Test {
    Scripted_Messages messages;
    Entry_Rules rules;
};
}  // namespace

TEST_F(Range_Check, AValueOnABoundStays)
{
    rules.min_Range = rules.max_Range = true;
    rules.min = 0;
    rules.max = 100;
    rules.min_ShowMSG = rules.max_ShowMSG = true;
    // Both bounds belong to the allowed range, so 0 and 100 pass just as 50 does.
    for (const char* t : {"0", "100", "50"}) {
        Test_Field f(QString::fromUtf8(t));
        EXPECT_TRUE(Grenzbereich_Input(f, rules, &messages));
        EXPECT_EQ(f.text, QString::fromUtf8(t));
        // The field must not be written at all, not even with the same text.
        EXPECT_EQ(f.writes, 0);
    }
    EXPECT_TRUE(messages.Log().empty());
}

TEST_F(Range_Check, BelowTheMinimumPutsTheBoundInWithItsMessage)
{
    rules.min_Range = true;
    rules.min = 0.5;
    rules.min_ShowMSG = true;
    Test_Field f("0.2");
    QString shown_while_message;
    int after = 0;
    // False reports that the value was replaced. The callback is optional, as the later calls
    // show, and runs once for this one correction.
    EXPECT_FALSE(Grenzbereich_Input(f, rules, &messages, [&] { ++after; }));
    // Without Round the bound is written in its short form, with no zero before the point; with
    // Round and two decimals the same bound becomes "0.50" below.
    EXPECT_EQ(f.text, QStringLiteral(".5"));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt,
              QStringLiteral("Der vorgegebene Minimalwert '.5' wurde unterschritten. Der Wert wird zurück gesetzt!"));
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Minimaler Eingabewert unterschritten"));
    EXPECT_EQ(messages.Log()[0].style, Msg::OK | Msg::Information);
    EXPECT_EQ(after, 1);

    rules.Round = true;
    rules.NachKomma = 2;
    Test_Field g("0.2");
    EXPECT_FALSE(Grenzbereich_Input(g, rules, &messages));
    EXPECT_EQ(g.text, QStringLiteral("0.50"));
}

TEST_F(Range_Check, ACommaIsReadAsAPoint)
{
    rules.max_Range = true;
    rules.max = 100;
    Test_Field f("150,5");
    EXPECT_FALSE(Grenzbereich_Input(f, rules, &messages));
    EXPECT_EQ(f.text, QStringLiteral("100"));
    EXPECT_TRUE(messages.Log().empty());  // message off
    rules.min_Range = true;
    rules.min = 0;
    // Both bounds are on now: the lower one turns -0.5 into 0, which the upper one leaves alone.
    Test_Field g("-0.5");
    EXPECT_FALSE(Grenzbereich_Input(g, rules, &messages));
    EXPECT_EQ(g.text, QStringLiteral("0"));
}

// The bound in the message and in the field keeps its point on a German
// desktop, where the C library writes "2,75".
TEST_F(Range_Check, TheBoundKeepsItsPointOnAGermanDesktop)
{
    Deutsches_Zahlenformat deutsch;
    // Without the locale the decimal point would prove nothing, so the test is skipped and not
    // counted as passed.
    if (!deutsch.Gesetzt()) GTEST_SKIP() << "no German locale installed";
    rules.max_Range = rules.max_ShowMSG = true;
    rules.max = 2.75;
    Test_Field f("3,5");
    EXPECT_FALSE(Grenzbereich_Input(f, rules, &messages));
    EXPECT_EQ(f.text, QStringLiteral("2.75"));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt,
              QStringLiteral("Der vorgegebene Maximalwert '2.75' wurde überschritten. Der Wert wird zurück gesetzt!"));
    // Rounded to one decimal: 2.75 goes up to 2.8, and 1.25 entered stays 1.3.
    rules.Round = true;
    rules.NachKomma = 1;
    Test_Field g("3");
    EXPECT_FALSE(Commit_Input(g, rules, &messages));
    EXPECT_EQ(g.text, QStringLiteral("2.8"));
    Test_Field h("1.25");
    EXPECT_TRUE(Commit_Input(h, rules, &messages));
    EXPECT_EQ(h.text, QStringLiteral("1.3"));
}

TEST_F(Range_Check, MinAboveMaxGivesMinThenMax)
{
    rules.min_Range = rules.max_Range = rules.min_ShowMSG = rules.max_ShowMSG = true;
    rules.min = 5;
    rules.max = 3;
    // 1 is below 5 and becomes 5; the check of the maximum then works on the new value, finds 5
    // above 3 and writes 3. That makes two writes and two messages, and the maximum wins.
    Test_Field f("1");
    EXPECT_FALSE(Grenzbereich_Input(f, rules, &messages));
    EXPECT_EQ(f.text, QStringLiteral("3"));
    EXPECT_EQ(f.writes, 2);
    ASSERT_EQ(messages.Log().size(), 2u);
    EXPECT_EQ(messages.Log()[1].prompt,
              QStringLiteral("Der vorgegebene Maximalwert '3' wurde überschritten. Der Wert wird zurück gesetzt!"));
    EXPECT_EQ(messages.Log()[1].title, QStringLiteral("Maximaler Eingabewert überschritten"));
}

TEST_F(Range_Check, HoldFocusSelectsTheTextAndFocusesOnlyAnEnabledField)
{
    rules.max_Range = rules.HoldFocusAfterRange = true;
    rules.max = 10;
    // Starts with the cursor at 1 and nothing selected, so the selection from 0 with length 2 can
    // only come from the correction, which has written "10".
    Test_Field f("20", 1, 0);
    EXPECT_FALSE(Grenzbereich_Input(f, rules, &messages));
    EXPECT_TRUE(f.focused);
    EXPECT_EQ(f.start, 0);
    EXPECT_EQ(f.length, 2);
    Test_Field g("20", 1, 0);
    g.enabled = false;
    EXPECT_FALSE(Grenzbereich_Input(g, rules, &messages));
    EXPECT_FALSE(g.focused);
    // A disabled field is still selected; only the focus is withheld.
    EXPECT_EQ(g.length, 2);
}

TEST_F(Range_Check, CommitFormatsFirst)
{
    rules.Round = true;
    rules.NachKomma = 3;
    Test_Field f("7");
    // No bound is on yet, so the commit formats the text and reports success.
    EXPECT_TRUE(Commit_Input(f, rules, &messages));
    EXPECT_EQ(f.text, QStringLiteral("7.000"));
    Test_Field g("");
    Commit_Input(g, rules, &messages);
    EXPECT_EQ(g.text, QStringLiteral("0.000"));
    // A text without a number counts as 0, and a lower bound above 0 replaces it.
    rules.min_Range = true;
    rules.min = 1;
    // Formatting turns "abc" into "0.000", the check finds 0 below 1, and the bound goes in with
    // the same three decimals.
    Test_Field h("abc");
    EXPECT_FALSE(Commit_Input(h, rules, &messages));
    EXPECT_EQ(h.text, QStringLiteral("1.000"));
}

TEST(Filter_Insertion, PastedTextGoesThroughTheFilter)
{
    const QString def = Default_Range();
    EXPECT_EQ(Filter_Insertion("", 0, 0, "12,5", def), std::optional<QString>("12.5"));
    // The comma would be a second separator, and one refused character rejects the whole
    // insertion; the 5 is not put in alone.
    EXPECT_EQ(Filter_Insertion("1.2", 3, 0, ",5", def), std::nullopt);
    EXPECT_EQ(Filter_Insertion("", 0, 0, "1a", def), std::nullopt);
    EXPECT_EQ(Filter_Insertion("", 0, 0, "1\t", def), std::nullopt);
    const QString neg = QStringLiteral("-0123456789.");
    // The insertion replaces the selected "12", so its minus lands at the start of the text.
    EXPECT_EQ(Filter_Insertion("12", 0, 2, "-5", neg), std::optional<QString>("-5"));
    EXPECT_EQ(Filter_Insertion("12", 1, 0, "-", neg), std::nullopt);
    // The characters are judged where they would stand: the minus comes behind the 5 and is
    // refused, and the 5 with it.
    EXPECT_EQ(Filter_Insertion("", 0, 0, "5-", neg), std::nullopt);
}

TEST(Change_Between, OneReplacement)
{
    // The arguments are the old text, the start and length of its selection, and the new text.
    // With the cursor at 2 the "12" before it is unchanged and the rest is new.
    Text_Change c = Change_Between("12", 2, 0, "12,5");
    EXPECT_EQ(c.Start, 2);
    EXPECT_EQ(c.Removed, 0);
    EXPECT_EQ(c.Inserted, QStringLiteral(",5"));
    // The selected "23" is gone; of the three new characters the 1 and the 4 were there before,
    // which leaves "x".
    c = Change_Between("1234", 1, 2, "1x4");
    EXPECT_EQ(c.Start, 1);
    EXPECT_EQ(c.Removed, 2);
    EXPECT_EQ(c.Inserted, QStringLiteral("x"));
    // Dropped elsewhere than the selection: found by comparing both ends.
    c = Change_Between("1234", 0, 0, "12a34");
    EXPECT_EQ(c.Start, 2);
    EXPECT_EQ(c.Removed, 0);
    EXPECT_EQ(c.Inserted, QStringLiteral("a"));
}

}  // namespace entry_rules_test
