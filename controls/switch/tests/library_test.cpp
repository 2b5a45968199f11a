/*
 * Takes the check box's shared library through the object loader, against a registry held in
 * memory. One test follows a control from registration through creation by progid and use on a
 * form to release, unloading and unregistering. The other sets a control from the library beside
 * one of the class linked into the test, to show that each side has its own Initializing flag.
 * Registration has to come before creation, and the library is freed only once its control is
 * gone.
 */
#include "controls/switch/check/UVO_2013_Check.h"
#include "hosting/Control_Library.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace library_test {

namespace {
QString Library_Path()
{
    return QDir(QStringLiteral(KORVAT_LIBRARY_DIR)).filePath(QStringLiteral("UVO_2013_Check.so"));
}
}  // namespace

TEST(Check_Library, RegistersItselfAndCreatesControlsByProgid)
{
    Memory_Com_Registry registry;
    QString error;
    ASSERT_TRUE(Object_Loader::Register_Library(registry, Library_Path(), &error)) << error.toStdString();
    EXPECT_EQ(registry.Read(QStringLiteral("HKEY_CLASSES_ROOT\\UVO_2013_Check.UVO_2013_Check_\\Clsid"), QString()),
              QStringLiteral("{C90C48D4-DE7D-411D-B8DB-AD4C972E469B}"));

    Object_Loader loader(registry);
    {
        // The inner block ends the form, and with it the control it was given, before the loader
        // is asked to free libraries again.
        Ole_Form form(QStringLiteral("Form1"));
        auto control = loader.Create_Object(QStringLiteral("UVO_2013_Check.UVO_2013_Check_"), &error);
        ASSERT_TRUE(control) << error.toStdString();
        EXPECT_EQ(control->Class_Name(), QStringLiteral("UVO_2013_Check_"));
        Site_Host::Placement where;
        where.Name = QStringLiteral("Check1");
        where.Width = 1500;
        where.Height = 300;
        Control_Site* site = form.Add_Control(std::move(control), where);
        EXPECT_EQ(site->Object()->property("Caption").toString(), QStringLiteral("Check"));
        // setProperty returns true only for a property the class declares, so this also proves
        // that Value is reachable by name without the control's concrete type.
        EXPECT_TRUE(site->Object()->setProperty("Value", 1));
        EXPECT_EQ(site->Object()->property("Value").toInt(), 1);
        EXPECT_EQ(loader.Free_Unused_Libraries(), 0);  // an object is alive
    }
    EXPECT_EQ(loader.Free_Unused_Libraries(), 1);

    EXPECT_FALSE(loader.Create_Object(QStringLiteral("UVO_2013_Nix.UVO_2013_Nix_"), &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(Object_Loader::Unregister_Library(registry, Library_Path(), &error));
    EXPECT_FALSE(registry.Key_Exists(QStringLiteral("HKEY_CLASSES_ROOT\\UVO_2013_Check.UVO_2013_Check_")));
    // The same loader made this control earlier, yet it fails now: creation depends on the
    // registry entry, not on an earlier success.
    EXPECT_FALSE(loader.Create_Object(QStringLiteral("UVO_2013_Check.UVO_2013_Check_"), &error));
}

TEST(Check_Library, EachLibraryKeepsItsModuleDataToItself)
{
    // The test's own check boxes and those of the loaded library do not share
    // the Initializing flag: showing one of ours does not clear the library's.
    Memory_Com_Registry registry;
    ASSERT_TRUE(Object_Loader::Register_Library(registry, Library_Path()));
    Object_Loader loader(registry);
    Ole_Form form(QStringLiteral("Form1"));
    Site_Host::Placement where;
    where.Width = 1500;
    where.Height = 300;
    where.Name = QStringLiteral("Geladen");
    Control_Site* loaded =
        form.Add_Control(loader.Create_Object(QStringLiteral("UVO_2013_Check.UVO_2013_Check_")), where);
    Switch_Module ours;
    where.Name = QStringLiteral("Eigen");
    where.Visible = false;
    // Placed with Visible false, so showing the form does not show this control, and the flag in
    // ours stays set until Set_Visible(true).
    Control_Site* own = form.Add_Control(std::make_unique<UVO_2013_Check_>(ours), where);
    EXPECT_TRUE(ours.Initializing);
    form.show();
    QApplication::processEvents();
    auto* l = static_cast<Switch_Control*>(loaded->Object());
    EXPECT_GE(l->Paint_Count(), 1);  // its own Show cleared its own flag
    EXPECT_TRUE(ours.Initializing);  // ours is still waiting for its Show
    own->Set_Visible(true);
    EXPECT_FALSE(ours.Initializing);
}

}  // namespace library_test
