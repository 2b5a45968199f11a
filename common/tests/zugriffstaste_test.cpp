// Access keys of menu entries: the caption marked where its letter stands,
// an "&" of the caption kept as it reads, and the caption read back.
#include "common/Zugriffstaste.h"

#include <gtest/gtest.h>

namespace zugriffstaste_test {

TEST(Zugriffstaste, MarksTheFirstLetterAndKeepsAnAmpersandAsItReads)
{
    struct Fall {
        const char* caption;
        char16_t taste;
        const char* menü;   // as the menu is given it
        char16_t gewählt;  // the key that chooses it
    };
    const Fall fälle[] = {
        {"Neu", u'N', "&Neu", u'N'},
        {"Öffnen...", u'Ö', "&Öffnen...", u'Ö'},
        // Lower case in the middle of the caption; the first "u" is the one marked.
        {"Speichern unter...", u'u', "Speichern &unter...", u'U'},
        {" als CSV-Datei in die Zwischenablage...", u'Z', " als CSV-Datei in die &Zwischenablage...", u'Z'},
        // An "&" of the caption is doubled, also right before the letter.
        {"Maß & Zahl", u'Z', "Maß && &Zahl", u'Z'},
        {"A&B", u'B', "A&&&B", u'B'},
        // A letter the caption lacks marks nothing.
        {"Beenden", u'X', "Beenden", 0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.caption);
        const QString text = Mit_Zugriffstaste(QString::fromUtf8(f.caption), QChar(f.taste));
        EXPECT_EQ(text, QString::fromUtf8(f.menü));
        EXPECT_EQ(Zugriffstaste(text), QChar(f.gewählt));
        EXPECT_EQ(Ohne_Zugriffstaste(text), QString::fromUtf8(f.caption));
    }
    // A key shown after a tab is no part of the caption.
    EXPECT_EQ(Ohne_Zugriffstaste(QStringLiteral("&Speichern...\tCtrl+S")), QStringLiteral("Speichern..."));
}

}  // namespace zugriffstaste_test
