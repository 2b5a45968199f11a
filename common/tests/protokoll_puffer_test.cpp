// The compact protocol text: what readers see is exactly what was written,
// whatever form it is kept in.
#include "common/Protokoll_Puffer.h"

#include <gtest/gtest.h>

namespace protokoll_puffer_test {

namespace {

TEST(ProtokollPuffer, TextBleibtZeichenGenauInBeidenFormen)
{
    struct Fall {
        const char* name;
        QString teil1, teil2;
        bool breit;
    };
    const QString alle_schmalen = [] {
        QString t;
        for (char16_t c = 1; c <= 0xFF; ++c) t += QChar(c);
        return t;
    }();
    const Fall fälle[] = {
        {"leer", QString(), QString(), false},
        {"ASCII", QStringLiteral("Länge (L): 12.500 m\r\n"), QStringLiteral("{U}x\r\n"), false},
        {"jedes Zeichen bis U+00FF", alle_schmalen, QStringLiteral("¯²³»"), false},
        {"breit ab dem zweiten Teil", QStringLiteral("Schacht "), QStringLiteral("\u2013 Nord \u20AC"), true},
        {"breit von Anfang an", QStringLiteral("\u0141\u00F3d\u017A"), QStringLiteral("ä"), true},
        {"Ersatzpaar", QStringLiteral("a"), QString::fromUtf8("\xF0\x9F\x98\x80"), true},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Protokoll_Puffer p;
        p.Anhängen(f.teil1);
        p.Anhängen(f.teil2);
        const QString erwartet = f.teil1 + f.teil2;
        EXPECT_EQ(p.Text(), erwartet);
        EXPECT_EQ(p.size(), erwartet.size());
        EXPECT_EQ(p.Breit(), f.breit);
        EXPECT_TRUE(p == erwartet);
        QString ziel = QStringLiteral(">");
        p.Anhängen_An(ziel);
        EXPECT_EQ(ziel, QStringLiteral(">") + erwartet);

        // Copies, moves and the trimmed storage keep the text.
        Protokoll_Puffer kopie = p;
        p.Zuschneiden();
        EXPECT_EQ(p.Text(), erwartet);
        EXPECT_EQ(p.Kapazität_Bytes(), erwartet.size() * (f.breit ? 2 : 1));
        Protokoll_Puffer bewegt = std::move(kopie);
        EXPECT_EQ(bewegt.Text(), erwartet);
        EXPECT_TRUE(kopie.isEmpty());
        kopie = bewegt;
        EXPECT_EQ(kopie.Text(), erwartet);
    }
}

TEST(ProtokollPuffer, LeerenBehältDenSpeicherUndBeginntSchmal)
{
    Protokoll_Puffer p;
    p.Leeren(100);
    EXPECT_EQ(p.Kapazität_Bytes(), 100);
    p.Anhängen(QStringLiteral("\u20AC"));
    EXPECT_TRUE(p.Breit());
    const qsizetype bytes = p.Kapazität_Bytes();
    // Room is made only for a text without storage: a kept one is not grown.
    p.Leeren(100000);
    EXPECT_FALSE(p.Breit());
    EXPECT_TRUE(p.isEmpty());
    EXPECT_EQ(p.Kapazität_Bytes(), bytes);
    p.Anhängen_Mehrfach(u'\u00AF', 3);
    p.Anhängen_Mehrfach(u'-', 0);
    EXPECT_EQ(p.Text(), QStringLiteral("¯¯¯"));

    // Switched off, appends are dropped until the next Leeren.
    p.Leeren(0, false);
    p += QStringLiteral("weg");
    p.Anhängen_Mehrfach(u'x', 5);
    EXPECT_TRUE(p.isEmpty());
    EXPECT_FALSE(p.Schreibt());
    p.Leeren();
    p += QStringLiteral("da");
    EXPECT_EQ(p.Text(), QStringLiteral("da"));
}

}  // namespace

}  // namespace protokoll_puffer_test
