/*
 * Builds page 3's surface: a toolbar, the grid, a cover and a hint for it, and two hosted
 * controls, a switch button and a grouping list. What the user does is passed to the model, a new
 * grouping to a callback. Anzeigen copies the model's state back into the controls, with füllt_
 * set so that this is not taken for a user's choice. Platzieren runs on resize and show and sets
 * the two controls over placeholders in the bar.
 */
#include "app/widgets/Mengen_Seite_Widget.h"

#include "common/widgets/Fenster.h"
#include "common/widgets/Rahmen.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "grid/widgets/Grid_Fenster.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "gridview/widgets/Grid_Control.h"
#include "mengenseite/Mengen_Seite_Modell.h"

#include <QLabel>
#include <QLayout>
#include <QResizeEvent>
#include <QToolButton>

namespace {
// Twips per pixel at 96 dots per inch (1440 / 96): control sites are placed in twips, Qt widgets
// in pixels, so a width of 110 pixels is given as 1650.
constexpr double Twips = 15.0;
constexpr int Leiste_Höhe = 30;
}  // namespace

Mengen_Seite_Widget::Mengen_Seite_Widget(Mengen_Seite_Modell& modell, Control_Environment env, QWidget* parent)
    : Ole_Form(QStringLiteral("Mengen"), env, parent), modell_(modell)
{
    Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    Set_BackColor(Ole_RGB(240, 240, 240));

    leiste_ = new Coolbar_Widget(modell_.Leiste(), this);
    leiste_->setObjectName(QStringLiteral("DN_Liste_Leiste"));
    leiste_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    leiste_->setFixedHeight(Leiste_Höhe);
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(11);
        leiste_->setFont(f);
        leiste_->setMovable(false);
        leiste_->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"
                                              " QToolButton { padding: 1px 1px; margin: 0px; }"));
    }
    leiste_->Rebuild();
    // The check tool shows the pressed state of the model's tool.
    connect(leiste_, &Coolbar_Widget::Tool_Click, this, [this](const QString& key) {
        // The mode is flipped before the key is reported, so Werkzeug already meets the new state;
        // Anzeigen then sets the tool's check mark from the model, whatever the click did to it.
        if (key == QLatin1String("DA11-Bearbeitung"))
            modell_.DA11_Werkzeug_Setzen(!modell_.DA11_Bearbeitung());
        modell_.Werkzeug(key, 1);
        Anzeigen();
    });
    // A right click on a tool reports its key with the right button.
    leiste_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(leiste_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // An action's object name is its tool key; a click beside the tools or on an unnamed
        // action is dropped.
        if (QAction* a = leiste_->actionAt(p); a && !a->objectName().isEmpty()) modell_.Werkzeug(a->objectName(), 2);
    });

    grid_ = new Grid_Control(modell_.DN(), this);
    grid_->setObjectName(QStringLiteral("DN"));
    decker_ = new Grid_Deckel_Widget(*grid_);
    decker_->setParent(this);
    decker_->setObjectName(QStringLiteral("Decker"));
    decker_->hide();
    hinweis_ = new QLabel(Mengen_Seite_Modell::Hinweis_Text, this);
    hinweis_->setObjectName(QStringLiteral("Vorschau_Button"));
    hinweis_->setAlignment(Qt::AlignCenter);
    hinweis_->setStyleSheet(QStringLiteral("QLabel { background: rgb(255,255,225); border: 1px solid rgb(106,140,203);"
                                           " padding: 10px 18px; font-weight: bold; }"));
    hinweis_->adjustSize();
    hinweis_->hide();

    {
        auto b = std::make_unique<UVO_2013_Button_>(switch_module_);
        Site_Host::Placement p;
        p.Name = QStringLiteral("DN_Sel_All");
        p.Width = 110 * Twips;
        p.Height = 24 * Twips;
        p.TabIndex = 0;
        // The site takes the control over and leaves b empty, so the pointer kept for later calls
        // is fetched back from the site.
        Control_Site* site = Add_Control(std::move(b), p);
        sel_all_ = static_cast<UVO_2013_Button_*>(site->Object());
        sel_all_->Let_ButtonStyle(3);
        sel_all_->Let_Caption(Mengen_Seite_Modell::Alle_Demarkieren);
        sel_all_->Let_SwitchCaption(Mengen_Seite_Modell::Alle_Markieren);
        site->Set_ToolTipText(QStringLiteral("markiert/demarkiert alle Einträge in der Liste"));
        connect(sel_all_, &Switch_Control::Click, this, [this] {
            modell_.Alle_Markieren_Klick();
            Anzeigen();
        });
    }
    {
        auto l = std::make_unique<UVO_2013_List_>(list_module_);
        Site_Host::Placement p;
        p.Name = QStringLiteral("Gruppierung");
        p.Width = 128 * Twips;
        p.Height = 22 * Twips;
        p.TabIndex = 1;
        Control_Site* site = Add_Control(std::move(l), p);
        gruppierung_ = static_cast<UVO_2013_List_*>(site->Object());
        // Must stay unsorted: an entry's position is compared with the model's grouping number,
        // and sorting would give the entries other numbers.
        gruppierung_->Let_Sorted(false);
        for (const QString& e : Gruppierung_Einträge()) gruppierung_->AddItem(e);
        site->Set_ToolTipText(QStringLiteral("wählt die Gruppierung der Liste aus"));
        connect(gruppierung_, &UVO_2013_List_::Click, this, [this](QString&, int32_t&, int32_t& index) {
            // A Click raised while Anzeigen sets the list is ignored.
            if (füllt_) return;
            // The model is not changed here: the callback, if one is set, gets the choice, and
            // picking the current grouping again does nothing.
            if (index != modell_.Gruppierung() && Gruppierung_Gewählt) Gruppierung_Gewählt(index);
        });
    }

    Grid_Control* g = grid_;
    connect(g, &Grid_Control::Check_Changed, this, [this](int32_t r, int32_t) { modell_.Check_Geändert(r); });
    connect(g, &Grid_Control::Edit_Finished, this, [this](int32_t r, int32_t c) { modell_.Zelle_Bearbeitet(r, c); });
    // Parameters taken by reference here and below are the grid's own variables, so an answer left
    // in them reaches the grid; a queued connection would break that.
    connect(g, &Grid_Control::Delete_Request, this,
            [this](int32_t r, int32_t c, int32_t& flag) { modell_.Zelle_Löschen(r, c, flag); });
    connect(g, &Grid_Control::Key_Press, this, [this](int32_t& key) { modell_.Taste(key, grid_->Current_Column()); });
    connect(g, &Grid_Control::Edit_Begin, this,
            [this](int32_t, int32_t c, bool& cancel) { modell_.Bearbeiten_Beginnt(c, cancel); });
    connect(g, &Grid_Control::Double_Click, this, [this](int32_t r, int32_t c) { modell_.Doppelklick(r, c); });
    connect(g, &Grid_Control::Cell_Button_Click, this, [this] { modell_.Zellen_Knopf(); });
    // The signal brings b and s first, Maustaste takes r and c first; all are integers, so a
    // mix-up would still compile.
    connect(g, &Grid_Control::Mouse_Down, this,
            [this](int32_t b, int32_t s, int32_t r, int32_t c) { modell_.Maustaste(r, c, b, s); });
    connect(g, &Grid_Control::Tip_Text_Request, this,
            [this](int32_t c, QString& tip, bool& flag, QString&, int32_t&) { modell_.Kopf_Tooltip(c, tip, flag); });
    connect(g, &Grid_Control::Cell_Tip_Request, this, [this](int32_t r, int32_t c) { modell_.Zellen_Tooltip(r, c); });
    connect(g, &Grid_Control::Row_Change, this, [this](int32_t, int32_t) { modell_.Zeile_Gewechselt(); });
    // Comes last because it uses the bar, the button and the list, which must exist by then.
    Anzeigen();
}

// Removes the hosted controls while the modules they were built with still exist; members and the
// base class are destroyed only after this body.
Mengen_Seite_Widget::~Mengen_Seite_Widget() { Remove_All(); }

void Mengen_Seite_Widget::Anzeigen()
{
    füllt_ = true;
    if (gruppierung_->Listindex() != modell_.Gruppierung()) gruppierung_->Set_ListIndex(modell_.Gruppierung());
    // State 1 shows the switch caption, set to Alle_Markieren in the constructor, and 0 the normal
    // one, so the button follows the model's text and keeps no state of its own.
    const int32_t zustand = modell_.Sel_All_Text() == Mengen_Seite_Modell::Alle_Markieren ? 1 : 0;
    if (sel_all_->SwitchState() != zustand) sel_all_->Let_SwitchState(zustand);
    for (QAction* a : leiste_->actions())
        if (a->objectName() == QLatin1String("DA11-Bearbeitung")) a->setChecked(modell_.DA11_Bearbeitung());
    füllt_ = false;
}

void Mengen_Seite_Widget::Hinweis(bool zeigen)
{
    if (zeigen) {
        hinweis_->adjustSize();
        // Hint and grid share the page as parent, so the grid's offset is added: a grid at x 0 and
        // 900 wide puts a hint 300 wide at x 300.
        hinweis_->move(grid_->x() + (grid_->width() - hinweis_->width()) / 2,
                       grid_->y() + (grid_->height() - hinweis_->height()) / 2);
        int16_t links = 8;
        Add_Shadow(hinweis_, this, links, 7, 13, 13, 50);
        hinweis_->show();
        hinweis_->raise();
    } else {
        Remove_Shadow(hinweis_, this);
        hinweis_->hide();
    }
}

int32_t Mengen_Seite_Widget::Mindestbreite() const { return leiste_->sizeHint().width() + 1; }

void Mengen_Seite_Widget::Platzieren()
{
    // The bar keeps every tool: on a narrow page it is cut at the right
    // (the page asks for its width through Mindestbreite).
    leiste_->setGeometry(0, 0, std::max(width(), leiste_->sizeHint().width()), Leiste_Höhe);
    // Two pixels stay free below the bar, so the grid begins at 32; a page 640 high leaves it 608,
    // and one lower than 32 gives 0 instead of a negative height.
    grid_->setGeometry(0, Leiste_Höhe + 2, width(), std::max(0, height() - Leiste_Höhe - 2));
    // The two controls stand over their tools' places (the bar's placeholders, in order).
    if (leiste_->layout()) leiste_->layout()->activate();
    // Collected only after the bar's layout was activated, since the geometries read below would
    // otherwise still be those of the former width.
    std::vector<QWidget*> plätze;
    for (QAction* a : leiste_->actions()) {
        QWidget* w = leiste_->widgetForAction(a);
        // Tools are QToolButtons, so what remains after them and the separators are the
        // placeholders; their order decides which control goes where.
        if (w && !a->isSeparator() && !qobject_cast<QToolButton*>(w)) plätze.push_back(w);
    }
    const auto legen = [&](const char* name, std::size_t index) {
        Control_Site* s = Find(QString::fromUtf8(name));
        // With fewer placeholders than controls, the control stays where it was.
        if (!s || index >= plätze.size()) return;
        const QRect r = plätze[index]->geometry();
        const double höhe = s->Height() / Twips;
        // The bar stands at 0,0, so its coordinates are also the page's. A control 24 pixels high
        // gets (30 - 24) / 2 = 3 pixels above it, passed as 45 twips.
        s->Move(r.x() * Twips, (Leiste_Höhe - höhe) / 2 * Twips, s->Width(), s->Height());
        if (s->Object()) s->Object()->raise();
    };
    legen("DN_Sel_All", 0);
    legen("Gruppierung", 1);
}

void Mengen_Seite_Widget::resizeEvent(QResizeEvent* event)
{
    Ole_Form::resizeEvent(event);
    Platzieren();
}

void Mengen_Seite_Widget::showEvent(QShowEvent* event)
{
    // Placed again on showing, so that a change of the bar's size hint without a resize is taken
    // up too.
    Ole_Form::showEvent(event);
    Platzieren();
}
