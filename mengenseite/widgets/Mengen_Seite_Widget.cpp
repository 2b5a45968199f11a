#include "mengenseite/widgets/Mengen_Seite_Widget.h"

#include "common/widgets/Fenster.h"
#include "common/widgets/Rahmen.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "grid/widgets/Grid_Fenster.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "mengenseite/Mengen_Seite_Modell.h"

#include <QLabel>
#include <QLayout>
#include <QResizeEvent>
#include <QToolButton>

namespace {
namespace hier {
constexpr double Twips = 15.0;
constexpr int Leiste_Höhe = 30;
}  // namespace hier
}  // namespace

Mengen_Seite_Widget::Mengen_Seite_Widget(Mengen_Seite_Modell& modell, Control_Environment env, QWidget* parent)
    : Ole_Form(QStringLiteral("Mengen"), env, parent), modell_(modell)
{
    Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    Set_BackColor(Ole_RGB(240, 240, 240));

    // One bar per row the toolbar can take: a row ends at a separator.
    leisten_.push_back(Leiste_Anlegen(QStringLiteral("DN_Liste_Leiste")));
    Coolbar& bar = modell_.Leiste();
    for (int32_t i = 1; i < bar.Tool_Count(); ++i)
        if (bar.Tool(i).Style == Coolbar_Style::Separator) {
            leisten_.push_back(
                Leiste_Anlegen(QStringLiteral("DN_Liste_Leiste_") + QString::number(leisten_.size() + 1)));
            leisten_.back()->hide();
        }

    grid_ = new Grid_Control(modell_.DN(), this);
    grid_->setObjectName(QStringLiteral("DN"));
    decker_ = new Grid_Deckel_Widget(*grid_);
    decker_->setParent(this);
    decker_->setObjectName(QStringLiteral("Decker"));
    decker_->hide();
    hinweis_ = new QLabel(Mengen_Seite_Modell::Hinweis_Text, this);
    hinweis_->setObjectName(QStringLiteral("Vorschau_Button"));
    hinweis_->setAlignment(Qt::AlignCenter);
    hinweis_->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(255,255,225); border: 1px solid rgb(106,140,203);"
                       " padding: 10px 18px; font-weight: bold; }"));
    hinweis_->adjustSize();
    hinweis_->hide();

    {
        auto b = std::make_unique<UVO_2013_Button_>(switch_module_);
        Site_Host::Placement p;
        p.Name = QStringLiteral("DN_Sel_All");
        p.Width = 110 * hier::Twips;
        p.Height = 24 * hier::Twips;
        p.TabIndex = 0;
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
        p.Width = 128 * hier::Twips;
        p.Height = 22 * hier::Twips;
        p.TabIndex = 1;
        Control_Site* site = Add_Control(std::move(l), p);
        gruppierung_ = static_cast<UVO_2013_List_*>(site->Object());
        gruppierung_->Let_Sorted(false);
        // It only chooses, as the program's other lists do: a typed text
        // would stand in it while the list stays grouped as before.
        gruppierung_->Let_Locked(true);
        for (const QString& e : Gruppierung_Einträge()) gruppierung_->AddItem(e);
        site->Set_ToolTipText(QStringLiteral("wählt die Gruppierung der Liste aus"));
        connect(gruppierung_, &UVO_2013_List_::Click, this, [this](QString&, int32_t&, int32_t& index) {
            if (füllt_) return;
            if (index != modell_.Gruppierung() && Gruppierung_Gewählt) Gruppierung_Gewählt(index);
        });
    }

    // The keys go as the eye reads the page: the switch button, the
    // toolbar's tools, the grouping list, the list.
    QWidget::setTabOrder(sel_all_, leisten_.front());
    QWidget::setTabOrder(leisten_.front(), gruppierung_);
    QWidget::setTabOrder(gruppierung_, grid_->Table());
    // Return goes on as Tab does, to the list the grouping orders.
    connect(gruppierung_, &UVO_2013_List_::ReturnPress, this, [this] { grid_->Table()->setFocus(Qt::TabFocusReason); });

    Grid_Control* g = grid_;
    connect(g, &Grid_Control::Check_Changed, this, [this](int32_t r, int32_t) { modell_.Check_Geändert(r); });
    connect(g, &Grid_Control::Edit_Finished, this, [this](int32_t r, int32_t c) { modell_.Zelle_Bearbeitet(r, c); });
    connect(g, &Grid_Control::Delete_Request, this,
            [this](int32_t r, int32_t c, int32_t& flag) { modell_.Zelle_Löschen(r, c, flag); });
    connect(g, &Grid_Control::Key_Press, this, [this](int32_t& key) { modell_.Taste(key, grid_->Current_Column()); });
    connect(g, &Grid_Control::Edit_Begin, this,
            [this](int32_t, int32_t c, bool& cancel) { modell_.Bearbeiten_Beginnt(c, cancel); });
    connect(g, &Grid_Control::Double_Click, this, [this](int32_t r, int32_t c) { modell_.Doppelklick(r, c); });
    connect(g, &Grid_Control::Cell_Button_Click, this, [this](int32_t r, int32_t c) { modell_.Zellen_Knopf(r, c); });
    connect(g, &Grid_Control::Mouse_Down, this,
            [this](int32_t b, int32_t s, int32_t r, int32_t c) { modell_.Maustaste(r, c, b, s); });
    connect(g, &Grid_Control::Tip_Text_Request, this,
            [this](int32_t c, QString& tip, bool& flag, QString&, int32_t&) { modell_.Kopf_Tooltip(c, tip, flag); });
    connect(g, &Grid_Control::Cell_Tip_Request, this, [this](int32_t r, int32_t c) { modell_.Zellen_Tooltip(r, c); });
    connect(g, &Grid_Control::Row_Change, this, [this](int32_t, int32_t) { modell_.Zeile_Gewechselt(); });
    Anzeigen();
}

Mengen_Seite_Widget::~Mengen_Seite_Widget() { Remove_All(); }

Coolbar_Widget* Mengen_Seite_Widget::Leiste_Anlegen(const QString& name)
{
    // Further rows take the keys through the first.
    auto* leiste = new Coolbar_Widget(modell_.Leiste(), this, leisten_.empty() ? nullptr : leisten_.front());
    leiste->setObjectName(name);
    leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    leiste->setFixedHeight(hier::Leiste_Höhe);
    leiste->setMovable(false);
    leiste->setStyleSheet(
        QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"
                       " QToolButton { padding: 1px 1px; margin: 0px; }"));
    // Its buttons made anew in the bar's font and style (a bar keeps the
    // buttons of the same tools), so that they measure as they show; a
    // further row holds none until it is placed.
    leiste->Set_Range(modell_.Leiste().Tool_Count() + 1, 0);
    if (leisten_.empty()) leiste->Set_Range(1, 0);
    // The check tool shows the pressed state of the model's tool.
    connect(leiste, &Coolbar_Widget::Tool_Click, this, [this](const QString& key) {
        if (key == QLatin1String("DA11-Bearbeitung")) modell_.DA11_Werkzeug_Setzen(!modell_.DA11_Bearbeitung());
        modell_.Werkzeug(key, 1);
        Anzeigen();
    });
    // A right click on a tool reports its key with the right button.
    leiste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(leiste, &QWidget::customContextMenuRequested, this, [this, leiste](const QPoint& p) {
        if (QAction* a = leiste->actionAt(p); a && !a->objectName().isEmpty()) modell_.Werkzeug(a->objectName(), 2);
    });
    return leiste;
}

int32_t Mengen_Seite_Widget::Reihe_Breite(int32_t first, int32_t last) const
{
    // The tools measured once, on the first row holding all of them.
    if (!maße_) maße_ = leisten_.front()->Messen();
    return maße_->Reihe(first, last);
}

std::vector<int32_t> Mengen_Seite_Widget::Umbrüche(int32_t breite) const
{
    // A run wider than the page stands on a row of its own: the page is then
    // widened to it and scrolled.
    return Coolbar_Row_Breaks(modell_.Leiste(), breite,
                              [this](int32_t first, int32_t last) { return Reihe_Breite(first, last); });
}

void Mengen_Seite_Widget::Anzeigen()
{
    füllt_ = true;
    if (gruppierung_->Listindex() != modell_.Gruppierung()) gruppierung_->Set_ListIndex(modell_.Gruppierung());
    const int32_t zustand = modell_.Sel_All_Text() == Mengen_Seite_Modell::Alle_Markieren ? 1 : 0;
    if (sel_all_->SwitchState() != zustand) sel_all_->Let_SwitchState(zustand);
    for (Coolbar_Widget* leiste : leisten_)
        for (QAction* a : leiste->actions())
            if (a->objectName() == QLatin1String("DA11-Bearbeitung")) a->setChecked(modell_.DA11_Bearbeitung());
    füllt_ = false;
}

void Mengen_Seite_Widget::Hinweis(bool zeigen)
{
    if (zeigen) {
        hinweis_->adjustSize();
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

int32_t Mengen_Seite_Widget::Breite_Eine_Zeile() const { return Reihe_Breite(1, modell_.Leiste().Tool_Count()) + 1; }

int32_t Mengen_Seite_Widget::Mindestbreite() const
{
    // The widest run of tools that stands on one row however narrow the page.
    const int32_t n = modell_.Leiste().Tool_Count();
    int32_t breite = 0, anfang = 1;
    for (const int32_t ende : Umbrüche(0)) {
        breite = std::max(breite, Reihe_Breite(anfang, ende));
        anfang = ende + 1;
    }
    return std::max(breite, Reihe_Breite(anfang, n)) + 1;
}

Coolbar_Widget* Mengen_Seite_Widget::Leiste_Zeile(int32_t n) const
{
    return n >= 1 && n <= zeilen_ ? leisten_[static_cast<std::size_t>(n - 1)] : nullptr;
}

void Mengen_Seite_Widget::Platzieren()
{
    // A page narrower than the toolbar shows it on as many rows as it takes,
    // broken at separators, and the list below them: every tool stays in reach.
    const std::vector<int32_t> umbrüche = Umbrüche(width());
    const int32_t n = modell_.Leiste().Tool_Count();
    zeilen_ = static_cast<int32_t>(umbrüche.size()) + 1;
    for (std::size_t k = 0; k < leisten_.size(); ++k) {
        Coolbar_Widget* leiste = leisten_[k];
        if (k < umbrüche.size() + 1) {
            leiste->Set_Range(k == 0 ? 1 : umbrüche[k - 1] + 1, k < umbrüche.size() ? umbrüche[k] : 0);
            leiste->setGeometry(0, static_cast<int>(k) * hier::Leiste_Höhe, width(), hier::Leiste_Höhe);
            leiste->show();
        } else {
            leiste->Set_Range(n + 1, 0);
            leiste->hide();
        }
    }
    Anzeigen();
    const int32_t oben = zeilen_ * hier::Leiste_Höhe;
    grid_->setGeometry(0, oben + 2, width(), std::max(0, height() - oben - 2));
    // The two controls stand over their tools' places (the bars' placeholders, in order).
    struct Platz {
        QWidget* w;
        int32_t y;
    };
    std::vector<Platz> plätze;
    for (Coolbar_Widget* leiste : leisten_) {
        if (leiste->isHidden()) continue;
        if (leiste->layout()) leiste->layout()->activate();
        for (QAction* a : leiste->actions()) {
            QWidget* w = leiste->widgetForAction(a);
            if (w && !a->isSeparator() && !qobject_cast<QToolButton*>(w)) plätze.push_back({w, leiste->y()});
        }
    }
    const auto legen = [&](const char* name, std::size_t index) {
        Control_Site* s = Find(QString::fromUtf8(name));
        if (!s || index >= plätze.size()) return;
        const QRect r = plätze[index].w->geometry();
        const double höhe = s->Height() / hier::Twips;
        s->Move(r.x() * hier::Twips, (plätze[index].y + (hier::Leiste_Höhe - höhe) / 2) * hier::Twips, s->Width(),
                s->Height());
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
    Ole_Form::showEvent(event);
    Platzieren();
}
