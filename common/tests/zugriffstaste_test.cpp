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
        const char* menü;  // as the menu is given it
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

// Qt's menu of a text field in German, which leaves two entries without a
// key: "Löschen" takes its free first letter; "Alles auswählen" finds A taken
// (Ausschneiden) for both its words and L taken (Löschen now), so the next
// free letter, the first e.
TEST(Zugriffstaste, EntriesOfOthersWithoutOneGetAFreeLetter)
{
    const QStringList qt = {QStringLiteral("&Rückgängig\tStrg+Z"),
                            QStringLiteral("Wieder&herstellen\tStrg+Y"),
                            QString(),
                            QStringLiteral("&Ausschneiden\tStrg+X"),
                            QStringLiteral("&Kopieren\tStrg+C"),
                            QStringLiteral("Einf&ügen\tStrg+V"),
                            QStringLiteral("Löschen"),
                            QString(),
                            QStringLiteral("Alles auswählen\tStrg+A")};
    QStringList erwartet = qt;
    erwartet[6] = QStringLiteral("&Löschen");
    erwartet[8] = QStringLiteral("All&es auswählen\tStrg+A");
    EXPECT_EQ(Zugriffstasten_Ergänzen(qt), erwartet);
    // An "&" of its own stays one; a text of no letters gets no key.
    EXPECT_EQ(Zugriffstasten_Ergänzen({QStringLiteral("Maß && Zahl"), QStringLiteral("--")}),
              (QStringList{QStringLiteral("&Maß && Zahl"), QStringLiteral("--")}));
}

}  // namespace zugriffstaste_test
