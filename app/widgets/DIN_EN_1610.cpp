// The main window's set-up, in steps: its services, the grid registry, the
// session bound to it, the timers, the frame, the document followed and
// the page slots; its teardown and the geometry log. The frame is in
// DIN_EN_1610_Rahmen.cpp, the pages in DIN_EN_1610_Seiten.cpp, the load and
// the end in DIN_EN_1610_Start_Ende.cpp, the commands in
// DIN_EN_1610_Befehle.cpp.
#include "app/widgets/DIN_EN_1610.h"
#include "app/widgets/Druck_Leiste.h"

#include "app/widgets/Geometrie_Log.h"
#include "app/widgets/Mengen_Seite_Platz.h"
#include "common/Fensterbild.h"
#include "common/widgets/Datei_Dialoge.h"
#include "common/widgets/Fokus.h"
#include "common/widgets/Message_Box.h"
#include "controls/display/bar/UVO_2013_Bar.h"
#include "controls/tab/UVO_2013_Tab.h"
#include "editor/Haltungsseite_Rechnung.h"
#include "grid/widgets/Grid_Desktop.h"
#include "platform/Shell_Start.h"
#include "mengenseite/widgets/Mengen_Seite.h"
#include "quantities/Mengen_Schluessel.h"
#include "quantities/Mengen_Spalten.h"
#include "quantities/grid/Mengen_Grid.h"

#include <QApplication>
#include <QFileInfo>
#include <QScrollBar>
#include <QSessionManager>
#include <QTimer>

// ---------------------------------------------------------------- feedback

// The window's Rückmeldung: progress on the bar over the status tool
// "Progress", status texts in the status bar's first field. It offers no
// cancel (Cancel_Requested stays false): the work it shows runs to its end;
// the line import's conversion and printing cancel on channels of their own.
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

private:
    DIN_EN_1610& f_;
};

// ---------------------------------------------------------------- commits

Feld_Protokoll_Ziel& DIN_EN_1610::Fenster_Ziel() { return *ziel_; }

// ---------------------------------------------------------------- print toolbar

// What the print toolbar asks of the window, and of the quantity page
// while its slot holds it.
class DIN_EN_1610::Druck_Antwort final : public Druck_Leiste_Hauptfenster, private Druck_Leiste_Liste {
public:
    explicit Druck_Antwort(DIN_EN_1610& f) : f_(f) {}
    int32_t get_Tab_Index() override { return f_.get_Tab_Index(); }
    void set_Tab_Index(int32_t seite) override { f_.set_Tab_Index(seite); }
    void BeginUpdate() override { f_.BeginUpdate(); }
    void EndUpdate() override { f_.EndUpdate(); }
    void Status_Setzen(const QString& text) override { Coolbar_Set_Text(f_.status_, 1, text); }
    void Hilfe_Inhalt() override { f_.Hilfe_Inhalt(); }
    void Demo_Lageplan() override { f_.Demo_Lageplan(); }
    Druck_Leiste_Liste& Liste_Seite() override { return *this; }
    QString Schichten_Aufbau_Datei() override { return f_.schichten_datei_; }
    QString Haltungs_Aufbau_Datei() override { return f_.haltungs_datei_; }
    QString Geometrie_Log() override { return f_.geometrie_log_; }

private:
    // ---- Druck_Leiste_Liste
    bool Gezeigt() override { return f_.get_Tab_Index() == 3; }
    bool DA11_Bearbeitung() override { return f_.Mengenseite().Modell().DA11_Bearbeitung(); }
    std::vector<Spalten_Zustand> Spalten() override
    {
        Mengen_Seite& s = f_.Mengenseite();
        return Mengen_Spalten_Zustand(s.DN(), s.Modell().DA11_Bearbeitung());
    }
    void DA11_Export() override { f_.Mengenseite().DA11_Export(); }
    void Fokus() override
    {
        if (!Gezeigt()) return;
        if (QWidget* w = f_.Mengenseite().Fokus_Nach_Wechsel()) w->setFocus();
    }

    DIN_EN_1610& f_;
};

Druck_Leiste& DIN_EN_1610::Druck_Leiste_Befehle()
{
    if (!druck_leiste_) {
        druck_antwort_ = std::make_unique<Druck_Antwort>(*this);
        druck_leiste_ = std::make_unique<Druck_Leiste>(Seiten_Umfeld(), sitzung_, *druck_antwort_);
    }
    return *druck_leiste_;
}

// ---------------------------------------------------------------- set-up

DIN_EN_1610::DIN_EN_1610(const Umgebung& env, Hauptfenster_Dienste dienste, QWidget* parent)
    : Ole_Form(
          QStringLiteral("DIN_EN_1610"),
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
      // What a field's commit does unless its page named it otherwise; the
      // section page forgets its section when the window's fields commit.
      ziel_(std::make_unique<Sitzungs_Ziel>(sitzung_, Behalten::Nein)),
      protokoll_(*ziel_)
{
    Dienste_Wählen();
    Grids_Anlegen();
    Sitzung_Binden();
    Geometrie_Log_Einrichten();
    Fenster_Gestalten();
    Timer_Anlegen();
    Controls_Anlegen();
    // The window follows the document before its pages do.
    Dokument_Folgen();
    Seiten_Anlegen();
}

// The services a test did not give: the desktop's shell and file dialogs.
void DIN_EN_1610::Dienste_Wählen()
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
}

// The grid registry over the desktop's grid host, which reports through
// the window's feedback.
void DIN_EN_1610::Grids_Anlegen()
{
    rückmeldung_ = std::make_unique<Fenster_Rückmeldung>(*this);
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
    // The column dialog sizes its list by the screen, as the pages size theirs.
    grids_->Scale_X = Scale_Factor(Environment().Scale.Twips_Per_Pixel_X);
    grids_->Scale_Y = Scale_Factor(Environment().Scale.Twips_Per_Pixel_Y);
}

// The session asks this window to commit its edits and for its dialogs;
// progress goes to the status bar.
void DIN_EN_1610::Sitzung_Binden()
{
    sitzung_.Fenster_Setzen(this);
    sitzung_.Kontext().rückmeldung = rückmeldung_.get();
}

void DIN_EN_1610::Geometrie_Log_Einrichten()
{
    geometrie_log_ = QString::fromLocal8Bit(qgetenv("KORVAT_GEOMETRIE_LOG"));
    // Beside it what the messages say, which the window system does not tell.
    if (eigene_messages_ && !geometrie_log_.isEmpty())
        eigene_messages_->Set_Log(geometrie_log_ + QStringLiteral(".Meldungen"));
    // A reader waits for the keyboard by the log: every focus within the
    // window is reported, also one a click or a list gives.
    if (!geometrie_log_.isEmpty()) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
            if (neu && isAncestorOf(neu)) Geometrie_Melden();
        });
        // And what the status bar says (page 3: the list's row).
        connect(&status_, &Coolbar::Changed, this, &DIN_EN_1610::Geometrie_Melden);
    }
    // And where the controls of every other window stand.
    Geometrie_Log_Fenster_Folgen(geometrie_log_, this);
}

void DIN_EN_1610::Fenster_Gestalten()
{
    setWindowTitle(Ohne_Namen);
    setAttribute(Qt::WA_DeleteOnClose, false);
    Set_ScaleMode(Scale_Mode::Pixels);
    Set_BackColor(Ole_RGB(240, 240, 240));
    Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    resize(1024, 700);
}

// The catalogue watch and the deferred focus; both are off in the design.
// The watch's one pause: while the session is busy (every recalculation,
// open, save, page load and print toolbar command; its tick itself
// recalculates), and it runs again at the end, once the window is loaded
// and until it ends.
void DIN_EN_1610::Timer_Anlegen()
{
    mat_timer_ = Environment().Timers->Create_Timer();
    mat_timer_->Set_Interval(15000);
    mat_timer_->On_Timer = [this] { Mat_Timer_Tick(); };
    connect(&sitzung_, &Projekt_Sitzung::Busy_Changed, this, [this](bool beschäftigt) {
        if (beschäftigt)
            mat_timer_->Set_Enabled(false);
        else if (geladen_ && !beendet_)
            mat_timer_->Set_Enabled(true);
        if (!beschäftigt && geometrie_nach_arbeit_) {
            geometrie_nach_arbeit_ = false;
            Geometrie_Melden();
        }
    });
    set_controll_ = std::make_unique<Aufgeschobener_Fokus>(*this, *Environment().Timers);
    set_controll_->Nach_Tick = [this] { Geometrie_Melden(); };
    // A test that drives the real program holds the wait by a file beside
    // the geometry log, to click and type while the focus is still to come.
    if (!geometrie_log_.isEmpty())
        set_controll_->Halten = [datei = geometrie_log_ + QStringLiteral(".Fokus_halten")] {
            return QFileInfo::exists(datei);
        };
}

// The window shows what the document tells; a desktop session that ends
// asks the save question, and its cancel keeps the session.
void DIN_EN_1610::Dokument_Folgen()
{
    Projekt_Dokument* dokument = &Dokument();
    connect(dokument, &Projekt_Dokument::Modified_Changed, this, [this](bool m) { Modified_Changed(m); });
    connect(dokument, &Projekt_Dokument::File_Changed, this, [this](const QString& c) { setWindowTitle(c); });
    connect(dokument, &Projekt_Dokument::Update_Begin, this, [this] { BeginUpdate(); });
    connect(dokument, &Projekt_Dokument::Update_End, this, [this] { EndUpdate(); });
    // Replaced records: this first, then each page (connected as they are
    // built, after this), then the page chosen anew (Ersetzt_Nach_Den_Seiten).
    connect(dokument, &Projekt_Dokument::Records_Replaced, this, [this] { Projekt_Ersetzt(); });
    connect(dokument, &Projekt_Dokument::View_Changed, this, [this] { Ansicht_Geändert(); });
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            if (beendet_ || !Dokument().Save_Enabled()) return;
            if (!manager.allowsInteraction()) return;
            const bool weiter = sitzung_.Soll_ich_sichern();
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
    disconnect(&sitzung_, nullptr, this, nullptr);
    mat_timer_->Set_Enabled(false);
    set_controll_->Aus();
    // The session outlives this body by a little: it asks nothing of the
    // window from here on.
    sitzung_.Fenster_Setzen(nullptr);
    sitzung_.Kontext().rückmeldung = nullptr;
    for (Ole_Frame* pic : tab_pic_)
        if (pic) pic->removeEventFilter(this);
    // A page's widget shows the page object's models: the page object goes
    // first, then whatever of its widget it left.
    seiten_ = {};
    const auto gehen = [](auto& s) {
        const QPointer<QWidget> w = s ? s->Widget() : nullptr;
        s.reset();
        delete w.data();
    };
    for (auto& s : eingesetzt_) gehen(s);
    gehen(mengen_platz_);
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

QAction* DIN_EN_1610::Menu(const QString& name) const { return menus_.value(name); }

Rückmeldung& DIN_EN_1610::Rückmeldung_Kanal() { return *rückmeldung_; }

Seiten_Kontext DIN_EN_1610::Seiten_Umfeld()
{
    return {.Fenster = this,
            .Dokument = Dokument(),
            .Env = env_,
            .Environment = Environment(),
            .Dienste = fenster_dienste_,
            .Grids = *grids_,
            .Messages = *messages_,
            .Cache = Cache(),
            .Dialoge = *dialoge_,
            .Dlg = Dlg(),
            .Rückmeldung_Kanal = Rückmeldung_Kanal(),
            .Shell = *shell_};
}

// ---------------------------------------------------------------- geometry log

void DIN_EN_1610::Geometrie_Schreiben(const QString& datei)
{
    // While the focus timer runs the window has not yet given the focus it
    // means: the keys would go elsewhere, so the log names none.
    const Projekt& p = Dokument().Daten();
    const int32_t abschnitt =
        p.Current_Strang >= 1 && p.Current_Strang <= p.Strang_Anzahl() ? p.Strang(p.Current_Strang).Current_Index : 0;
    QStringList zeilen{QStringLiteral("Haltung\t%1\t%2").arg(p.Current_Strang).arg(abschnitt)};
    for (int16_t n = 1; Coolbar_Tool* t = status_.Find(QStringLiteral("Text%1").arg(n)); ++n)
        zeilen << QStringLiteral("Text\tText%1\t%2").arg(n).arg(t->Text);
    const Tab_State& reiter = tab_strip_->State();
    zeilen << QStringLiteral("Bildlauf\t%1\t%2")
                  .arg(reiter.HScroll_Active ? tab_strip_->HScroll()->value() : 0)
                  .arg(reiter.VScroll_Active ? tab_strip_->VScroll()->value() : 0);
    Geometrie_Log_Schreiben(this, datei, ++geometrie_stand_, get_Tab_Index(), !set_controll_->Wartet(), zeilen);
}

void DIN_EN_1610::Geometrie_Melden()
{
    if (geometrie_log_.isEmpty() || geometrie_wartet_) return;
    geometrie_wartet_ = true;
    QTimer::singleShot(0, this, [this] {
        geometrie_wartet_ = false;
        // A reader acts on what the log shows, and while the session works
        // the window ignores the commands it would send (a start, an open,
        // a page change pumping events): the log waits until it has ended.
        if (Beschäftigt()) {
            geometrie_nach_arbeit_ = true;
            return;
        }
        Geometrie_Schreiben(geometrie_log_);
    });
}
