// GEOgraf's window found over X11 (in an X server of the test's own, skipped
// without Xvfb).
#include "links/GG_Link.h"
#include "links/widgets/GG_X11_Fenster.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace gg_fenster_test {

namespace {

// Runs an Xvfb process of the test's own for as long as the object lives; the destructor ends it,
// so the object has to be declared before anything that talks to the display.
class Eigener_X_Server {
public:
    QByteArray display;
    bool Starten()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) return false;
        // The process id spreads the first display number over 150 to 449, so that test processes
        // running side by side seldom try the same one: id 1000 begins at 250. Twenty numbers in a
        // row are tried.
        for (int n = 150 + getpid() % 300, versuch = 0; versuch < 20; ++n, ++versuch) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) continue;
            p_.start(xvfb, {QStringLiteral(":%1").arg(n), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            // The socket file is the sign that the server is up. 100 rounds of 50 ms give it about
            // five seconds per number.
            for (int i = 0; i < 100 && p_.state() != QProcess::NotRunning; ++i) {
                if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
                    display = ":" + QByteArray::number(n);
                    return true;
                }
                QThread::msleep(50);
            }
            // The same QProcess is started again for the next number, which it refuses while the
            // old process still runs.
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
    // The class length is passed in because WM_CLASS holds two strings, each ended by a null, and
    // strlen would stop after the first: "xterm" and "XTerm" with their nulls make 12 bytes.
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
    // xcb buffers its requests; without the flush the second connection could ask before the
    // windows were ever sent.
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
    // The job is the title's file name without extension and trailing text, in upper case.
    EXPECT_EQ(link.GG_Job, QStringLiteral("KANAL"));
    xcb_disconnect(c);
}

TEST(GG_X11_Fenster, WithoutAnXServerThereIsNoWindow)
{
    // Far above the numbers Starten can reach, so no server of these tests answers there.
    GG_X11_Fenster x11(QByteArrayLiteral(":4999"));
    EXPECT_TRUE(x11.Fenster().empty());
}

}  // namespace gg_fenster_test
