#include "common/widgets/Fenster.h"

#include "common/Dienste.h"
#include "common/Fensterbild.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Str.h"
#include "common/Umgebung.h"
#include "common/widgets/Dialog_Rolle.h"
#include "common/widgets/Fokus.h"
#include "common/widgets/X_Verbindung.h"
#include "hosting/Control_Environment.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <cmath>
#include <optional>

Arbeitsbereich Area_Of(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

QRect Rect_Of(const Arbeitsbereich& a) { return QRect(a.left, a.top, a.Width(), a.Height()); }

namespace {
namespace hier {

std::vector<Bildschirm> Desktop_Screens()
{
    std::vector<Bildschirm> screens;
    for (QScreen* s : QGuiApplication::screens())
        screens.push_back({Area_Of(s->geometry()), Area_Of(s->availableGeometry())});
    return screens;
}

int Desktop_Primary()
{
    const QList<QScreen*> all = QGuiApplication::screens();
    const qsizetype i = all.indexOf(QGuiApplication::primaryScreen());
    return i < 0 ? 0 : int(i);
}

void Pause_With_Events(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Is_Sizable(const QWidget* w) { return w->minimumSize() != w->maximumSize(); }

QRect Normal_Geometry(const QWidget* w)
{
    if (w->isWindow() && (w->isMaximized() || w->isMinimized() || w->isFullScreen())) {
        const QRect n = w->normalGeometry();
        if (n.isValid()) return n;
    }
    return w->geometry();
}

// Windows no window manager frames.
bool Frameless(const QWidget* w)
{
    const Qt::WindowType t = w->windowType();
    return (w->windowFlags() & Qt::FramelessWindowHint) || t == Qt::Popup || t == Qt::ToolTip ||
           t == Qt::SplashScreen || t == Qt::Desktop || w->testAttribute(Qt::WA_DontShowOnScreen);
}

// The frame the window manager gave the window; none before it framed it.
Fensterrahmen Own_Frame(const QWidget* w)
{
    if (!w->isVisible()) return {};
    return Rahmen_Zwischen(Area_Of(w->frameGeometry()), Area_Of(w->geometry()));
}

// A window's screen in device pixels, where it is scaled on X11 (Qt rounds
// logical pixels there, and the window manager's frame and work area are
// whole device pixels): the scale, the work area as the window manager tells
// it (within the screen, as Qt takes it) and the window's frame once the
// window manager has framed it.
struct Geräte {
    Geräte_Skala Skala;
    Arbeitsbereich Arbeitsfläche_Logisch, Arbeitsfläche;
    std::optional<Fensterrahmen> Rahmen;
};

std::optional<Geräte> Geräte_Von(const QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen || screen->devicePixelRatio() == 1.0) return std::nullopt;
    X_Verbindung x = X_Verbindung::Von_Qt();
    if (!x) return std::nullopt;
    Geräte g;
    const QRect schirm = screen->geometry();
    g.Skala = {screen->devicePixelRatio(), schirm.x(), schirm.y()};
    g.Arbeitsfläche_Logisch = Area_Of(screen->availableGeometry());
    const Arbeitsbereich ganz = Auf_Geräte(Area_Of(schirm), g.Skala);
    g.Arbeitsfläche = ganz;
    if (const std::vector<uint32_t> w = x.Liste(x.root, x.Atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL); w.size() >= 4) {
        const Arbeitsbereich x{int32_t(w[0]), int32_t(w[1]), int32_t(w[0] + w[2]), int32_t(w[1] + w[3])};
        g.Arbeitsfläche = {std::max(x.left, ganz.left), std::max(x.top, ganz.top), std::min(x.right, ganz.right),
                           std::min(x.bottom, ganz.bottom)};
    }
    if (window->isVisible() && window->internalWinId()) {
        const std::vector<uint32_t> r =
            x.Liste(xcb_window_t(window->internalWinId()), x.Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
        if (r.size() >= 4) g.Rahmen = Fensterrahmen{int32_t(r[0]), int32_t(r[2]), int32_t(r[1]), int32_t(r[3])};
    }
    return g;
}

// The inner rectangle of a window placed by its outer one in its frame (the
// window's own or the stand-in). On a scaled X11 screen the edges are
// counted in device pixels, so that the window does not reach past the work
// area by a pixel the rounding adds.
QRect Innen_Für(const QWidget* window, const QRect& außen, const Fensterrahmen& rahmen)
{
    const std::optional<Geräte> g = Geräte_Von(window);
    if (!g) return Rect_Of(Innenfläche(Area_Of(außen), rahmen));
    const Fensterrahmen geräte_rahmen =
        g->Rahmen ? *g->Rahmen
                  : Rahmen_Zwischen(Auf_Geräte(Area_Of(außen), g->Skala),
                                    Auf_Geräte(Innenfläche(Area_Of(außen), rahmen), g->Skala));
    return Rect_Of(
        Innen_Auf_Geräten(Area_Of(außen), g->Arbeitsfläche_Logisch, g->Arbeitsfläche, geräte_rahmen, g->Skala));
}

// Places the window's inner rectangle; without mit_größe only its position.
// A window of fixed size keeps a fixed size, the one its frame leaves. Its
// base size is that size too: on a scaled screen Qt asks the window manager
// to size the window in steps of two device pixels from a base of minus two,
// and mutter then grew a fixed window of an odd height by one.
void Innen_Setzen(QWidget* window, const QRect& innen, bool mit_größe)
{
    if (mit_größe && window->minimumSize() == window->maximumSize()) {
        window->setBaseSize(innen.size());
        window->setFixedSize(innen.size());
    }
    window->setGeometry(mit_größe ? innen : QRect(innen.topLeft(), window->size()));
}

// The frame extents of a window are known only once the window manager has
// framed it, after it was shown; a window placed before counted with a
// guess. The watch waits for the real frame and places the window's inner
// area once more, so that the outer rectangle stands where it was meant to.
class Rahmen_Wache : public QObject {
public:
    static constexpr const char* Name = "Rahmen_Wache";

    explicit Rahmen_Wache(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(QLatin1String(Name));
        window->installEventFilter(this);
    }

    void Soll(const QRect& außen, const Fensterrahmen& gezählt, bool mit_größe)
    {
        außen_ = außen;
        gezählt_ = gezählt;
        mit_größe_ = mit_größe;
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != window_ || setzt_) return false;
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Paint:
        case QEvent::WindowActivate: break;
        default: return false;
        }
        if (window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return false;
        const Fensterrahmen eigen = Own_Frame(window_);
        if (eigen.Keiner()) return false;
        window_->removeEventFilter(this);
        // On a scaled screen the frame in device pixels is known only now.
        if (!(eigen == gezählt_) || Geräte_Von(window_)) {
            setzt_ = true;
            Innen_Setzen(window_, Innen_Für(window_, außen_, eigen), mit_größe_);
            setzt_ = false;
        }
        deleteLater();
        return false;
    }

private:
    QWidget* window_;
    QRect außen_;
    Fensterrahmen gezählt_;
    bool mit_größe_ = true;
    bool setzt_ = false;
};

}  // namespace hier
}  // namespace

Fensterrahmen Window_Frame(const QWidget* window)
{
    if (!window || !window->isWindow() || hier::Frameless(window)) return {};
    const Fensterrahmen eigen = hier::Own_Frame(window);
    if (!eigen.Keiner()) return eigen;
    // Not framed yet: one desktop frames the windows of a program alike, so
    // a framed window of this program tells (the active one first). On
    // Wayland Qt draws the frame itself, a maximised window's alike.
    QList<QWidget*> andere = QApplication::topLevelWidgets();
    if (QWidget* aktiv = QApplication::activeWindow()) andere.prepend(aktiv);
    const Qt::WindowStates ohne_rahmen =
        Desktop_Places_Windows() ? Qt::WindowFullScreen : Qt::WindowMaximized | Qt::WindowFullScreen;
    for (const QWidget* w : andere) {
        if (w == window || hier::Frameless(w) || (w->windowState() & ohne_rahmen)) continue;
        const Fensterrahmen r = hier::Own_Frame(w);
        if (!r.Keiner()) return r;
    }
    return {};
}

QRect Frame_Rect(const QWidget* window)
{
    if (!window) return {};
    return Rect_Of(Außenfläche(Area_Of(hier::Normal_Geometry(window)), Window_Frame(window)));
}

void Set_Frame_Rect(QWidget* window, const QRect& außen, bool with_size)
{
    if (!window) return;
    const Fensterrahmen rahmen = Window_Frame(window);
    auto* wache = dynamic_cast<hier::Rahmen_Wache*>(
        window->findChild<QObject*>(QLatin1String(hier::Rahmen_Wache::Name), Qt::FindDirectChildrenOnly));
    if (!wache && window->isWindow() && !hier::Frameless(window) && hier::Own_Frame(window).Keiner())
        wache = new hier::Rahmen_Wache(window);
    if (wache) wache->Soll(außen, rahmen, with_size);
    hier::Innen_Setzen(window, hier::Innen_Für(window, außen, rahmen), with_size);
}

Fenster_Dienste::Fenster_Dienste(Ini_Cache& cache, Umgebung& env, Message_Service& messages, Screen_Scale scale)
    : Cache(cache),
      Env(env),
      Messages(messages),
      Scale(scale),
      // A window's list laid out before any window was scaled takes the
      // screen's factors as every later one does.
      Scale_X(Scale_Factor(scale.Twips_Per_Pixel_X)),
      Scale_Y(Scale_Factor(scale.Twips_Per_Pixel_Y))
{
    Screens = hier::Desktop_Screens;
    Primary_Screen = hier::Desktop_Primary;
    Processes = [] { return List_Processes(); };
    Own_Pid = QCoreApplication::applicationPid();
    Own_Exe = QCoreApplication::applicationFilePath();
    Cursor = std::make_shared<Qt_Cursor_Source>();
    Pause = hier::Pause_With_Events;
    Alpha = Set_Window_Alpha;
    Fades_Supported = Window_Opacity_Supported;
    Desktop_Places_Windows = ::Desktop_Places_Windows;
    // The program's windows remember their focus from the start, and every
    // dialog fits the room the desktop gives it.
    Fokus_Wache_Einrichten();
    Dialog_Wache_Einrichten();
}

QString Window_Name(const QWidget* window)
{
    if (!window) return QString();
    if (auto* form = qobject_cast<const Ole_Form*>(window)) return form->Name();
    return window->objectName();
}

Twips_Rechteck Window_Rect(const Fenster_Dienste& d, const QWidget* window)
{
    const QRect g = Frame_Rect(window);
    return {d.Scale.Twips_X(g.x()), d.Scale.Twips_Y(g.y()), d.Scale.Twips_X(g.width()), d.Scale.Twips_Y(g.height())};
}

void Set_Window_Rect(const Fenster_Dienste& d, QWidget* window, const Twips_Rechteck& r, bool with_size)
{
    const QRect g = Frame_Rect(window);
    const int w = with_size ? d.Scale.To_Pixels_X(r.Width) : g.width();
    const int h = with_size ? d.Scale.To_Pixels_Y(r.Height) : g.height();
    Set_Frame_Rect(window, QRect(d.Scale.To_Pixels_X(r.Left), d.Scale.To_Pixels_Y(r.Top), w, h), with_size);
}

// ---- Placement and instances ----

void Get_Work_Area(Fenster_Dienste& d)
{
    const std::vector<Bildschirm> screens = d.Screens();
    const int p = d.Primary_Screen();
    d.Work_Area = p >= 0 && p < int(screens.size()) ? screens[size_t(p)].Arbeitsfläche : Arbeitsbereich{};
    d.Work_Area_Width = d.Work_Area.Width();
    d.Work_Area_Height = d.Work_Area.Height();
}

void Count_Instances(Fenster_Dienste& d, QWidget* window, QString& title)
{
    if (title.isEmpty()) title = Window_Name(window);
    d.Instance_Form_Name = Window_Name(window);
    d.Instance_Count = Count_Instances(d.Processes(), d.Own_Pid, d.Own_Exe);
}

QString Placement_File(const Fenster_Dienste& d) { return Placement_File(d.Env.Path_UVO, d.Instance_Count); }

void Load_Form_Position(Fenster_Dienste& d, QWidget* window, bool)
{
    if (!window) return;
    Get_Work_Area(d);
    const QString name = Window_Name(window);
    const Fenster_Platz stored = Read_Form_Position(d.Cache, Placement_File(d), name);
    const std::vector<Bildschirm> screens = d.Screens();
    const int s = Choose_Screen(screens, d.Primary_Screen(), stored, d.Tpp());
    if (s < 0) return;
    const bool sizable = hier::Is_Sizable(window);
    const Twips_Rechteck r = Place_Form(stored, screens[size_t(s)], d.Tpp(), sizable, Window_Rect(d, window));
    Set_Window_Rect(d, window, r, sizable);
    if (Str_Val(stored.WindowState) == 2) window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void Save_Form_Position(Fenster_Dienste& d, QWidget* window, bool)
{
    if (!window || d.Instance_Form_Name.isEmpty()) return;
    const QRect g = Frame_Rect(window);
    const int32_t state = window->isMinimized() ? 1 : window->isMaximized() ? 2 : 0;
    Write_Form_Position(Placement_File(d), Window_Name(window), window->property("Tag").toString(), state, Area_Of(g),
                        d.Tpp(), d.Messages);
}

void Move_Form_Offscreen(Fenster_Dienste& d, QWidget* window)
{
    Twips_Rechteck r = Window_Rect(d, window);
    d.Saved_Form_Left = std::nearbyint(r.Left);
    d.Saved_Form_Top = std::nearbyint(r.Top);
    r.Left = -r.Width;
    r.Top = -r.Height;
    Set_Window_Rect(d, window, r, false);
}

void Restore_Form_Offscreen(Fenster_Dienste& d, QWidget* window)
{
    Twips_Rechteck r = Window_Rect(d, window);
    r.Left = d.Saved_Form_Left;
    r.Top = d.Saved_Form_Top;
    Set_Window_Rect(d, window, r, false);
}

void Move_Form_To_Cursor(Fenster_Dienste& d, QWidget* window, bool centred)
{
    const QPoint c = d.Cursor->Screen_Pos();
    const std::vector<Bildschirm> screens = d.Screens();
    Arbeitsbereich screen{};
    const int p = d.Primary_Screen();
    if (p >= 0 && p < int(screens.size())) screen = screens[size_t(p)].Geometrie;
    for (const Bildschirm& s : screens)
        if (s.Geometrie.Contains(c.x(), c.y())) screen = s.Geometrie;
    Set_Window_Rect(d, window, Move_Form_To_Cursor(Window_Rect(d, window), c.x(), c.y(), screen, d.Tpp(), centred),
                    false);
}

void Fit_Form_To_Workarea(Fenster_Dienste& d, QWidget* window, bool fit_both, bool fit_width, bool fit_height,
                          int32_t& margin_x, int32_t& margin_y)
{
    Get_Work_Area(d);
    const std::vector<Bildschirm> screens = d.Screens();
    const int p = d.Primary_Screen();
    if (p < 0 || p >= int(screens.size())) return;
    Bildschirm screen = screens[size_t(p)];
    // Where the desktop tells no work area, the window the dialog will stand
    // in front of is its room.
    if (d.Desktop_Places_Windows && d.Desktop_Places_Windows())
        screen.Arbeitsfläche = Area_Of(Dialog_Raum(Owner_Window()));
    const Twips_Rechteck r = Fit_Form_To_Workarea(Window_Rect(d, window), screen, d.Tpp(), fit_both, fit_width,
                                                  fit_height, margin_x, margin_y, d.Env.OS_Win8);
    Set_Window_Rect(d, window, r, true);
}

void Center_On_Object(QWidget* object, const QWidget* reference)
{
    if (!object || !reference) return;
    // Windows by their frames, controls by their rectangles.
    const bool fenster = object->isWindow();
    const QRect o = fenster ? Frame_Rect(object) : object->geometry();
    const QRect ref = reference->isWindow() ? Frame_Rect(reference) : reference->geometry();
    const Twips_Rechteck r =
        Center_On_Object(Twips_Rechteck{double(o.x()), double(o.y()), double(o.width()), double(o.height())},
                         Twips_Rechteck{double(ref.x()), double(ref.y()), double(ref.width()), double(ref.height())});
    const QPoint p(int(std::nearbyint(r.Left)), int(std::nearbyint(r.Top)));
    if (fenster)
        Set_Frame_Rect(object, QRect(p, o.size()), false);
    else
        object->move(p);
}

// ---- Dialogs and fades ----

namespace {
namespace hier {

// Ends a modal loop when its window is hidden or destroyed. A window the
// desktop minimises (with its owner, while an editor runs) gets a hide event
// from the window system and stays open.
class Hide_Watch : public QObject {
public:
    explicit Hide_Watch(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if ((e->type() == QEvent::Hide && !e->spontaneous()) || e->type() == QEvent::Close) loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

// A window of its own (no parent widget, so that a disabled owner does not
// disable it) is still the owner's for the desktop: it stays in front of it.
void In_Front_Of(QWidget* window, QWidget* owner)
{
    if (!window || !window->isWindow() || window->parentWidget() || !owner || owner == window) return;
    owner->winId();
    window->winId();
    if (QWindow* w = window->windowHandle()) w->setTransientParent(owner->windowHandle());
}

}  // namespace hier
}  // namespace

QWidget* Owner_Window(QWidget* owner)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
    if (owner) return owner->window();
    return QApplication::activeWindow();
}

void Show_Dialog(QWidget* window, QWidget* owner)
{
    if (!window) return;
    Fokus_Wache_Einrichten();
    Dialog_Wache_Einrichten();
    hier::In_Front_Of(window, Owner_Window(owner));
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
    } else {
        window->setWindowModality(Qt::ApplicationModal);
        QEventLoop loop;
        hier::Hide_Watch watch(loop);
        window->installEventFilter(&watch);
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        window->show();
        if (window->isVisible()) loop.exec();
        window->removeEventFilter(&watch);
    }
    // The owner takes the keyboard back, as a desktop hands it back; without
    // a window manager nobody else would.
    if (owner && owner->window()->isVisible()) owner->window()->activateWindow();
    Wait_Events(100);
    if (owner) Fokus_Zurückgeben(owner->window());
}

bool Show_Form_Faded(Fenster_Dienste& d, QWidget* window, bool restore_position, bool fast)
{
    const bool flagged = d.Env.OS_XP || d.Env.OS_Win7 || d.Env.OS_Win8;
    if (!flagged || !d.Fades_Supported()) {
        window->show();
        if (restore_position) Restore_Form_Offscreen(d, window);
        d.Pause(10);
        return true;
    }
    d.Alpha(window, 0);
    if (restore_position) Restore_Form_Offscreen(d, window);
    const std::vector<int> alphas = Fade_In_Alphas(fast);
    for (size_t i = 0; i + 1 < alphas.size(); ++i) {
        d.Alpha(window, alphas[i]);
        window->show();
        Wait_Events(3);
        d.Pause(Fade_Pause_Ms(fast));
    }
    Wait_Events(5);
    d.Alpha(window, 255);
    return true;
}

bool Hide_Form_Faded(Fenster_Dienste& d, QWidget* window, bool fast)
{
    const bool flagged = d.Env.OS_XP || d.Env.OS_Win7 || d.Env.OS_Win8;
    if (!flagged || !d.Fades_Supported()) {
        window->hide();
        return true;
    }
    for (int a : Fade_Out_Alphas(fast)) {
        d.Alpha(window, a);
        Wait_Events(3);
        d.Pause(Fade_Pause_Ms(fast));
    }
    Wait_Events(25);
    window->hide();
    d.Alpha(window, 255);
    return true;
}

// ---- Fonts and scaling ----

QString Control_Type_Name(const QWidget* c)
{
    if (!c) return QString();
    if (auto* control = qobject_cast<const Ole_Control*>(c)) return control->Class_Name();
    if (qobject_cast<const QLineEdit*>(c) || qobject_cast<const QPlainTextEdit*>(c) ||
        qobject_cast<const QTextEdit*>(c))
        return QStringLiteral("TextBox");
    if (auto* frame = qobject_cast<const QFrame*>(c);
        frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
        return QStringLiteral("Line");
    if (qobject_cast<const QMenu*>(c)) return QStringLiteral("Menu");
    if (qobject_cast<const QTreeView*>(c)) return QStringLiteral("TreeView");
    return QString::fromLatin1(c->metaObject()->className());
}

namespace {
namespace hier {

bool Inside_Suite_Control(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const Ole_Control*>(p)) return true;
    return false;
}

}  // namespace hier
}  // namespace

std::vector<QWidget*> Window_Controls(QWidget* window)
{
    std::vector<QWidget*> out;
    if (!window) return out;
    if (auto* form = qobject_cast<Ole_Form*>(window))
        for (Control_Site* s : form->Sites())
            if (Ole_Control* c = s->Object()) out.push_back(c);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (qobject_cast<Ole_Control*>(w) || qobject_cast<Ole_Frame*>(w) || w->isWindow()) continue;
        if (hier::Inside_Suite_Control(w, window)) continue;
        // The inner parts of a plain text box are not controls of their own.
        const QWidget* p = w->parentWidget();
        bool inner = false;
        for (; p && p != window; p = p->parentWidget())
            if (Control_Type_Name(p) == QLatin1String("TextBox")) inner = true;
        if (inner) continue;
        out.push_back(w);
    }
    return out;
}

namespace {
namespace hier {

void Font_Name_Property(QObject* o, const char* property, const QString& name)
{
    const QVariant v = o->property(property);
    if (!v.isValid() || !v.canConvert<Font_Ref>()) return;
    const Font_Ref f = v.value<Font_Ref>();
    if (!f || f->Name == name) return;
    Font_Ref n = Clone_Font(f);
    n->Name = name;
    o->setProperty(property, QVariant::fromValue(n));
}

void Font_Size_Property(QObject* o, const char* property, double scale)
{
    const QVariant v = o->property(property);
    if (!v.isValid() || !v.canConvert<Font_Ref>()) return;
    const Font_Ref f = v.value<Font_Ref>();
    if (!f) return;
    Font_Ref n = Clone_Font(f);
    n->Size = Scale_Font_Size(f->Size, scale);
    o->setProperty(property, QVariant::fromValue(n));
}

void Plain_Font_Name(QWidget* w, const QString& name, const Screen_Scale& scale)
{
    Std_Font wanted;
    wanted.Name = name;
    const QString family = Qt_Font(wanted, scale).family();
    QFont f = w->font();
    if (f.family() == family) return;
    f.setFamily(family);
    w->setFont(f);
}

void Plain_Font_Size(QWidget* w, double scale, double factor = 1.0)
{
    QFont f = w->font();
    if (f.pointSizeF() <= 0) return;
    f.setPointSizeF(Scale_Font_Size(f.pointSizeF(), scale) * factor);
    w->setFont(f);
}

bool Is_Any(const QString& t, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (t == QLatin1String(n)) return true;
    return false;
}

}  // namespace hier
}  // namespace

void Apply_User_Font(Fenster_Dienste& d, QWidget* window, const QString& font_name)
{
    if (!font_name.isEmpty()) d.Env.User_Font_Name = font_name;
    const QString name = d.Env.User_Font_Name;
    if (name.isEmpty() || !window) return;
    for (QWidget* c : Window_Controls(window)) {
        const QString t = Str_Upper(Control_Type_Name(c));
        if (hier::Is_Any(t, {"WEBBROWSER", "LINE", "UVO_2013_BAR_", "IMAGELIST", "TIMER", "COMMONDIALOG", "MENU", ""}))
            continue;
        if (!qobject_cast<Ole_Control*>(c)) {
            hier::Plain_Font_Name(c, name, d.Scale);
            continue;
        }
        if (hier::Is_Any(t, {"UVO_2013_BUTTON_", "UVO_2013_CHECK_", "UVO_2013_OPTION_"})) {
            hier::Font_Name_Property(c, "Font", name);
            hier::Font_Name_Property(c, "Font_Focus", name);
        } else if (hier::Is_Any(t, {"UVO_2013_TAB_", "UVO_2013_TAB2_"})) {
            hier::Font_Name_Property(c, "Font", name);
            hier::Font_Name_Property(c, "Font_Selected", name);
        } else {
            hier::Font_Name_Property(c, "Font", name);
        }
    }
    if (auto* form = qobject_cast<Ole_Form*>(window)) {
        const Font_Ref f = form->Font();
        if (f && f->Name != name) {
            Font_Ref n = Clone_Font(f);
            n->Name = name;
            form->Set_Font(n);
        }
    } else {
        hier::Plain_Font_Name(window, name, d.Scale);
    }
}

void Scale_Controls(Fenster_Dienste& d, QWidget* window)
{
    d.Scale_X = Scale_Factor(d.Scale.Twips_Per_Pixel_X);
    d.Scale_Y = Scale_Factor(d.Scale.Twips_Per_Pixel_Y);
    const double sx = d.Scale_X, sy = d.Scale_Y;
    if (!window || (sx == 1 && sy == 1)) return;

    if (auto* form = qobject_cast<Ole_Form*>(window)) {
        if (const Font_Ref f = form->Font()) {
            Font_Ref n = Clone_Font(f);
            n->Size = Scale_Font_Size(f->Size, sy);
            form->Set_Font(n);
        }
    } else {
        hier::Plain_Font_Size(window, sy);
    }
    // The window frame lies outside the widget's rectangle here, so only the
    // inner part is scaled and there is no border to keep.
    // A window nothing has placed yet is only sized: it stays unplaced, so
    // that it is centred as it is shown (common/widgets/Dialog_Rolle.h).
    const QRect g = window->geometry();
    const QPoint ort(int(std::nearbyint(g.x() * sx)), int(std::nearbyint(g.y() * sy)));
    if (ort != g.topLeft()) window->move(ort);
    window->resize(int(std::nearbyint(Scale_Form_Extent(g.width(), g.width(), sx))),
                   int(std::nearbyint(Scale_Form_Extent(g.height(), g.height(), sy))));

    for (QWidget* c : Window_Controls(window)) {
        const QString t = Str_Upper(Control_Type_Name(c));
        auto* control = qobject_cast<Ole_Control*>(c);
        if (!control) {
            if (hier::Is_Any(t, {"IMAGELIST", "TIMER", "COMMONDIALOG", "MENU", "XPMENU", ""})) continue;
            const QRect r = c->geometry();
            c->setGeometry(int(std::nearbyint(r.x() * sx)), int(std::nearbyint(r.y() * sy)),
                           int(std::nearbyint(r.width() * sx)), int(std::nearbyint(r.height() * sy)));
            if (t == QLatin1String("TEXTBOX"))
                hier::Plain_Font_Size(c, sy, 1.2);
            else if (t != QLatin1String("LINE"))
                hier::Plain_Font_Size(c, sy);
            continue;
        }
        Control_Site* site = control->Extender();
        auto move_all = [&] {
            if (site) site->Move(site->Left() * sx, site->Top() * sy, site->Width() * sx, site->Height() * sy);
        };
        if (t == QLatin1String("UVO_2013_LINE_")) {
            hier::Font_Size_Property(c, "Font", sy);
            const bool auto_sizing = c->property("Auto_Sizing").toBool();
            if (!auto_sizing) {
                move_all();
            } else if (site) {
                if (c->property("Line_Alignment").toInt() == 0)
                    site->Set_Top(site->Top() * sy);
                else
                    site->Set_Left(site->Left() * sx);
                c->setProperty("Auto_Sizing", false);
                c->setProperty("Auto_Sizing", true);
            }
            continue;
        }
        move_all();
        if (t == QLatin1String("UVO_2013_BAR_")) continue;
        if (hier::Is_Any(t, {"UVO_2013_BUTTON_", "UVO_2013_CHECK_", "UVO_2013_OPTION_"})) {
            hier::Font_Size_Property(c, "Font", sy);
            hier::Font_Size_Property(c, "Font_Focus", sy);
            c->update();
        } else if (t == QLatin1String("UVO_2013_LIST_")) {
            const QVariant w = c->property("List_Add_Width");
            if (w.isValid()) c->setProperty("List_Add_Width", QVariant::fromValue(w.toDouble() * sx));
            hier::Font_Size_Property(c, "Font", sy);
        } else if (hier::Is_Any(t, {"UVO_2013_TAB_", "UVO_2013_TAB2_"})) {
            hier::Font_Size_Property(c, "Font", sy);
            hier::Font_Size_Property(c, "Font_Selected", sy);
        } else {
            hier::Font_Size_Property(c, "Font", sy);
        }
    }
}

// ---- Window routines ----

void Set_Topmost(QWidget* window, bool on)
{
    if (!window) return;
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    window->show();
}

void Set_Window_Alpha(QWidget* window, int alpha)
{
    if (!window) return;
    window->setWindowOpacity(alpha >= 255 ? 1.0 : std::max(alpha, 0) / 255.0);
}

bool Window_Opacity_Supported()
{
    const QString p = QGuiApplication::platformName();
    return !(p == QLatin1String("offscreen") || p == QLatin1String("minimal") ||
             p.startsWith(QLatin1String("wayland")) || p == QLatin1String("eglfs") || p == QLatin1String("linuxfb") ||
             p == QLatin1String("vnc"));
}

bool Desktop_Places_Windows() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void System_Beep()
{
    if (Desktop_Places_Windows()) {
        if (X_Verbindung x(qgetenv("DISPLAY")); x) {
            x.Glocke();
            return;
        }
    }
    QApplication::beep();
}
