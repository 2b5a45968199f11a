// A number wider than its label: drawn smaller, else visibly cut with the
// whole text in the tooltip; never shown cut without a mark.
#include "common/widgets/Zahl_Label.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace zahl_label_test {

namespace {

// A label whose box is the given share of the text's width at its own font.
struct Fall {
    const char* was;
    double anteil;
    bool gleiche_schrift;
    bool gekürzt;
};

}  // namespace

TEST(Zahl_Label, ATextWiderThanItsBoxIsDrawnSmallerOrCutWithAMark)
{
    const QString text = QStringLiteral("559400100,000 m³");
    const Fall fälle[] = {
        {"fits", 1.2, true, false},
        {"a little too wide: a smaller font", 0.9, false, false},
        {"far too wide: cut at its end", 0.5, false, true},
    };
    for (const Fall& f : fälle) {
        Zahl_Label l(text, nullptr);
        QFont schrift = l.font();
        schrift.setPixelSize(16);
        l.setFont(schrift);
        l.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l.setToolTip(QStringLiteral("[m³]"));
        const int breite = QFontMetrics(schrift).horizontalAdvance(text);
        l.resize(static_cast<int>(breite * f.anteil), 20);
        const Zahl_Label::Einpassung e = l.Einpassen();
        EXPECT_EQ(e.Font == l.font(), f.gleiche_schrift) << f.was;
        EXPECT_EQ(e.Gekürzt, f.gekürzt) << f.was;
        EXPECT_LE(QFontMetrics(e.Font).horizontalAdvance(e.Text), l.width()) << f.was;
        if (f.gekürzt) {
            EXPECT_TRUE(e.Text.endsWith(QChar(0x2026))) << f.was;
            EXPECT_TRUE(text.startsWith(e.Text.chopped(1))) << f.was;
            EXPECT_EQ(l.Gezeigter_Tooltip(), text + QStringLiteral("\n[m³]")) << f.was;
        } else {
            EXPECT_EQ(e.Text, text) << f.was;
            EXPECT_EQ(l.Gezeigter_Tooltip(), QStringLiteral("[m³]")) << f.was;
            // Never below three quarters of the label's own size.
            EXPECT_GE(e.Font.pixelSize(), 12) << f.was;
        }
    }
}

}  // namespace zahl_label_test
