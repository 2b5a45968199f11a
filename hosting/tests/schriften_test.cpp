#include "hosting/Schriften.h"
#include "hosting/Std_Font.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace schriften_test {

// The design font and the suite's other screen fonts get the face whose
// widths come closest, however a window names them; Liberation Sans is
// among the installation's requirements (fonts-liberation).
TEST(Schriften, TheSuitesFontsGetLiberationSans)
{
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
    Schriften_Ersetzen();
    Schriften_Ersetzen();  // again: the same
    for (const char* name : {"Segoe UI", "Tahoma", "MS Sans Serif"}) {
        if (QFontDatabase::families().contains(QString::fromLatin1(name))) continue;  // the real one is there
        QFont f(QString::fromLatin1(name), 9);
        EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans")) << name;
        f.setBold(true);
        EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans")) << name;
    }
    Std_Font segoe;
    segoe.Name = QStringLiteral("Segoe UI");
    segoe.Size = 9;
    EXPECT_EQ(QFontInfo(Qt_Font(segoe, Screen_Scale{})).family(), QStringLiteral("Liberation Sans"));
}

}  // namespace schriften_test
