/*
 * Connects the section page with the INGRADA import and the GEOgraf pick. It puts the pick buttons
 * on the page and shows the manhole and section lists as children of the main window. A click on
 * an INGRADA button has the list filled and shown below it; a double click or Enter closes the
 * list and then takes the chosen row into the page, while Escape or losing the focus only closes
 * it. The GEOgraf buttons go straight to the pick with the same tables and page. The import calls
 * back here to enable buttons, show its state and set the wait cursor.
 */
#include "links/widgets/INGRADA_Anschluss.h"

#include "common/Dienste.h"
#include "common/Registry.h"
#include "common/Rueckmeldung.h"
#include "common/Umgebung.h"
#include "common/widgets/Fenster.h"
#include "common/widgets/Fokus.h"
#include "common/widgets/Rahmen.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "editor/widgets/Haltungsseite_Widget.h"
#include "grid/Grid_Registry.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "hosting/Control_Site.h"
#include "project/Projekt_Dokument.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

namespace {
namespace hier {

// Placements are given in twips, 15 to a pixel at 96 dpi: a button 68 pixels wide is 1020 twips.
constexpr double Twips = 15.0;

struct Knopf_Entwurf {
    const char* name;
    const char* caption;
    const char* tooltip;
    Feld neben;   // the column's first field: the button stands above it
    int versatz;  // pixels right of that field's left edge
};

// Above each column's first field: INGRADA on the left, GEOgraf beside it.
const Knopf_Entwurf Knöpfe[] = {
    {"A_Schacht_INGRADA", "INGRADA", "Anfangsschacht aus der INGRADA-Datenbank wählen", Feld::A_Schacht_Text, 0},
    {"A_Schacht_GG", "GEOgraf", "Anfangsschacht in GEOgraf wählen", Feld::A_Schacht_Text, 70},
    {"Haltung_INGRADA", "INGRADA", "Haltung aus der INGRADA-Datenbank wählen", Feld::aktueller_Strang, 0},
    {"Haltung_GG", "GEOgraf", "Haltung in GEOgraf wählen", Feld::aktueller_Strang, 70},
    {"E_Schacht_INGRADA", "INGRADA", "Endschacht aus der INGRADA-Datenbank wählen", Feld::E_Schacht_Text, 0},
    {"E_Schacht_GG", "GEOgraf", "Endschacht in GEOgraf wählen", Feld::E_Schacht_Text, 70},
};

// True for the list itself and for anything inside it, such as its table. A null widget, as when
// the focus leaves the program, counts as outside.
bool Innerhalb(QWidget* w, QWidget* liste) { return w && liste && (w == liste || liste->isAncestorOf(w)); }

}  // namespace hier
}  // namespace

// The order matters: the module needs the registry, the table source uses the module, and the
// grids are built on the models that listen_ owns. The focus signal is connected last, when both
// lists exist.
INGRADA_Anschluss::INGRADA_Anschluss(INGRADA_Anschluss_Umfeld u) : u_(std::move(u)), registry_(Open_Registry(*u_.env))
{
    modul_ = std::make_unique<INGRADA_Modul>(*u_.messages, registry_, *this, *u_.rückmeldung);
    INGRADA_Quelle tabellen = u_.tabellen;
    // A source passed in is used as it is. Otherwise each request has the module load from the
    // project's folder and gives null when the source was not reached.
    if (!tabellen)
        tabellen = [this]() -> const INGRADA_Tabellen* {
            // The records hold the absolute folder, whatever the field shows.
            modul_->INGRADA_Load(u_.dokument->Daten().Parameter.INGRADA_Dir);
            return modul_->Quelle_Erreicht() ? &modul_->Tabellen() : nullptr;
        };
    INGRADA_Übernahme_Umfeld ü{
        u_.dokument->Daten(), *u_.seite, *u_.ziel, *u_.messages, *u_.cache, u_.env->Path_UVO_INI, [](int n) {
            Wait_Events(static_cast<int16_t>(n));
        }};
    listen_ =
        std::make_unique<INGRADA_Listen>(*u_.grids, ü, std::move(tabellen), [this](const QString& s) { Status(s); });
    gg_haupt_ = std::make_unique<GG_Qt_Hauptfenster>(u_.hauptfenster);
    // gg_ keeps plain pointers to members of this object and to the services passed in, so those
    // must outlive every pick.
    gg_.registry = &registry_;
    gg_.messages = u_.messages;
    gg_.cache = u_.cache;
    gg_.uvo_ini = u_.env->Path_UVO_INI;
    gg_.fenster = &gg_fenster_;
    gg_.hauptfenster = gg_haupt_.get();
    gg_.wait_events = [](int n) { Wait_Events(static_cast<int16_t>(n)); };
    Knöpfe_Anlegen();
    ksch_ = Liste_Anlegen(listen_->KSch_List, QStringLiteral("KSch_List"));
    khal_ = Liste_Anlegen(listen_->KHal_List, QStringLiteral("KHal_List"));
    connect(qApp, &QApplication::focusChanged, this, &INGRADA_Anschluss::Fokus_Gewechselt);
}

INGRADA_Anschluss::~INGRADA_Anschluss()
{
    // Disconnected first, because deleting a list that has the focus changes the focus and would
    // call back into an object being destroyed.
    disconnect(qApp, nullptr, this, nullptr);
    while (busy_ > 0) Set_Busy(false);
    // The lists belong to the main window, which may already have deleted them; the guarded
    // pointer is then null and delete does nothing. This happens before the members go, so the
    // models outlive their grids.
    delete ksch_.data();
    delete khal_.data();
}

void INGRADA_Anschluss::Knöpfe_Anlegen()
{
    Haltungsseite_Widget& seite = *u_.seite_widget;
    for (const hier::Knopf_Entwurf& k : hier::Knöpfe) {
        // Only the left edge is used below; if the page lacks the field, the button starts from 0.
        const QRect feld = seite.Control(k.neben) ? seite.Control(k.neben)->geometry() : QRect(0, 28, 138, 20);
        Site_Host::Placement p;
        p.Name = QString::fromUtf8(k.name);
        // With an offset of 70 and a width of 68 the GEOgraf button stands 2 pixels right of the
        // INGRADA one.
        p.Left = (feld.left() + k.versatz) * hier::Twips;
        p.Top = 3 * hier::Twips;
        p.Width = 68 * hier::Twips;
        p.Height = 21 * hier::Twips;
        p.TabIndex = -1;  // after the page's own controls
        Control_Site* site = seite.Add_Control(std::make_unique<UVO_2013_Button_>(switch_module_), p);
        auto* b = static_cast<UVO_2013_Button_*>(site->Object());
        b->Let_Caption(QString::fromUtf8(k.caption));
        // Knopf finds the buttons by this name, so it must equal the table's name and be set
        // before the connections below.
        b->setObjectName(p.Name);
        site->Set_ToolTipText(QString::fromUtf8(k.tooltip));
        // Stays off until the import reports through Set_Pick_Buttons_Enabled.
        b->Let_Enabled(false);
        // A plain pointer for lookups; the page owns the button.
        knöpfe_.push_back(b);
    }
    // The names must match the table above: for an unknown name Knopf returns null and no
    // connection is made.
    connect(Knopf(QStringLiteral("A_Schacht_INGRADA")), &Switch_Control::Click, this,
            &INGRADA_Anschluss::A_Schacht_INGRADA_Click);
    connect(Knopf(QStringLiteral("E_Schacht_INGRADA")), &Switch_Control::Click, this,
            &INGRADA_Anschluss::E_Schacht_INGRADA_Click);
    connect(Knopf(QStringLiteral("Haltung_INGRADA")), &Switch_Control::Click, this,
            &INGRADA_Anschluss::Haltung_INGRADA_Click);
    connect(Knopf(QStringLiteral("A_Schacht_GG")), &Switch_Control::Click, this,
            &INGRADA_Anschluss::A_Schacht_GG_Click);
    connect(Knopf(QStringLiteral("E_Schacht_GG")), &Switch_Control::Click, this,
            &INGRADA_Anschluss::E_Schacht_GG_Click);
    connect(Knopf(QStringLiteral("Haltung_GG")), &Switch_Control::Click, this, &INGRADA_Anschluss::Haltung_GG_Click);
}

void INGRADA_Anschluss::A_Schacht_GG_Click()
{
    GG_Schacht_Click(gg_, listen_->Übernahme_Umfeld(), listen_->Tabellen(), false);
}

void INGRADA_Anschluss::E_Schacht_GG_Click()
{
    GG_Schacht_Click(gg_, listen_->Übernahme_Umfeld(), listen_->Tabellen(), true);
}

void INGRADA_Anschluss::Haltung_GG_Click() { GG_Haltung_Click(gg_, listen_->Übernahme_Umfeld(), listen_->Tabellen()); }

UVO_2013_Button_* INGRADA_Anschluss::Knopf(const QString& name) const
{
    for (UVO_2013_Button_* b : knöpfe_)
        if (b->objectName() == name) return b;
    return nullptr;
}

Grid_Control* INGRADA_Anschluss::Liste_Anlegen(Grid_Model& model, const QString& name)
{
    auto* g = new Grid_Control(model, u_.hauptfenster);
    g->setObjectName(name);
    g->hide();
    // Both get the filter because key presses go to the widget with the focus, which is the inner
    // table when the list is open.
    g->installEventFilter(this);
    g->Table()->installEventFilter(this);
    // Which list was meant is decided at the click, when ksch_ has long been assigned; during this
    // call it is still empty.
    connect(g, &Grid_Control::Double_Click, this, [this, g](int32_t, int32_t) {
        if (g == ksch_)
            KSch_List_DblClick();
        else
            KHal_List_DblClick();
    });
    connect(g, &Grid_Control::Mouse_Down, this, [this, g](int32_t button, int32_t shift, int32_t, int32_t) {
        listen_->Mouse_Down(g->Model(), button, shift, menu_);
        if (button == 2) Focus_Unless_Editing(g->Table(), false);
    });
    connect(g, &Grid_Control::Tip_Text_Request, this,
            [this, g](int32_t column, QString& tip, bool& flag, QString& text2, int32_t& value) {
                u_.grids->Grid_Column_Info(g->Model(), column, tip, flag, text2, value);
            });
    // A click on a caption sorts by that column, again the other way round.
    connect(g->Table()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, g](int logical) {
        Grid_Model& m = g->Model();
        // Sort expressions count columns from 1, so the first caption gives "1 ASC". Clicked again
        // it becomes "1 DESC", and a third click sorts ascending again. Another column always
        // begins ascending.
        const QString auf = QString::number(logical + 1) + QStringLiteral(" ASC");
        m.Sort(m.Sort_Expression() == auf ? QString::number(logical + 1) + QStringLiteral(" DESC") : auf);
        listen_->Sort_Changed(m);
    });
    return g;
}

void INGRADA_Anschluss::Status(const QString& text)
{
    u_.rückmeldung->Set_Status(text);
    // Lets the window paint the text before a longer step goes on. Other events run here too, so
    // callers must expect changes meanwhile.
    Wait_Events(15);
}

void INGRADA_Anschluss::A_Schacht_INGRADA_Click()
{
    // False means there is nothing to show, and the list stays closed.
    if (listen_->A_Schacht_INGRADA_Click())
        Zeigen(ksch_, Knopf(QStringLiteral("A_Schacht_INGRADA")), Knopf(QStringLiteral("A_Schacht_INGRADA")));
}

void INGRADA_Anschluss::E_Schacht_INGRADA_Click()
{
    // The height comes from the start's button, so the list is placed by the same height at both
    // ends.
    if (listen_->E_Schacht_INGRADA_Click())
        Zeigen(ksch_, Knopf(QStringLiteral("E_Schacht_INGRADA")), Knopf(QStringLiteral("A_Schacht_INGRADA")));
}

void INGRADA_Anschluss::Haltung_INGRADA_Click()
{
    if (listen_->Haltung_INGRADA_Click())
        Zeigen(khal_, Knopf(QStringLiteral("Haltung_INGRADA")), Knopf(QStringLiteral("Haltung_INGRADA")));
}

void INGRADA_Anschluss::Zeigen(Grid_Control* liste, QWidget* knopf, QWidget* höhe_von)
{
    if (!liste || !knopf) return;
    QWidget* haupt = u_.hauptfenster;
    // Refreshes the work area before it is read, as it may have changed since the last list.
    Get_Work_Area(*u_.dienste);
    const Arbeitsbereich& a = u_.dienste->Work_Area;
    // The place is worked out in screen coordinates, since the work area is given in those. The
    // lower limit is the bottom of the tab strip or, without one, of the main window.
    const QRect k(knopf->mapToGlobal(QPoint(0, 0)), QSize(knopf->width(), höhe_von->height()));
    const int32_t unten = u_.tab_strip ? u_.tab_strip->mapToGlobal(QPoint(0, u_.tab_strip->height())).y()
                                       : haupt->mapToGlobal(QPoint(0, haupt->height())).y();
    const QRect platz = INGRADA_Listen_Platz(k, QRect(a.left, a.top, a.Width(), a.Height()), unten);
    // The list is a child of the main window, so the place is converted back to that window's
    // coordinates.
    liste->setGeometry(QRect(haupt->mapFromGlobal(platz.topLeft()), platz.size()));
    int16_t links = 8;
    Add_Shadow(liste, haupt, links, 7, 13, 13, 50);
    Status(QString());
    liste->raise();
    liste->show();
    // The list must get the focus: Enter and Escape reach it only then, and it closes by itself
    // only when the focus leaves it.
    liste->Table()->setFocus(Qt::OtherFocusReason);
    Wait_Events(15);
}

void INGRADA_Anschluss::Schließen(Grid_Control* liste)
{
    // A list that is gone or hidden is left alone. Events handled in the wait below can come back
    // here, and the shadow is then not removed twice.
    if (!liste || !liste->isVisible()) return;
    liste->hide();
    Remove_Shadow(liste, u_.hauptfenster);
    Wait_Events(15);
}

void INGRADA_Anschluss::Fokus_Gewechselt(QWidget* alt, QWidget* neu)
{
    // An open context menu takes the focus from the list, which must not close it.
    if (listen_->INGRADA_Menu_Open) return;
    for (Grid_Control* l : {ksch_.data(), khal_.data()})
        if (l && l->isVisible() && hier::Innerhalb(alt, l) && !hier::Innerhalb(neu, l)) Schließen(l);
}

void INGRADA_Anschluss::KSch_List_DblClick()
{
    // The list is closed and the events are handled first, so the page is uncovered when the
    // values arrive. Hiding leaves the model and its rows untouched.
    Schließen(ksch_);
    Wait_Events(25);
    listen_->KSch_List_Übernehmen();
}

void INGRADA_Anschluss::KHal_List_DblClick()
{
    Schließen(khal_);
    Wait_Events(25);
    listen_->KHal_List_Übernehmen();
}

bool INGRADA_Anschluss::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // The filter sits only on the two lists and their tables, so whatever is not in the
        // manhole list belongs to the section list.
        Grid_Control* liste = hier::Innerhalb(qobject_cast<QWidget*>(watched), ksch_) ? ksch_.data() : khal_.data();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (liste == ksch_)
                KSch_List_DblClick();
            else
                KHal_List_DblClick();
            // The key is used up here, so the table does not act on it as well.
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            Schließen(liste);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void INGRADA_Anschluss::INGRADA_Set_Dir(const QString& ordner) { modul_->INGRADA_Set_Dir(ordner); }

void INGRADA_Anschluss::INGRADA_Clear() { modul_->INGRADA_Clear(); }

// What the import shows on the settings page's folder field and button it
// tells the document, which that page follows.
void INGRADA_Anschluss::Set_Dir_Get_Enabled(bool on)
{
    if (u_.dokument) u_.dokument->INGRADA_Ordnerwahl_Melden(on);
}

void INGRADA_Anschluss::Set_Pick_Buttons_Enabled(bool on)
{
    // Covers the INGRADA and the GEOgraf buttons alike. A call before the buttons exist finds an
    // empty list and changes nothing.
    for (UVO_2013_Button_* b : knöpfe_) b->Let_Enabled(on);
}

void INGRADA_Anschluss::Set_Dir_Text_Look(uint32_t fore_color, bool bold)
{
    if (u_.dokument) u_.dokument->INGRADA_Prüfung_Melden(fore_color, bold);
}

void INGRADA_Anschluss::Set_Window_Enabled(bool on) { u_.hauptfenster->setEnabled(on); }

void INGRADA_Anschluss::Bring_To_Front()
{
    // Raising changes only the stacking; activating also gives the window the keyboard.
    u_.hauptfenster->window()->raise();
    u_.hauptfenster->window()->activateWindow();
}

void INGRADA_Anschluss::Set_Busy(bool on)
{
    // Qt stacks override cursors, so calls may nest: after two calls with true the wait cursor
    // goes only with the second false. busy_ counts this object's own cursors, so a surplus false
    // does not remove one set elsewhere, and the destructor can take back those left over.
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++busy_;
    } else if (busy_ > 0) {
        QApplication::restoreOverrideCursor();
        --busy_;
    }
}
