// GEOgraf's window found over X11 (in an X server of the test's own, skipped
// without Xvfb), and a pick from the section page into the records through
// the stand-in library.
#include "app/widgets/DIN_EN_1610.h"
#include "app/widgets/Haltungs_Seite.h"
#include "app/widgets/Seiten.h"
#include "common/Message.h"
#include "common/Registry.h"
#include "links/widgets/GG_X11_Fenster.h"
#include "links/widgets/INGRADA_Anschluss.h"
#include "testing/Ingrada_Tabellen.h"
#include "testing/Installation.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

class Eigener_X_Server {
public:
    QByteArray display;
    bool Starten()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) return false;
        for (int n = 150 + getpid() % 300, versuch = 0; versuch < 20; ++n, ++versuch) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) continue;
            p_.start(xvfb, {QStringLiteral(":%1").arg(n), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            for (int i = 0; i < 100 && p_.state() != QProcess::NotRunning; ++i) {
                if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
                    display = ":" + QByteArray::number(n);
                    return true;
                }
                QThread::msleep(50);
            }
            p_.kill();
            p_.waitForFinished();
        }
        return false;
    }
    ~Eigener_X_Server()
    {
        if (p_.state() != QProcess::NotRunning) {
            p_.terminate();
            p_.waitForFinished(3000);
        }
    }

private:
    QProcess p_;
};

}  // namespace

TEST(GG_X11_Fenster, FindsAWindowOfClassGgmainWithItsTitle)
{
    Eigener_X_Server x;
    if (!x.Starten()) GTEST_SKIP() << "Xvfb fehlt";
    int screen = 0;
    xcb_connection_t* c = xcb_connect(x.display.constData(), &screen);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    auto fenster = [&](const char* klasse, int klasse_len, const char* titel) {
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, s->root, 0, 0, 100, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          s->root_visual, 0, nullptr);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, klasse_len, klasse);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, strlen(titel), titel);
        xcb_map_window(c, w);
        return w;
    };
    fenster("xterm\0XTerm\0", 12, "Terminal");
    const xcb_window_t gg = fenster("ggmain\0GGMain\0", 14, "kanal.par (Ebene 1)");
    xcb_flush(c);
    GG_X11_Fenster x11(x.display);
    const std::vector<GG_Fenster_Info> l = x11.Fenster();
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[0].Id, gg);  // created last: on top
    EXPECT_EQ(l[0].Klasse, QStringLiteral("GGMAIN"));
    EXPECT_EQ(l[0].Titel, QStringLiteral("kanal.par (Ebene 1)"));
    EXPECT_FALSE(l[0].Minimiert);
    EXPECT_EQ(l[1].Klasse, QStringLiteral("XTERM"));
    // The link finds it there.
    GG_Umfeld u;
    u.fenster = &x11;
    GG_Link link(u);
    ASSERT_TRUE(link.GG_Find_Window());
    EXPECT_EQ(link.GG_Main_Window, gg);
    EXPECT_EQ(link.GG_Job, QStringLiteral("KANAL"));
    xcb_disconnect(c);
}

TEST(GG_X11_Fenster, WithoutAnXServerThereIsNoWindow)
{
    GG_X11_Fenster x11(QByteArrayLiteral(":4999"));
    EXPECT_TRUE(x11.Fenster().empty());
}

namespace {

class Ein_GEOgraf : public GG_Fenster {
public:
    std::vector<GG_Fenster_Info> Fenster() override { return {{5, QStringLiteral("GGMAIN"), QStringLiteral("kanal"), false}}; }
    void Maximieren(uint32_t) override {}
    void Nach_Vorne(uint32_t) override {}
};

}  // namespace

TEST(GG_Hauptfenster_Pick, SectionPickedInGeografReachesTheRecords)
{
    Test_Installation inst;
    Scripted_Messages messages;
    Aufzeichnende_Shell shell;
    ASSERT_TRUE(inst.Daten_Kopieren(QStringLiteral(KORVAT_SOURCE_DIR "/data")));
    ASSERT_TRUE(inst.Umgebung_Anlegen(messages, QStringLiteral("TEST")));
    const QString projekt = inst.Daten(QStringLiteral("Projekte/Demo.Massen"));
    ASSERT_TRUE(QFile::copy(inst.Daten(QStringLiteral("Demo/Demo.Massen")), projekt));
    {
        Registry_Store reg = Open_Registry(inst.env);
        ASSERT_TRUE(Reg_Write(reg, Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\HHK Datentechnik\\GeoGraf"),
                              QStringLiteral("Path"), QStringLiteral(KORVAT_GGOLIBR_ATTRAPPE)));
    }
    QTemporaryDir dir;
    QFile skript(dir.filePath("skript.txt"));
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    skript.write("PNRA=i-sw 102\nPNRE=I-SW 101\n");
    skript.close();
    qputenv("KORVAT_GGOLIBR_SKRIPT", dir.filePath("skript.txt").toLocal8Bit());
    qputenv("KORVAT_GGOLIBR_PROTOKOLL", dir.filePath("log.txt").toLocal8Bit());

    Hauptfenster_Dienste d;
    d.Messages = &messages;
    d.Shell = &shell;
    d.Timers = std::make_shared<Manual_Timers>();
    d.Fades = false;
    DIN_EN_1610 fenster(inst.env, std::move(d));
    Seiten_Einsetzen(fenster);
    fenster.Form_Load(projekt);
    fenster.set_Tab_Index(2);
    INGRADA_Tabellen t = Ingrada_Tabellen_Aus(fenster.Dokument().Bearbeiten());
    for (int32_t i = 1; i <= t.KSch.Anzahl; ++i) t.KSch.Array[size_t(i)].Ident.prepend(QStringLiteral("I-"));
    for (int32_t i = 1; i <= t.KHal.Anzahl; ++i) {
        auto& h = t.KHal.Array[size_t(i)];
        h.ksch_o_Ident = t.KSch.Array[size_t(h.ksch_o_Index)].Ident;
        h.ksch_u_Ident = t.KSch.Array[size_t(h.ksch_u_Index)].Ident;
    }
    INGRADA_Anschluss& a = static_cast<Haltungs_Seite&>(fenster.Seite(2)).INGRADA();
    a.Listen().Tabellen_Quelle([&t]() -> const INGRADA_Tabellen& { return t; });
    Ein_GEOgraf gg;
    a.GG().fenster = &gg;
    fenster.Dokument().set_Save(false);
    a.Haltung_GG_Click();
    const Projekt& p = fenster.Dokument().Daten();
    const Strang_Daten& s = p.Strang(p.Current_Strang);
    // Picked from I-SW 102 (INGRADA's lower manhole) to I-SW 101.
    EXPECT_EQ(s.Schächte(size_t(s.Current_Index)).Schacht_Beschreibung, QStringLiteral("I-SW 102"));
    EXPECT_EQ(s.Schächte(size_t(s.Current_Index + 1)).Schacht_Beschreibung, QStringLiteral("I-SW 101"));
    EXPECT_TRUE(fenster.Dokument().Save_Enabled());
    for (const auto& m : messages.Log()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    QFile log(dir.filePath("log.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().startsWith("oli_client_start(KANAL)\n"));
}
