#include "app/widgets/DIN_EN_1610.h"
#include "app/widgets/Druck_Leiste.h"

#include "app/Hauptfenster_Regeln.h"
#include "app/Programm_Ende.h"
#include "app/widgets/Geometrie_Log.h"
#include "app/widgets/Info.h"
#include "app/widgets/Mengen_Seite.h"
#include "calc/Berechnung.h"
#include "common/Dateien.h"
#include "common/Message.h"
#include "common/Fensterbild.h"
#include "common/Registry.h"
#include "common/widgets/Datei_Dialoge.h"
#include "common/widgets/Fokus.h"
#include "common/widgets/Message_Box.h"
#include "controls/display/bar/UVO_2013_Bar.h"
#include "controls/display/line/UVO_2013_Line.h"
#include "controls/entry/list/UVO_2013_List.h"
#include "controls/tab/UVO_2013_Tab.h"
#include "grid/widgets/Grid_Desktop.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "quantities/Mengen_Schluessel.h"
#include "hosting/Control_Site.h"
#include "platform/Shell_Start.h"
#include "project/Katalog.h"
#include "project/Parameter.h"
#include "project/Projekt_Oeffnen.h"
#include "project/Projekt_Speichern.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include "strangimport/widgets/Strang_Import_Fenster.h"

#include <QScreen>
#include <QSessionManager>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

namespace {

// The frame's fixed sizes (pixels).
constexpr int Menu_Höhe = 22;
constexpr int Leiste_Höhe = 30;
constexpr int Status_Höhe = 24;
constexpr int Print_Leiste_Breite = 252;
constexpr int Rand = 3;

const QString Tab_Texte[3] = {QStringLiteral("Grundeinstellungen"), QStringLiteral("Haltungen"),
                              QStringLiteral("Berechnungergebnisse als Liste")};
const QString Tab_Tips[3] = {QStringLiteral("Anzeige und Bearbeitung der Berechnungs-Grundeinstellungen"),
                             QStringLiteral("Anzeige und Bearbeitung von Haltungen und Schächten"),
                             QStringLiteral("Berechnungergebnisse als Liste")};

QImage Symbol(QStyle::StandardPixmap p) { return QApplication::style()->standardIcon(p).pixmap(16, 16).toImage(); }

}  // namespace

// ---------------------------------------------------------------- status bar

// The status bar "Status": a Coolbar whose text tools and separators are
// drawn where the bar lays them out, so that a control placed over a tool
// (the progress bar) stands exactly on its place.
class Status_Leiste : public QWidget {
public:
    Status_Leiste(Coolbar& bar, QWidget* parent) : QWidget(parent), bar_(bar)
    {
        setObjectName(QStringLiteral("Status"));
        connect(&bar_, &Coolbar::Changed, this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(240, 240, 240));
        p.setPen(QColor(106, 140, 203));
        p.drawLine(0, 0, width(), 0);
        const int x0 = bar_.Spacing / 2;
        for (int32_t i = 1; i <= bar_.Tool_Count(); ++i) {
            const Coolbar_Tool& t = bar_.Tool(i);
            if (!t.Visible) continue;
            const QRect r(x0 + t.Left, 2, t.Width, height() - 4);
            if (t.Style == Coolbar_Style::Separator) {
                p.setPen(QColor(172, 168, 153));
                p.drawLine(r.center().x(), r.top() + 2, r.center().x(), r.bottom() - 2);
            } else if (t.Key.startsWith(QStringLiteral("Text")) && !t.Text.isEmpty()) {
                p.setPen(Qt::black);
                p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, t.Text);
            }
        }
    }

private:
    Coolbar& bar_;
};

// ---------------------------------------------------------------- feedback

// The window's Rückmeldung: progress on the bar over the status tool
// "Progress", status texts in the status bar's first field.
class DIN_EN_1610::Fenster_Rückmeldung final : public Rückmeldung {
public:
    explicit Fenster_Rückmeldung(DIN_EN_1610& f) : f_(f) {}
    void Set_Progress(int64_t done, int64_t total) override
    {
        UVO_2013_Bar_* bar = f_.progress_;
        if (!bar) return;
        if (total <= 0 || done >= total) {
            bar->Let_working(false);
            bar->setVisible(false);
            return;
        }
        if (!bar->isVisible()) {
            bar->Let_min(0);
            bar->Let_max(static_cast<double>(total));
            bar->setVisible(true);
            bar->raise();
        }
        bar->Let_max(static_cast<double>(total));
        bar->Let_Value(static_cast<double>(done));
    }
    void Set_Status(const QString& text) override { Coolbar_Set_Text(f_.status_, 1, text); }
    bool Cancel_Requested() override { return false; }

private:
    DIN_EN_1610& f_;
};

// ---------------------------------------------------------------- commits

// What a field's commit does unless its page named it otherwise: the whole
// project recalculated through the session, the section page shown anew.
class DIN_EN_1610::Commit_Ziel final : public Feld_Protokoll_Ziel {
public:
    explicit Commit_Ziel(DIN_EN_1610& f) : f_(f) {}
    void set_Save(bool geändert) override { f_.set_Save(geändert); }
    void Sub_Berechnung_V(bool show_message, bool get_value) override
    {
        f_.Sub_Berechnung_V(f_.Dokument().Bearbeiten(), show_message, get_value);
        f_.Set_Values(f_.Dokument().Bearbeiten());
    }
    void Get_Values() override { f_.Get_Values(f_.Dokument().Bearbeiten()); }

private:
    DIN_EN_1610& f_;
};

Feld_Protokoll_Ziel& DIN_EN_1610::Fenster_Ziel() { return *ziel_; }

// ---------------------------------------------------------------- set-up

DIN_EN_1610::DIN_EN_1610(const Umgebung& env, Hauptfenster_Dienste dienste, QWidget* parent)
    : Ole_Form(QStringLiteral("DIN_EN_1610"),
               [&] {
                   Control_Environment e = Control_Environment::Desktop();
                   if (dienste.Timers) e.Timers = dienste.Timers;
                   if (dienste.Cursor) e.Cursor = dienste.Cursor;
                   return e;
               }(),
               parent),
      env_(env),
      dienste_(std::move(dienste)),
      messages_([this] {
          if (dienste_.Messages) return dienste_.Messages;
          eigene_messages_ = std::make_unique<Message_Box_Service>(this);
          return static_cast<Message_Service*>(eigene_messages_.get());
      }()),
      sitzung_(env_, *messages_, env_.User_Name),
      fenster_dienste_(sitzung_.Cache(), env_, *messages_, Environment().Scale),
      ziel_(std::make_unique<Commit_Ziel>(*this)),
      protokoll_(*ziel_)
{
    Environment().Messages = messages_;
    if (dienste_.Shell) {
        shell_ = dienste_.Shell;
    } else {
        eigene_shell_ = std::make_unique<Desktop_Shell_Start>();
        shell_ = eigene_shell_.get();
    }
    if (dienste_.Dialoge) {
        dialoge_ = dienste_.Dialoge;
    } else {
        eigene_dialoge_ = std::make_unique<Qt_Datei_Dialog_Anzeige>(this);
        dialoge_ = eigene_dialoge_.get();
    }
    rückmeldung_ = std::make_unique<Fenster_Rückmeldung>(*this);
    {
        Grid_Desktop::Quellen q;
        q.owner = this;
        q.shell = shell_;
        q.feedback = rückmeldung_.get();
        q.path_temp = env_.Path_Temp;
        q.massen_datei = [this] {
            const QString& d = sitzung_.Daten().Massen_Datei;
            return d == Ohne_Namen ? QString() : d;
        };
        q.column_caption = [](const QString& key) {
            QString einheit;
            return Get_Column_Caption(key, einheit, true);
        };
        grid_host_ = std::make_unique<Grid_Desktop>(std::move(q));
        grids_ = std::make_unique<Grid_Registry>(*messages_, sitzung_.Cache(), *grid_host_);
    }
    // The session asks this window to commit its edits and for its
    // dialogs; its recalculation asks it for the section page's transfer
    // and pauses the catalogue timer; progress goes to the status bar.
    sitzung_.Fenster_Setzen(this);
    Kontext().fenster = this;
    Kontext().rückmeldung = rückmeldung_.get();

    geometrie_log_ = QString::fromLocal8Bit(qgetenv("KORVAT_GEOMETRIE_LOG"));
    // A reader waits for the keyboard by the log: every focus within the
    // window is reported, also one a click or a list gives.
    if (!geometrie_log_.isEmpty())
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
            if (neu && isAncestorOf(neu)) Geometrie_Melden();
        });
    setWindowTitle(Ohne_Namen);
    setAttribute(Qt::WA_DeleteOnClose, false);
    Set_ScaleMode(Scale_Mode::Pixels);
    Set_BackColor(Ole_RGB(240, 240, 240));
    Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    resize(1024, 700);

    // The timers are off in the design.
    mat_timer_ = Environment().Timers->Create_Timer();
    mat_timer_->Set_Interval(15000);
    mat_timer_->On_Timer = [this] { Mat_Timer_Tick(); };
    set_controll_ = Environment().Timers->Create_Timer();
    set_controll_->Set_Interval(250);
    set_controll_->On_Timer = [this] {
        set_controll_->Set_Enabled(false);
        if (focus_control_) Set_Focus_Safe(focus_control_);
        Geometrie_Melden();
    };

    Controls_Anlegen();
    for (int32_t n = 1; n <= 3; ++n) {
        if (n == 3)
            Seite_Einsetzen(n, std::make_unique<Mengen_Seite>(*this));
        else
            Seite_Einsetzen(n, std::make_unique<Hauptfenster_Seite>());
    }

    Projekt_Dokument* dokument = &Dokument();
    connect(dokument, &Projekt_Dokument::Modified_Changed, this, [this](bool m) { Modified_Changed(m); });
    connect(dokument, &Projekt_Dokument::File_Changed, this, [this](const QString& c) { setWindowTitle(c); });
    connect(dokument, &Projekt_Dokument::Update_Begin, this, [this] { BeginUpdate(); });
    connect(dokument, &Projekt_Dokument::Update_End, this, [this] { EndUpdate(); });
    connect(dokument, &Projekt_Dokument::Records_Replaced, this, [this] { Projekt_Ersetzt(); });
    connect(dokument, &Projekt_Dokument::View_Changed, this, [this] { Ansicht_Geändert(); });
    // A desktop session that ends asks the save question; cancel keeps it.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            if (beendet_ || !Dokument().Save_Enabled()) return;
            if (!manager.allowsInteraction()) return;
            const bool weiter = sitzung_.Soll_Ich_Sichern();
            manager.release();
            if (!weiter) manager.cancel();
        });
    }
}

DIN_EN_1610::~DIN_EN_1610()
{
    // Releasing the project's lock lets events through while the members die;
    // an activation then must not ask the tab strip, which is gone by then.
    geladen_ = false;
    disconnect(qApp, nullptr, this, nullptr);
    mat_timer_->Set_Enabled(false);
    set_controll_->Set_Enabled(false);
    // The session outlives this body by a little: it asks nothing of the
    // window from here on.
    sitzung_.Fenster_Setzen(nullptr);
    Kontext().fenster = nullptr;
    Kontext().rückmeldung = nullptr;
    for (Ole_Frame* pic : tab_pic_)
        if (pic) pic->removeEventFilter(this);
    // A page's widget shows the page object's models: the page object goes
    // first, then whatever of its widget it left.
    for (auto& s : seiten_) {
        const QPointer<QWidget> w = s ? s->Widget() : nullptr;
        s.reset();
        delete w.data();
    }
    Remove_All();
    // The bars draw this window's toolbars (members), and the members die
    // before QWidget would delete the children: no child may outlive them,
    // or a paint during the teardown reads a toolbar that is gone.
    menu_bar_ = nullptr;  // no layout of the bars from here on
    status_widget_ = nullptr;
    leiste_widget_ = nullptr;
    print_leiste_widget_ = nullptr;
    const QList<QWidget*> kinder = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto it = kinder.rbegin(); it != kinder.rend(); ++it) delete *it;
}

void DIN_EN_1610::Controls_Anlegen()
{
    Menus_Anlegen();
    Leisten_Anlegen();

    // The tab strip with its three picture boxes.
    Site_Host::Placement where;
    where.Name = QStringLiteral("xp_TabStrip");
    where.Left = Rand;
    where.Top = Menu_Höhe + Leiste_Höhe + Rand;
    where.Width = 600;
    where.Height = 400;
    auto strip = std::make_unique<UVO_2013_Tab_>(tab_state_);
    Control_Site* site = Add_Control(std::move(strip), where);
    tab_strip_ = static_cast<UVO_2013_Tab_*>(site->Object());
    tab_strip_->setObjectName(QStringLiteral("xp_TabStrip"));
    for (int i = 0; i < 3; ++i) {
        tab_pic_[size_t(i)] = Add_Frame(QStringLiteral("Tab_Pic") + QString::number(i + 1), 0, 0, 400, 300);
        tab_pic_[size_t(i)]->setObjectName(QStringLiteral("Tab_Pic") + QString::number(i + 1));
        tab_pic_[size_t(i)]->Set_BackColor(Ole_RGB(255, 255, 255));
        tab_pic_[size_t(i)]->installEventFilter(this);
    }
    connect(tab_strip_, &Tab_Control::TabBeforeChange, this,
            [this](int32_t alt, int32_t neu, QString&, QString&) { Tab_Before_Change(alt, neu); }, Qt::DirectConnection);
    connect(tab_strip_, &Tab_Control::TabChange, this, [this](int32_t i, QString&, QString&) { Tab_Change(i); },
            Qt::DirectConnection);

    // The progress bar over the status bar's tool "Progress", hidden until
    // long work reports.
    Site_Host::Placement p;
    p.Name = QStringLiteral("Progress");
    p.Width = 100;
    p.Height = 16;
    p.Visible = false;
    Control_Site* ps = Add_Control(std::make_unique<UVO_2013_Bar_>(), p);
    progress_ = static_cast<UVO_2013_Bar_*>(ps->Object());
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setVisible(false);
}

void DIN_EN_1610::Menus_Anlegen()
{
    menu_bar_ = new QMenuBar(this);
    menu_bar_->setObjectName(QStringLiteral("xp_Menu"));
    auto eintrag = [this](QMenu* m, const QString& name, const QString& text, QStyle::StandardPixmap bild,
                          void (DIN_EN_1610::*befehl)()) {
        QAction* a = m->addAction(QIcon(QPixmap::fromImage(Symbol(bild))), text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, befehl] {
            if (!Beschäftigt()) (this->*befehl)();
        });
        menus_.insert(name, a);
        return a;
    };
    QMenu* datei = menu_bar_->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("Menü_Datei"));
    eintrag(datei, QStringLiteral("new_Menu"), QStringLiteral("Neu"), QStyle::SP_FileIcon, &DIN_EN_1610::New_Project);
    datei->addSeparator();
    eintrag(datei, QStringLiteral("open_Menu"), QStringLiteral("Öffnen..."), QStyle::SP_DialogOpenButton,
            &DIN_EN_1610::Open_Dialog);
    datei->addSeparator();
    QAction* save = eintrag(datei, QStringLiteral("save_Menu"), QStringLiteral("Speichern..."),
                            QStyle::SP_DialogSaveButton, &DIN_EN_1610::Speichern);
    save->setEnabled(false);
    // The entry follows the save tool, so it is greyed while the value just
    // typed has not been committed yet; the key must not wait for that: it
    // belongs to the window, which commits first and then decides. The menu
    // shows the key beside the entry.
    save->setText(save->text() + QLatin1Char('\t') + QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText));
    auto* strg_s = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    strg_s->setContext(Qt::WindowShortcut);
    connect(strg_s, &QShortcut::activated, this, [this] {
        if (!Beschäftigt()) Speichern_Taste();
    });
    // The file menu opened over a field being typed in shows the save entry
    // as the committed value leaves it.
    connect(datei, &QMenu::aboutToShow, this, [this] {
        if (!Beschäftigt()) Eingabe_Festhalten();
    });
    eintrag(datei, QStringLiteral("save_as_Menu"), QStringLiteral("Speichern unter..."), QStyle::SP_DriveFDIcon,
            &DIN_EN_1610::Speichern_Unter);
    datei->addSeparator();
    QAction* ende = datei->addAction(QIcon(QPixmap::fromImage(Symbol(QStyle::SP_DialogCloseButton))),
                                     QStringLiteral("Beenden"));
    ende->setObjectName(QStringLiteral("End_Menu"));
    menus_.insert(ende->objectName(), ende);
    connect(ende, &QAction::triggered, this, [this] { close(); });

    QMenu* hilfe = menu_bar_->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("Menü_Hilfe"));
    eintrag(hilfe, QStringLiteral("Menü_Inhalt"), QStringLiteral("Programmbeschreibung..."),
            QStyle::SP_DialogHelpButton, &DIN_EN_1610::Hilfe_Inhalt);
    hilfe->addSeparator();
    eintrag(hilfe, QStringLiteral("Menü_Info"), QStringLiteral("Programm-Informationen..."),
            QStyle::SP_MessageBoxInformation, &DIN_EN_1610::Info_Zeigen);
    menu_bar_->setStyleSheet(Grid_Menu_Style());

    // F1: the help of the page shown; the key never reaches the focused control.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { F1_Hilfe(); });
}

void DIN_EN_1610::Leisten_Anlegen()
{
    auto werkzeug = [](Coolbar& bar, const QString& key, const QString& text, const QString& tip, const QImage& icon,
                       int32_t width) -> Coolbar_Tool& {
        Coolbar_Tool& t = bar.Add_Tool(key, Coolbar_Style::Button, width, text);
        t.Tooltip = tip;
        t.Icon = icon;
        return t;
    };
    werkzeug(leiste_, QStringLiteral("new_Button"), QStringLiteral(" Neu"),
             QStringLiteral("Legt eine neue Massen-Datei an"), Symbol(QStyle::SP_FileIcon), 60);
    leiste_.Add_Tool(QString(), Coolbar_Style::Separator, 8);
    werkzeug(leiste_, QStringLiteral("Open_Button"), QStringLiteral(" Öffnen"),
             QStringLiteral("Öffnet eine gespeicherte Massen-Datei"), Symbol(QStyle::SP_DialogOpenButton), 72);
    leiste_.Add_Tool(QString(), Coolbar_Style::Separator, 8);
    werkzeug(leiste_, QStringLiteral("Save_Button"), QStringLiteral(" Speichern"),
             QStringLiteral("Speichert die aktuelle Massen-Datei"), Symbol(QStyle::SP_DialogSaveButton), 90)
        .Enabled = false;
    werkzeug(leiste_, QStringLiteral("Save_as_Button"), QStringLiteral(" Speichern unter"),
             QStringLiteral("Speichert die aktuelle Massen-Datei unter einen anderen Namen ab"),
             Symbol(QStyle::SP_DriveFDIcon), 120);
    Coolbar_Grey_Icons(leiste_);
    leiste_widget_ = new Coolbar_Widget(leiste_, this);
    leiste_widget_->setObjectName(QStringLiteral("Leiste"));
    leiste_widget_->setIconSize(QSize(16, 16));
    connect(leiste_widget_, &Coolbar_Widget::Tool_Click, this, [this](const QString& key) {
        if (!Beschäftigt()) Leiste_Click(key);
    });

    // The print toolbar: its tools are the print commands' (other windows);
    // headings are disabled tools without a key.
    print_leiste_.Orientation = 1;
    auto überschrift = [this](const QString& text) {
        Coolbar_Tool& t = print_leiste_.Add_Tool(QString(), Coolbar_Style::Button, Print_Leiste_Breite, text);
        t.Enabled = false;
    };
    auto druck = [&](const QString& key, const QString& text, QStyle::StandardPixmap bild) {
        werkzeug(print_leiste_, key, text, text.trimmed(), Symbol(bild), Print_Leiste_Breite);
    };
    überschrift(QStringLiteral(" Projektbezogene Ausgabe"));
    druck(QStringLiteral("Ein_Drucken"), QStringLiteral(" Ausdruck Eingabewerte"), QStyle::SP_FileDialogDetailedView);
    druck(QStringLiteral("Ein_Gesamt_Drucken"), QStringLiteral(" Ausdruck Gesamt-Eingabewerte"),
          QStyle::SP_FileDialogListView);
    druck(QStringLiteral("H_Drucken"), QStringLiteral(" Berechnungsprotokoll"), QStyle::SP_FileDialogContentsView);
    druck(QStringLiteral("Print_button"), QStringLiteral(" Gesamt-Berechnungsprotokoll"),
          QStyle::SP_FileDialogInfoView);
    druck(QStringLiteral("Haltung_Liste_Druck"), QStringLiteral(" Ausdruck Ergebnis-Liste"),
          QStyle::SP_FileDialogDetailedView);
    print_leiste_.Add_Tool(QString(), Coolbar_Style::Separator, 8);
    überschrift(QStringLiteral(" Allgemeine Ausgabe"));
    druck(QStringLiteral("Show_Haltung"), QStringLiteral(" Übersicht Haltungsbezeichnungen"),
          QStyle::SP_FileDialogContentsView);
    druck(QStringLiteral("Show_Schichten"), QStringLiteral(" Übersicht Schichten-Aufbau"),
          QStyle::SP_FileDialogContentsView);
    print_leiste_.Add_Tool(QString(), Coolbar_Style::Separator, 8);
    überschrift(QStringLiteral(" Rohr-Typen"));
    druck(QStringLiteral("Rohrtypen"), QStringLiteral(" Bearbeitung Rohr-Material-Liste"),
          QStyle::SP_FileDialogListView);
    print_leiste_.Add_Tool(QString(), Coolbar_Style::Separator, 8);
    überschrift(QStringLiteral(" Demo-Projekt"));
    druck(QStringLiteral("Lageplan"), QStringLiteral(" Anzeige Lageplan"), QStyle::SP_DirHomeIcon);
    print_leiste_.Add_Tool(QString(), Coolbar_Style::Separator, 8);
    überschrift(QStringLiteral(" Export"));
    druck(QStringLiteral("DA11"), QStringLiteral(" Datenart 11 (REB-VB 23.003-2009)"), QStyle::SP_ArrowRight);
    Coolbar_Grey_Icons(print_leiste_);
    print_leiste_widget_ = new Coolbar_Widget(print_leiste_, this);
    print_leiste_widget_->setObjectName(QStringLiteral("Print_Leiste"));
    print_leiste_widget_->setOrientation(Qt::Vertical);
    print_leiste_widget_->setIconSize(QSize(16, 16));
    print_leiste_widget_->setStyleSheet(QStringLiteral("QToolBar { background: rgb(248,248,248); border: none; }"
                                                       " QToolButton { min-width: 240px; text-align: left; }"
                                                       " QToolButton:disabled { color: rgb(42,86,143); }"));
    connect(print_leiste_widget_, &Coolbar_Widget::Tool_Click, this, [this](const QString& key) {
        if (!Beschäftigt()) Print_Leiste_Click(key);
    });
    {
        // The print toolbar's left edge: the suite's line, upright.
        Site_Host::Placement p;
        p.Name = QStringLiteral("Print_Leiste_Line");
        p.Width = 2;
        p.Height = 100;
        auto* line = static_cast<UVO_2013_Line_*>(Add_Control(std::make_unique<UVO_2013_Line_>(), p)->Object());
        line->Let_Auto_Sizing(false);
        line->Let_Line_Alignment(1);
        line->setObjectName(p.Name);
        print_leiste_line_ = line;
    }

    // The status bar.
    status_.Add_Tool(QStringLiteral("Text1"), Coolbar_Style::Button, 360);
    status_.Add_Tool(QStringLiteral("btnPlacehold"), Coolbar_Style::Placeholder, 10);
    status_.Add_Tool(QString(), Coolbar_Style::Separator, 8);
    status_.Add_Tool(QStringLiteral("Progress"), Coolbar_Style::Placeholder, 100);
    status_.Add_Tool(QStringLiteral("Sep"), Coolbar_Style::Separator, 8);
    status_.Add_Tool(QStringLiteral("Text2"), Coolbar_Style::Button, 160);
    status_widget_ = new Status_Leiste(status_, this);
}

// ---------------------------------------------------------------- layout

void DIN_EN_1610::Arrange_Bars()
{
    const int w = width(), h = height();
    menu_bar_->setGeometry(0, 0, w, Menu_Höhe);
    leiste_widget_->setGeometry(0, Menu_Höhe, w, Leiste_Höhe);
    const int oben = Menu_Höhe + Leiste_Höhe + Rand;
    status_widget_->setGeometry(0, h - Status_Höhe, w, Status_Höhe);
    print_leiste_widget_->setGeometry(w - Print_Leiste_Breite, oben, Print_Leiste_Breite,
                                      h - oben - Status_Höhe - Rand);
    if (Control_Site* s = Find(QStringLiteral("Print_Leiste_Line")))
        s->Move(print_leiste_widget_->x() - 2, oben + 1, 2, h - oben - 1 - Status_Höhe - 1);
    print_leiste_line_->raise();
    if (Control_Site* s = Find(QStringLiteral("xp_TabStrip")))
        s->Move(Rand, oben, std::max(100, w - Rand - Print_Leiste_Breite - Rand), std::max(60, h - oben - Rand - Status_Höhe));

    // The status bar fills the width; the progress bar stands over its tool.
    status_.Width = w;
    status_.Height = Status_Höhe;
    Coolbar_Placeholder_Resize(status_);
    if (const Coolbar_Tool* t = status_.Find(QStringLiteral("Progress")); t && progress_) {
        progress_->setGeometry(status_.Spacing / 2 + t->Left, h - Status_Höhe + 4, t->Width, Status_Höhe - 8);
    }
    for (int n = 1; n <= 3; ++n) Seite_Platzieren(n);
}

void DIN_EN_1610::Seite_Platzieren(int32_t n)
{
    if (!tab_strip_ || !seiten_[size_t(n - 1)]) return;
    Ole_Frame* pic = tab_pic_[size_t(n - 1)];
    const Tab_Rect c = tab_strip_->get_Tab_Client();
    int bw = std::max(0, c.Right - c.Left), bh = std::max(0, c.Bottom - c.Top);
    // Before the strip was first laid out it has no page area: the box
    // keeps its size until the strip places it.
    if (bw == 0 || bh == 0) {
        Seite_Folgen(n);
        return;
    }
    if (QWidget* w = seiten_[size_t(n - 1)]->Widget()) {
        // A page never gets smaller than its minimum or the size it was
        // built at; the strip scrolls what does not fit.
        const QSize min = w->minimumSize().expandedTo(natürlich_[size_t(n - 1)]);
        bw = std::max(bw, min.width());
        bh = std::max(bh, min.height());
    }
    if (pic->width() != bw || pic->height() != bh)
        pic->resize(bw, bh);  // its resize event takes the page along
    else
        Seite_Folgen(n);
}

void DIN_EN_1610::Seite_Folgen(int32_t n)
{
    Hauptfenster_Seite* seite = seiten_[size_t(n - 1)].get();
    if (!seite) return;
    const QWidget* pic = tab_pic_[size_t(n - 1)];
    const int bw = pic->width(), bh = pic->height();
    if (QWidget* w = seite->Widget()) w->setGeometry(0, 0, bw, bh);
    seite->Größe_Geändert(bw, bh);
}

bool DIN_EN_1610::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        for (int32_t n = 1; n <= 3; ++n)
            if (watched == tab_pic_[size_t(n - 1)]) Seite_Folgen(n);
    }
    return Ole_Form::eventFilter(watched, event);
}

void DIN_EN_1610::resizeEvent(QResizeEvent* event)
{
    Ole_Form::resizeEvent(event);
    if (menu_bar_) Arrange_Bars();
}

// ---------------------------------------------------------------- pages

void DIN_EN_1610::Seite_Einsetzen(int32_t n, std::unique_ptr<Hauptfenster_Seite> seite)
{
    if (n < 1 || n > 3 || !seite) return;
    auto& platz = seiten_[size_t(n - 1)];
    if (platz) {
        if (QWidget* alt = platz->Widget()) alt->hide();
    }
    platz = std::move(seite);
    natürlich_[size_t(n - 1)] = QSize();
    if (QWidget* w = platz->Widget()) {
        if (w->testAttribute(Qt::WA_Resized)) natürlich_[size_t(n - 1)] = w->size();
        w->setParent(tab_pic_[size_t(n - 1)]);
        w->show();
    }
    Seite_Platzieren(n);
    if (geladen_ && get_Tab_Index() == n) set_Tab_Seite(n);
}

Hauptfenster_Seite& DIN_EN_1610::Seite(int32_t n) { return *seiten_[size_t(std::clamp(n, 1, 3) - 1)]; }

QWidget* DIN_EN_1610::Tab_Pic(int32_t n) const
{
    return n >= 1 && n <= 3 ? static_cast<QWidget*>(tab_pic_[size_t(n - 1)]) : nullptr;
}

int32_t DIN_EN_1610::get_Tab_Index() const { return tab_strip_ ? tab_strip_->get_Tab_Index() : 0; }

void DIN_EN_1610::set_Tab_Index(int32_t seite)
{
    if (tab_strip_ && seite >= 1 && seite <= tab_strip_->get_Tab_Count()) tab_strip_->set_Tab_Index(seite);
}

void DIN_EN_1610::Tab_Before_Change(int32_t, int32_t neu)
{
    // The field that loses the focus commits before the page is loaded:
    // the focus goes to the window, whose focus-out runs the commit now,
    // without letting other events in.
    Änderungen_Übernehmen();
    BeginUpdate();
    set_Tab_Seite(neu);
}

void DIN_EN_1610::Tab_Change(int32_t index)
{
    // The still picture of the strip ends with the change it covered.
    EndUpdate();
    if (index < 1 || index > 3) return;
    tab_pic_[size_t(index - 1)]->setFocus();
    if (QWidget* w = Seite(index).Fokus_Nach_Wechsel()) Set_Focus_Safe(w);
    Geometrie_Melden();
}

int16_t DIN_EN_1610::set_Tab_Seite(int32_t index)
{
    if (index == 0) index = get_Tab_Index();
    if (index < 1 || index > 3) return 0;
    ++beschäftigt_;
    Projekt& projekt = Dokument().Bearbeiten();
    Hauptfenster_Seite& seite = Seite(index);
    if (index == 1 || index == 2) {
        Coolbar_Set_Text(status_, 2, QString());
        Strang_in_List(projekt);
        if (index == 2) Seite(2).Set_Values(projekt);
        seite.Laden(projekt);
        if (QWidget* w = seite.Fokus_Beim_Laden()) {
            if (w->isVisible())
                Set_Focus_Safe(w);
            else
                Fokus_Später(w);
        }
        // The records hold the folder absolute; the field may show it relative.
        if (index == 2) Seite(2).INGRADA_Knöpfe(true, INGRADA_Knöpfe_Frei(projekt.Parameter.INGRADA_Dir));
        Coolbar_Set_Visible(print_leiste_, QStringLiteral("Ein_Drucken"), true);
        Coolbar_Set_Visible(print_leiste_, QStringLiteral("H_Drucken"), true);
        if (index == 1) D83_Check(projekt);
    } else {
        const int32_t nötig = seite.Mindestbreite();
        if (nötig > 0) {
            QWidget* pic = tab_pic_[2];
            const Seite3_Breite b = Seite3_Breite_Prüfen(pic->width(), nötig - 1, 0);
            if (!b.Sizeable) pic->resize(b.Breite, pic->height());
            tab_strip_->set_Tab_sizeable(b.Sizeable, 3);
        }
        seite.Laden(projekt);
        Coolbar_Set_Text(status_, 2, seite.Status_Text());
    }
    --beschäftigt_;
    return 0;
}

void DIN_EN_1610::BeginUpdate()
{
    if (update_tiefe_++ == 0 && tab_strip_ && isVisible()) tab_strip_->BeginUpdate();
}

void DIN_EN_1610::EndUpdate()
{
    if (update_tiefe_ == 0) return;
    if (--update_tiefe_ == 0 && tab_strip_ && tab_strip_->Cover_Shown()) tab_strip_->EndUpdate();
}

void DIN_EN_1610::Fokus_Später(QWidget* control)
{
    set_controll_->Set_Enabled(false);
    focus_control_ = control;
    set_controll_->Set_Enabled(true);
}

void DIN_EN_1610::Änderungen_Übernehmen()
{
    // A field that has the focus commits in its focus-out: the focus moves
    // to the window itself, synchronously.
    if (QWidget* f = QApplication::focusWidget(); f && f != this && isAncestorOf(f)) setFocus(Qt::OtherFocusReason);
    for (auto& s : seiten_) s->Änderungen_Übernehmen();
    // The pages commit their fields through the commit protocol; the view
    // state the file stores goes into the document.
    sitzung_.set_Tab_Index(get_Tab_Index());
    sitzung_.set_Gruppierung(Gruppierung_Listindex());
    sitzung_.set_INGRADA_Dir_Text(INGRADA_Dir_Text());
    sitzung_.set_D83_Datei_Text(D83_Datei_Text());
}

void DIN_EN_1610::Eingabe_Festhalten()
{
    const QPointer<QWidget> feld = QApplication::focusWidget();
    Änderungen_Übernehmen();
    Fokus_Zurück(feld);
}

void DIN_EN_1610::Fokus_Zurück(QWidget* feld)
{
    if (feld && feld != this && isAncestorOf(feld) && feld->isVisible() && feld->isEnabled() &&
        QApplication::focusWidget() != feld)
        feld->setFocus(Qt::OtherFocusReason);
}

void DIN_EN_1610::Projekt_Ersetzt()
{
    // New or opened records: every page shows them from the start, and no
    // field's kept text belongs to them.
    protokoll_.Vergessen();
    Projekt& projekt = Dokument().Bearbeiten();
    D83_OZ_Form_Unload();
    Grids_Leeren();
    Ansicht_Geändert();
    if (projekt.Parameter.INGRADA_Dir.isEmpty())
        INGRADA_Clear();
    else
        INGRADA_Set_Dir(projekt.Parameter.INGRADA_Dir);
    Strang_in_List(projekt);
    Set_Parameter(projekt);
    Set_Values(projekt);
    D83_Check(projekt);
    set_Tab(0);
}

void DIN_EN_1610::Ansicht_Geändert()
{
    const Projektdatei_Ansicht& a = Dokument().Ansicht();
    if (Gruppierung_Listindex() != a.Current_Gruppierung) Gruppierung_Set_ListIndex(a.Current_Gruppierung);
    if (INGRADA_Dir_Text() != a.INGRADA_Dir_Text) Set_INGRADA_Dir_Text(a.INGRADA_Dir_Text);
    if (D83_Datei_Text() != a.D83_Datei_Text) Set_D83_Datei_Text(a.D83_Datei_Text);
    if (get_Tab_Index() != a.Current_Tab) set_Tab_Index(a.Current_Tab);
}

void DIN_EN_1610::set_Save(bool geändert) { Dokument().set_Save(geändert); }

void DIN_EN_1610::Modified_Changed(bool geändert)
{
    Coolbar_Set_Enabled(leiste_, QStringLiteral("Save_Button"), geändert);
    if (QAction* a = menus_.value(QStringLiteral("save_Menu"))) a->setEnabled(geändert);
    // A reader of the log sees a change taken over by the save button.
    Geometrie_Melden();
}

void DIN_EN_1610::Set_Ergebnisse(bool zeigen, bool end_schacht) { Seite(2).Set_Ergebnisse(zeigen, end_schacht); }

QAction* DIN_EN_1610::Menu(const QString& name) const { return menus_.value(name); }

Rückmeldung& DIN_EN_1610::Rückmeldung_Kanal() { return *rückmeldung_; }

// ---------------------------------------------------------------- load

void DIN_EN_1610::Form_Load(const QString& massen_datei)
{
    ++beschäftigt_;
    // 1: Print.ini.
    const Druck_Ini_RTF rtf = Druck_Ini_Lesen(env_);
    Kontext().Print_Strang_Space = rtf.Print_Strang_Space;
    // 3: file types, the list's standard view; 6: the settings file; 9: the
    // sample project.
    sitzung_.Programm_Dateien_Setzen(Add_Backslash(env_.Path_Users_Standard) + QStringLiteral("Standard.lst"),
                                     Programm_Ini(env_), Demo_Projekt_Datei(env_));
    {
        Registry_Store store = Open_Registry(env_);
        Register_File_Types(store, env_);
    }
    // 4, 5: global defaults and the catalogue (beside the project first).
    sitzung_.Vorgaben_Laden(massen_datei, [this] { Splash_Schließen(); });
    // 6: the instance number (selects the placement file).
    QString titel = QStringLiteral("DIN_EN_1610");
    Count_Instances(fenster_dienste_, this, titel);
    // 8: the pages.
    tab_strip_->Clear();
    for (int i = 0; i < 3; ++i)
        tab_strip_->Add(Tab_Texte[i], tab_pic_[size_t(i)], QString(), Tab_Tips[i], i == 0, false, false);
    Arrange_Bars();
    // 9: the project.
    const Start_Projekt start = Projekt_Beim_Start(env_, Cache(), massen_datei, *messages_);
    {
        // The name the open starts from, as the start form leaves it.
        Projekt& projekt = Dokument().Bearbeiten();
        projekt.Massen_Datei = start.Massen_Datei;
        projekt.Def_Datei = start.Def_Datei;
    }
    // 11: open or new.
    if (!start.Massen_Datei.isEmpty()) {
        QString datei = start.Massen_Datei;
        const Öffnen_Ergebnis e = sitzung_.Öffnen(datei, false);
        // At the start there is no previous project to keep: a file that was
        // refused (damaged, newer, held by another) must not stay the
        // project's name, or the end would write the view state into it and
        // a save would replace it by an empty project.
        if (e != Öffnen_Ergebnis::Geöffnet && e != Öffnen_Ergebnis::Ohne_Inhalt) sitzung_.Neu();
    } else {
        sitzung_.Neu();
    }
    // 13: placement: the window covers the work area unless it was stored maximised.
    Load_Form_Position(fenster_dienste_, this, false);
    if (!isMaximized()) {
        Get_Work_Area(fenster_dienste_);
        const Arbeitsbereich& a = fenster_dienste_.Work_Area;
        if (fenster_dienste_.Work_Area_Width > 0 && fenster_dienste_.Work_Area_Height > 0)
            setGeometry(a.left, a.top, fenster_dienste_.Work_Area_Width, fenster_dienste_.Work_Area_Height);
    }
    Arrange_Bars();
    // 15: help file.
    help_file_ = Hilfe_Datei_Suchen(env_, Cache());
    if (QAction* a = menus_.value(QStringLiteral("Menü_Inhalt"))) a->setEnabled(!help_file_.isEmpty());
    // 16: structure pictures.
    auto aufbau = [this](const QString& section, const QString& tool, QString& datei) {
        const Aufbau_Bild b = Aufbau_Bild_Suchen(env_, Cache(), section);
        datei = b.Datei;
        if (b.Zustand != Werkzeug_Zustand::Unverändert)
            Coolbar_Set_Enabled(print_leiste_, tool, b.Zustand == Werkzeug_Zustand::An);
    };
    // The four drop-down lists of the pages show their opened list in the
    // frame's colour.
    for (UVO_2013_List_* liste : findChildren<UVO_2013_List_*>()) {
        const QString name = liste->Extender() ? liste->Extender()->Name() : QString();
        if (name == QStringLiteral("Material_Text") || name == QStringLiteral("Nennweite_Text") ||
            name == QStringLiteral("Vorgabe_AW_Text") || name == QStringLiteral("Haltungsliste_Text"))
            liste->Let_BackColor_Down(Ole_RGB(191, 205, 219));
    }
    aufbau(QStringLiteral("Schichten-Aufbau"), QStringLiteral("Show_Schichten"), schichten_datei_);
    aufbau(QStringLiteral("Haltungs-Aufbau"), QStringLiteral("Show_Haltung"), haltungs_datei_);
    // 17: status texts.
    Coolbar_Clear_Texts(status_);
    // 18: shown.
    geladen_ = true;
    if (dienste_.Fades)
        Show_Form_Faded(fenster_dienste_, this, false, false);
    else
        show();
    // A desktop hands a new window the keyboard; without a window manager
    // nobody would, so the window takes it itself.
    activateWindow();
    // 19: the page, unless the open chose one.
    if (sitzung_.Daten().Current_Tab == 0) set_Tab_Seite(0);
    // 20: the splash goes.
    Splash_Schließen();
    Geometrie_Melden();
    --beschäftigt_;
}

void DIN_EN_1610::Form_Activate()
{
    if (get_Tab_Index() == 3) Coolbar_Set_Text(status_, 2, Seite(3).Status_Text());
}

void DIN_EN_1610::changeEvent(QEvent* event)
{
    Ole_Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && geladen_ && !beendet_) Form_Activate();
}

void DIN_EN_1610::Splash_Schließen()
{
    if (splash_geschlossen_) return;
    splash_geschlossen_ = true;
    if (dienste_.Splash_Schließen) dienste_.Splash_Schließen();
}

// ---------------------------------------------------------------- commands

void DIN_EN_1610::Leiste_Click(const QString& key)
{
    if (key == QStringLiteral("new_Button"))
        New_Project();
    else if (key == QStringLiteral("Open_Button"))
        Open_Dialog();
    else if (key == QStringLiteral("Save_Button"))
        Speichern();
    else if (key == QStringLiteral("Save_as_Button"))
        Speichern_Unter();
}

void DIN_EN_1610::Print_Leiste_Click(const QString& key) { Druck_Leiste_Befehle().Print_Leiste_Click(key); }

Druck_Leiste& DIN_EN_1610::Druck_Leiste_Befehle()
{
    if (!druck_leiste_) druck_leiste_ = std::make_unique<Druck_Leiste>(*this);
    return *druck_leiste_;
}

void DIN_EN_1610::New_Project()
{
    ++beschäftigt_;
    sitzung_.Neu();
    --beschäftigt_;
}

void DIN_EN_1610::Open_Dialog()
{
    Änderungen_Übernehmen();
    if (dlg_.InitDir.isEmpty()) {
        const QString ini_pfad = Ini_Read(QStringLiteral("Open"), QStringLiteral("Path"), Programm_Ini(env_));
        if (!env_.Path_Projekte.isEmpty() && Dir_Exists(env_.Path_Projekte))
            dlg_.InitDir = env_.Path_Projekte;
        else if (!ini_pfad.isEmpty() && Dir_Exists(ini_pfad))
            dlg_.InitDir = ini_pfad;
    }
    const QString datei = File_Open_Dialog(
        dlg_, *dialoge_, QStringLiteral("Öffnen"),
        QStringLiteral("UVO-Massen-Datei (*.Massen)|*.Massen|Archivierte UVO-Massen-Datei (*.XXX)|*.XXX"),
        Dialog_Flag::File_Must_Exist, QString());
    if (datei.isEmpty()) return;
    ++beschäftigt_;
    QString d = datei;
    sitzung_.Öffnen(d, false);
    --beschäftigt_;
}

void DIN_EN_1610::Speichern()
{
    ++beschäftigt_;
    sitzung_.Projekt_Speichern();
    --beschäftigt_;
}

void DIN_EN_1610::Speichern_Taste()
{
    const QPointer<QWidget> feld = QApplication::focusWidget();
    Änderungen_Übernehmen();
    if (Dokument().Save_Enabled()) Speichern();
    Fokus_Zurück(feld);
}

void DIN_EN_1610::Speichern_Unter()
{
    ++beschäftigt_;
    sitzung_.Speichern_Unter();
    --beschäftigt_;
}

void DIN_EN_1610::Hilfe_Inhalt()
{
    if (!Hilfe_Öffnen(help_file_, *shell_, *messages_)) {
        if (QAction* a = menus_.value(QStringLiteral("Menü_Inhalt"))) a->setEnabled(false);
    }
}

void DIN_EN_1610::F1_Hilfe()
{
    const int32_t seite = get_Tab_Index();
    if (seite < 1 || seite > 3) return;
    Hilfe_Thema(env_, Cache(), seite);
    Show_Help(help_file_, *shell_, *messages_);
}

void DIN_EN_1610::Strang_Import()
{
    Änderungen_Übernehmen();
    ++beschäftigt_;
    Import_Fenster_Umfeld u{this, fenster_dienste_, *grids_, *messages_, Cache(), env_, dlg_, *dialoge_,
                            Rückmeldung_Kanal(), Dokument(),
                            [this] {
                                Strang_in_List(Dokument().Bearbeiten());
                                Sub_Berechnung_V(Dokument().Bearbeiten(), true, true);
                            },
                            [this] { Show_Help(help_file_, *shell_, *messages_); },
                            nullptr,
                            {}};
    Strang_Import_Starten(u);
    --beschäftigt_;
}

void DIN_EN_1610::Demo_Lageplan() { Demo_Lageplan_Open(env_, *shell_, *messages_); }

void DIN_EN_1610::Info_Zeigen()
{
    Änderungen_Übernehmen();
    if (dienste_.Info_Zeigen)
        dienste_.Info_Zeigen(this);
    else
        Show_Info(env_, fenster_dienste_, *shell_, *messages_, this);
}

void DIN_EN_1610::Mat_Timer_Tick()
{
    mat_timer_->Set_Enabled(false);
    if (Beschäftigt()) {
        mat_timer_->Set_Enabled(true);
        return;
    }
    ++beschäftigt_;
    const bool neu = sitzung_.Katalog_Nachladen();
    --beschäftigt_;
    if (neu && get_Tab_Index() == 3) set_Tab_Seite(3);
    mat_timer_->Set_Enabled(true);
}

void DIN_EN_1610::Mat_Timer_Anhalten() { mat_timer_->Set_Enabled(false); }
void DIN_EN_1610::Mat_Timer_Starten() { mat_timer_->Set_Enabled(true); }

// ---------------------------------------------------------------- end

void DIN_EN_1610::closeEvent(QCloseEvent* event)
{
    if (beendet_) {
        event->accept();
        return;
    }
    // A close that arrives while a handler runs (inside its message box)
    // waits until that handler has ended.
    if (Beschäftigt()) {
        event->ignore();
        if (!schließen_wartet_) {
            schließen_wartet_ = true;
            QTimer::singleShot(0, this, [this] {
                schließen_wartet_ = false;
                close();
            });
        }
        return;
    }
    if (!Beenden_Schritte()) {
        event->ignore();
        return;
    }
    event->accept();
    Program_End();
}

bool DIN_EN_1610::Beenden_Schritte()
{
    // The edits go into the project before the question sees whether it changed.
    Änderungen_Übernehmen();
    ++beschäftigt_;
    Ende_Schritte schritte;
    schritte.Fenster_Schließen = [this] { Save_Form_Position(fenster_dienste_, this, false); };
    const bool ende = Programm_Beenden(sitzung_, schritte);
    --beschäftigt_;
    if (ende) {
        beendet_ = true;
        mat_timer_->Set_Enabled(false);
        set_controll_->Set_Enabled(false);
    }
    return ende;
}

void DIN_EN_1610::Program_End()
{
    // Every other window closes first; the main window last.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible()) w->close();
    }
    exit_code_ = 0;
    emit Programm_Ende(exit_code_);
}

// ---------------------------------------------------------------- forwarded to the pages

int32_t DIN_EN_1610::Gruppierung_Listindex() const { return seiten_[2]->Gruppierung_Listindex(); }
int32_t DIN_EN_1610::Gruppierung_ListCount() const { return seiten_[2]->Gruppierung_ListCount(); }
void DIN_EN_1610::Gruppierung_Set_ListIndex(int32_t index) { seiten_[2]->Gruppierung_Set_ListIndex(index); }
QString DIN_EN_1610::INGRADA_Dir_Text() const { return seiten_[0]->INGRADA_Dir_Text(); }
void DIN_EN_1610::Set_INGRADA_Dir_Text(const QString& text) { seiten_[0]->Set_INGRADA_Dir_Text(text); }
QString DIN_EN_1610::D83_Datei_Text() const { return seiten_[0]->D83_Datei_Text(); }
void DIN_EN_1610::Set_D83_Datei_Text(const QString& text) { seiten_[0]->Set_D83_Datei_Text(text); }
void DIN_EN_1610::VOB_Berechnung_Aus() { seiten_[0]->VOB_Berechnung_Aus(); }
void DIN_EN_1610::Get_Parameter(Projekt& projekt) { seiten_[0]->Get_Parameter(projekt); }
void DIN_EN_1610::Set_Parameter(Projekt& projekt) { seiten_[0]->Set_Parameter(projekt); }
void DIN_EN_1610::Get_Values(Projekt& projekt) { seiten_[1]->Get_Values(projekt); }
void DIN_EN_1610::Set_Values(Projekt& projekt) { seiten_[1]->Set_Values(projekt); }

void DIN_EN_1610::Sub_Berechnung_V(Projekt&, bool show_message, bool get_value)
{
    ++beschäftigt_;
    sitzung_.Neu_Berechnen(show_message, get_value);
    --beschäftigt_;
}

void DIN_EN_1610::Grids_Leeren()
{
    seiten_[0]->Grids_Leeren();
    seiten_[2]->Grids_Leeren();
}

void DIN_EN_1610::Strang_in_List(Projekt& projekt)
{
    seiten_[0]->Strang_in_List(projekt);
    seiten_[1]->Strang_in_List(projekt);
}

void DIN_EN_1610::Liste_Standard_Load() { seiten_[2]->Liste_Standard_Load(); }
bool DIN_EN_1610::Grid_View_Exist(const QString& datei) { return seiten_[2]->Grid_View_Exist(datei); }
void DIN_EN_1610::Grid_Load_View(const QString& datei) { seiten_[2]->Grid_Load_View(datei); }
void DIN_EN_1610::Grid_Save_View(const QString& datei) { seiten_[2]->Grid_Save_View(datei); }
void DIN_EN_1610::D83_Check(Projekt& projekt) { seiten_[0]->D83_Check(projekt); }
void DIN_EN_1610::D83_OZ_Form_Unload() { seiten_[2]->D83_OZ_Form_Unload(); }
// The settings page shows the folder, the section page imports from it.
void DIN_EN_1610::INGRADA_Set_Dir(const QString& ordner)
{
    for (auto& seite : seiten_) seite->INGRADA_Set_Dir(ordner);
}
void DIN_EN_1610::INGRADA_Clear()
{
    for (auto& seite : seiten_) seite->INGRADA_Clear();
}

QString DIN_EN_1610::File_Save_Dialog(const QString& titel, const QString& filter, const QString& start_ordner)
{
    Datei_Dialog d;
    d.InitDir = start_ordner;
    return ::File_Save_Dialog(d, *dialoge_, titel, filter, Dialog_Flag::Overwrite_Prompt, QString());
}

void DIN_EN_1610::Geometrie_Schreiben(const QString& datei)
{
    // While the focus timer runs the window has not yet given the focus it
    // means: the keys would go elsewhere, so the log names none.
    Geometrie_Log_Schreiben(this, datei, ++geometrie_stand_, get_Tab_Index(), !set_controll_->Enabled());
}

void DIN_EN_1610::Geometrie_Melden()
{
    if (geometrie_log_.isEmpty() || geometrie_wartet_) return;
    geometrie_wartet_ = true;
    QTimer::singleShot(0, this, [this] {
        geometrie_wartet_ = false;
        Geometrie_Schreiben(geometrie_log_);
    });
}
