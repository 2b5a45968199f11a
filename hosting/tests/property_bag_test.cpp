/*
 * Checks a store of named property values: what defaults do on reading and writing, how fonts are
 * kept apart from their owners, and the text form that Save writes and Load reads. Values go in
 * and come out as QVariant; the Variant_To_ functions then turn them into typed values, returning
 * an Ole_Error and filling the variable passed in. An entry in the text is one line of key, type
 * letter and value, parted by tabs. The round trips load into a second bag, so that an answer can
 * only come from the text.
 */
#include "hosting/Ole_Variant.h"
#include "hosting/Property_Bag.h"
#include "testing/Deutsches_Zahlenformat.h"

#include <gtest/gtest.h>

namespace property_bag_test {

TEST(Property_Bag, AMissingKeyReadsAsItsDefault)
{
    Property_Bag bag;
    EXPECT_EQ(bag.Read_Property(QStringLiteral("Style"), 2).toInt(), 2);
    // Without a default, a missing key gives an invalid QVariant.
    EXPECT_FALSE(bag.Read_Property(QStringLiteral("Font")).isValid());
    // The stored 0 must win over the default 2: whether the key is there decides, not whether its
    // value is zero.
    bag.Write_Property(QStringLiteral("Style"), 0);
    EXPECT_EQ(bag.Read_Property(QStringLiteral("Style"), 2).toInt(), 0);
    EXPECT_EQ(bag.Read_Property(QStringLiteral("STYLE"), 2).toInt(), 0);  // keys ignore case
}

TEST(Property_Bag, WritingWithoutDefaultAlwaysWritesAndWithDefaultLeavesDefaultsOut)
{
    Property_Bag bag;
    bag.Write_Property(QStringLiteral("Caption"), QStringLiteral("Check"));
    bag.Write_Property(QStringLiteral("Value"), QVariant::fromValue<int16_t>(0));
    EXPECT_EQ(bag.Keys(), (QStringList{QStringLiteral("Caption"), QStringLiteral("Value")}));

    // The value equals the default, so no entry is made. A later read gets it back only by passing
    // the same default.
    bag.Write_Property(QStringLiteral("Line_Color_1"), 13339754, 13339754);
    EXPECT_FALSE(bag.Contains(QStringLiteral("Line_Color_1")));
    bag.Write_Property(QStringLiteral("BorderDraw"), Bool_Variant(true), false);
    EXPECT_TRUE(bag.Contains(QStringLiteral("BorderDraw")));
    // Back to the default: the older entry goes out.
    bag.Write_Property(QStringLiteral("BorderDraw"), Bool_Variant(false), false);
    EXPECT_FALSE(bag.Contains(QStringLiteral("BorderDraw")));
    // A Boolean True equals -1.
    bag.Write_Property(QStringLiteral("Visible"), QVariant(true), -1);
    // The two differ in type, a bool and an int, yet count as equal, so nothing is stored.
    EXPECT_FALSE(bag.Contains(QStringLiteral("Visible")));
    // Texts compare exactly.
    bag.Write_Property(QStringLiteral("Text"), QStringLiteral("A"), QStringLiteral("a"));
    // Unlike keys, values are compared with their case: "A" is not the default "a", so it is
    // written.
    EXPECT_TRUE(bag.Contains(QStringLiteral("Text")));
}

TEST(Property_Bag, AStoredTextWhereANumberIsWantedIsATypeMismatch)
{
    Property_Bag bag;
    bag.Write_Property(QStringLiteral("Style"), QStringLiteral("breit"));
    int32_t style = 2;
    // The default 2 stands in for a missing key only, not for a stored value that can't be
    // converted. The failed conversion leaves style as it was.
    EXPECT_EQ(Variant_To_Long(bag.Read_Property(QStringLiteral("Style"), 2), style), Ole_Error::Type_Mismatch);
    EXPECT_EQ(style, 2);
}

TEST(Property_Bag, AFontIsKeptAsWrittenAndEachReaderGetsItsOwnObject)
{
    Property_Bag bag;
    Font_Ref written = New_Font(QStringLiteral("Tahoma"), 8);
    bag.Write_Property(QStringLiteral("Font"), Font_Variant(written));
    // Font_Ref is a shared reference. Had the bag kept the reference itself, this change would
    // show up in both fonts read below.
    written->Bold = true;  // after the save
    Font_Ref a, b;
    ASSERT_EQ(Variant_To_Font(bag.Read_Property(QStringLiteral("Font")), a), Ole_Error::None);
    ASSERT_EQ(Variant_To_Font(bag.Read_Property(QStringLiteral("Font")), b), Ole_Error::None);
    ASSERT_TRUE(a && b);
    // This compares the references, the next line the fonts they point to: two objects with equal
    // contents.
    EXPECT_NE(a, b);
    EXPECT_EQ(*a, *b);
    EXPECT_FALSE(a->Bold);
}

TEST(Property_Bag, TheTextFormKeepsEveryKindOfValue)
{
    Property_Bag bag;
    QImage img(3, 2, QImage::Format_ARGB32);
    img.fill(qRgba(10, 20, 30, 255));
    auto font = New_Font(QStringLiteral("Segoe UI"), 9, true);
    font->Underline = true;
    // Tab parts the fields of an entry and the bar parts the fields of a font, so both must
    // survive inside a plain text, as must a backslash at its end.
    bag.Write_Property(QStringLiteral("Caption"), QStringLiteral("Zeile 1\tTab|Strich\\"));
    bag.Write_Property(QStringLiteral("Value"), QVariant::fromValue<int16_t>(-1));
    bag.Write_Property(QStringLiteral("BackColor"), Color_Variant(0x8000000Fu));
    bag.Write_Property(QStringLiteral("Size"), QVariant(8.25f));
    bag.Write_Property(QStringLiteral("Font"), Font_Variant(font));
    bag.Write_Property(QStringLiteral("Picture"), Picture_Variant(New_Picture(img)));
    // A picture property without a picture is still an entry. It must read back without an error
    // and with handle 0.
    bag.Write_Property(QStringLiteral("SwitchPicture"), Picture_Variant(nullptr));
    // A variant without a value keeps its key too, or the comparison of the keys below would fail.
    bag.Write_Property(QStringLiteral("Leer"), QVariant());

    Property_Bag back;
    ASSERT_TRUE(back.Load(bag.Save()));
    EXPECT_EQ(back.Keys(), bag.Keys());
    EXPECT_EQ(back.Read_Property(QStringLiteral("Caption")).toString(), QStringLiteral("Zeile 1\tTab|Strich\\"));
    int16_t v = 0;
    EXPECT_EQ(Variant_To_Integer(back.Read_Property(QStringLiteral("Value")), v), Ole_Error::None);
    EXPECT_EQ(v, -1);
    OLE_COLOR c = 0;
    EXPECT_EQ(Variant_To_Color(back.Read_Property(QStringLiteral("BackColor")), c), Ole_Error::None);
    // The top bit is set, so the colour would be negative as a signed 32-bit number; it has to
    // come back unchanged.
    EXPECT_EQ(c, 0x8000000Fu);
    Font_Ref f;
    ASSERT_EQ(Variant_To_Font(back.Read_Property(QStringLiteral("Font")), f), Ole_Error::None);
    ASSERT_TRUE(f);
    EXPECT_EQ(*f, *font);
    Picture_Ref p, none;
    ASSERT_EQ(Variant_To_Picture(back.Read_Property(QStringLiteral("Picture")), p), Ole_Error::None);
    // Stops the test here if there is no image, since the next line reads a pixel through p.
    ASSERT_NE(Picture_Handle(p), 0);
    // The last pixel of the 3 by 2 image.
    EXPECT_EQ(p->Image().pixel(2, 1), qRgba(10, 20, 30, 255));
    ASSERT_EQ(Variant_To_Picture(back.Read_Property(QStringLiteral("SwitchPicture")), none), Ole_Error::None);
    EXPECT_EQ(Picture_Handle(none), 0);
}

// A control's saved properties read back on any desktop: on a German one the
// C library would write "8,25", which the reader refuses.
TEST(Property_Bag, FractionsKeepTheirPointOnAGermanDesktop)
{
    // Stays in scope to the end of the test, so saving, loading and the number texts are all tried
    // under it.
    Deutsches_Zahlenformat deutsch;
    if (!deutsch.Gesetzt()) GTEST_SKIP() << "no German locale installed";
    Property_Bag bag;
    bag.Write_Property(QStringLiteral("Size"), QVariant(8.25f));
    // 0.1 has no exact binary form. 17 significant digits are enough to get the very same double
    // back, which the exact comparison below relies on.
    bag.Write_Property(QStringLiteral("Ratio"), QVariant(0.1));
    bag.Write_Property(QStringLiteral("Font"), Font_Variant(New_Font(QStringLiteral("Tahoma"), 9.75)));
    const QByteArray text = bag.Save();
    EXPECT_TRUE(text.contains("Size\tS\t8.25\n")) << text.constData();
    EXPECT_TRUE(text.contains("Ratio\tD\t0.10000000000000001\n")) << text.constData();  // 17 digits
    EXPECT_TRUE(text.contains("Tahoma|9.75|")) << text.constData();

    Property_Bag back;
    ASSERT_TRUE(back.Load(text)) << text.constData();
    float size = 0;
    EXPECT_EQ(Variant_To_Single(back.Read_Property(QStringLiteral("Size")), size), Ole_Error::None);
    EXPECT_EQ(size, 8.25f);
    double ratio = 0;
    EXPECT_EQ(Variant_To_Double(back.Read_Property(QStringLiteral("Ratio")), ratio), Ole_Error::None);
    EXPECT_EQ(ratio, 0.1);
    Font_Ref f;
    ASSERT_EQ(Variant_To_Font(back.Read_Property(QStringLiteral("Font")), f), Ole_Error::None);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Size, 9.75);
    // A number asked for as text: 15 digits for a double, 7 for a single.
    QString as_text;
    EXPECT_EQ(Variant_To_String(QVariant(2.5), as_text), Ole_Error::None);
    EXPECT_EQ(as_text, QStringLiteral("2.5"));
    // With 17 digits the single would read 0.10000000149011612.
    EXPECT_EQ(Variant_To_String(QVariant(0.1f), as_text), Ole_Error::None);
    EXPECT_EQ(as_text, QStringLiteral("0.1"));
}

TEST(Property_Bag, ADamagedTextIsRefusedAndLeavesTheBagEmpty)
{
    Property_Bag bag;
    bag.Write_Property(QStringLiteral("A"), 1);
    // The first line is well formed, the second is not. Load keeps neither Caption nor the A that
    // was in the bag before.
    EXPECT_FALSE(bag.Load("Caption\tT\tok\nBroken line without tabs\n"));
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_FALSE(bag.Load("Value\tI\t99999\n"));  // out of the 16-bit range
    // The font's size field holds x where a number is needed.
    EXPECT_FALSE(bag.Load("Font\tF\tArial|x|0|0|0|0|0\n"));
}

}  // namespace property_bag_test
