// The main window's frame: the menus, the toolbar "Leiste", the print
// toolbar with its line, the status bar with the progress bar over its
// tool, the tab strip over the pages' picture boxes, and their layout.
#include "app/widgets/DIN_EN_1610.h"

#include "app/Hauptfenster_Regeln.h"
#include "common/Zugriffstaste.h"
#include "controls/display/bar/UVO_2013_Bar.h"
#include "controls/display/line/UVO_2013_Line.h"
#include "controls/tab/UVO_2013_Tab.h"
#include "grid/widgets/Grid_Fenster.h"
#include "grid/widgets/Grid_Menu_Bilder.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "hosting/Control_Site.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
namespace hier {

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

// The program's own pictures, not the desktop's icons: they read on the bars
// and menus of every desktop, light or dark (Grid_Menu_Bilder.h); drawn for
// the screen's density.
QHash<QString, QImage> Symbole() { return Fenster_Bilder(static_cast<int>(std::ceil(qApp->devicePixelRatio()))); }

}  // namespace hier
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

void DIN_EN_1610::Controls_Anlegen()
{
    Menus_Anlegen();
    Leisten_Anlegen();

    // The tab strip with its three picture boxes.
    Site_Host::Placement where;
    where.Name = QStringLiteral("xp_TabStrip");
    where.Left = hier::Rand;
    where.Top = hier::Menu_Höhe + hier::Leiste_Höhe + hier::Rand;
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
    connect(
        tab_strip_, &Tab_Control::TabBeforeChange, this,
        [this](int32_t alt, int32_t neu, QString&, QString&) { Tab_Before_Change(alt, neu); }, Qt::DirectConnection);
    connect(
        tab_strip_, &Tab_Control::TabChange, this, [this](int32_t i, QString&, QString&) { Tab_Change(i); },
        Qt::DirectConnection);
    // The log tells where the page stands (Bildlauf) also after its bars moved.
    connect(tab_strip_, &Tab_Control::Scroll, this, &DIN_EN_1610::Geometrie_Melden);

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

// The strip's three tabs over their picture boxes, the first selected.
void DIN_EN_1610::Tabs_Anlegen()
{
    tab_strip_->Clear();
    for (int i = 0; i < 3; ++i) {
        // The strip keeps the size a page had when it was added and scrolls
        // a page taller or wider than its page area (the section page on a
        // screen 768 pixels high): each box is added at its page's size.
        const QSize n = Seiten_Größe(i + 1);
        if (n.width() > 0 && n.height() > 0) tab_pic_[size_t(i)]->resize(n);
        tab_strip_->Add(hier::Tab_Texte[i], tab_pic_[size_t(i)], QString(), hier::Tab_Tips[i], i == 0, false, false);
    }
}

void DIN_EN_1610::Menus_Anlegen()
{
    menu_bar_ = new QMenuBar(this);
    menu_bar_->setObjectName(QStringLiteral("xp_Menu"));
    using Befehl = void (DIN_EN_1610::*)();
    const QHash<QString, std::pair<const char*, Befehl>> befehle = {
        {QStringLiteral("new_Menu"), {"Neu", &DIN_EN_1610::New_Project}},
        {QStringLiteral("open_Menu"), {"Öffnen", &DIN_EN_1610::Open_Dialog}},
        {QStringLiteral("save_Menu"), {"Speichern", &DIN_EN_1610::Speichern}},
        {QStringLiteral("save_as_Menu"), {"Speichern_Unter", &DIN_EN_1610::Speichern_Unter}},
        {QStringLiteral("End_Menu"), {"Beenden", nullptr}},
        {QStringLiteral("Menü_Inhalt"), {"Hilfe", &DIN_EN_1610::Hilfe_Inhalt}},
        {QStringLiteral("Menü_Info"), {"Info", &DIN_EN_1610::Info_Zeigen}},
    };
    const QHash<QString, QImage> symbole = hier::Symbole();
    for (const Hauptfenster_Menü& tabelle : Hauptfenster_Menüs()) {
        QMenu* m = menu_bar_->addMenu(Mit_Zugriffstaste(tabelle.Caption, tabelle.Taste));
        m->setObjectName(tabelle.Name);
        for (const Hauptfenster_Menü::Eintrag& e : tabelle.Einträge) {
            if (e.Name.isEmpty()) {
                m->addSeparator();
                continue;
            }
            const auto [bild, befehl] = befehle.value(e.Name);
            QAction* a = m->addAction(QIcon(QPixmap::fromImage(symbole.value(QString::fromUtf8(bild)))),
                                      Mit_Zugriffstaste(e.Caption, e.Taste));
            a->setObjectName(e.Name);
            menus_.insert(e.Name, a);
            if (befehl)
                connect(a, &QAction::triggered, this, [this, befehl] {
                    if (!Beschäftigt()) (this->*befehl)();
                });
        }
    }
    connect(menus_.value(QStringLiteral("End_Menu")), &QAction::triggered, this, [this] { close(); });

    QAction* save = menus_.value(QStringLiteral("save_Menu"));
    save->setEnabled(false);
    // The entry follows the save tool, so it is greyed while the value just
    // typed has not been committed yet; the key must not wait for that: it
    // belongs to the window, which commits first and then decides. The menu
    // shows the key beside the entry.
    save->setText(save->text() + QLatin1Char('\t') +
                  QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText));
    auto* strg_s = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    strg_s->setContext(Qt::WindowShortcut);
    connect(strg_s, &QShortcut::activated, this, [this] {
        if (!Beschäftigt()) Speichern_Taste();
    });
    // The file menu opened over a field being typed in shows the save entry
    // as the committed value leaves it.
    connect(menu_bar_->findChild<QMenu*>(QStringLiteral("Menü_Datei")), &QMenu::aboutToShow, this, [this] {
        if (!Beschäftigt()) Eingabe_Festhalten();
    });
    menu_bar_->setStyleSheet(Grid_Menu_Style());

    // F1: the help of the page shown; the key never reaches the focused control.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { F1_Hilfe(); });
    // Ctrl+Page Down and Up turn the pages from wherever the keys are, as in
    // the desktop's tab widgets. An opened list is a window of its own and
    // keeps them; a cell being edited keeps them too (its editor claims them).
    for (const auto& [taste, schritt] : {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
        auto* blättern = new QShortcut(QKeySequence(Qt::CTRL | taste), this);
        blättern->setContext(Qt::WindowShortcut);
        connect(blättern, &QShortcut::activated, this, [this, schritt] {
            if (!Beschäftigt()) Seite_Blättern(schritt);
        });
    }
}

void DIN_EN_1610::Leisten_Anlegen()
{
    const QHash<QString, QImage> symbole = hier::Symbole();
    const auto symbol = [&symbole](const char* name) { return symbole.value(QString::fromUtf8(name)); };
    auto werkzeug = [](Coolbar& bar, const QString& key, const QString& text, const QString& tip, const QImage& icon,
                       int32_t width) -> Coolbar_Tool& {
        Coolbar_Tool& t = bar.Add_Tool(key, Coolbar_Style::Button, width, text);
        t.Tooltip = tip;
        t.Icon = icon;
        return t;
    };
    werkzeug(leiste_, QStringLiteral("new_Button"), QStringLiteral(" Neu"),
             QStringLiteral("Legt eine neue Massen-Datei an"), symbol("Neu"), 60);
    leiste_.Add_Tool(QString(), Coolbar_Style::Separator, 8);
    werkzeug(leiste_, QStringLiteral("Open_Button"), QStringLiteral(" Öffnen"),
             QStringLiteral("Öffnet eine gespeicherte Massen-Datei"), symbol("Öffnen"), 72);
    leiste_.Add_Tool(QString(), Coolbar_Style::Separator, 8);
    werkzeug(leiste_, QStringLiteral("Save_Button"), QStringLiteral(" Speichern"),
             QStringLiteral("Speichert die aktuelle Massen-Datei"), symbol("Speichern"), 90)
        .Enabled = false;
    werkzeug(leiste_, QStringLiteral("Save_as_Button"), QStringLiteral(" Speichern unter"),
             QStringLiteral("Speichert die aktuelle Massen-Datei unter einen anderen Namen ab"),
             symbol("Speichern_Unter"), 120);
    Coolbar_Grey_Icons(leiste_);
    leiste_widget_ = new Coolbar_Widget(leiste_, this);
    leiste_widget_->setObjectName(QStringLiteral("Leiste"));
    leiste_widget_->setIconSize(QSize(16, 16));
    connect(leiste_widget_, &Coolbar_Widget::Tool_Click, this, [this](const QString& key) {
        if (!Beschäftigt()) Leiste_Click(key);
    });
    connect(leiste_widget_, &Coolbar_Widget::Fokus_Werkzeug_Gewechselt, this, &DIN_EN_1610::Geometrie_Melden);

    // The print toolbar: its tools are the print commands' (other windows);
    // headings are disabled tools without a key.
    print_leiste_.Orientation = 1;
    auto überschrift = [this](const QString& text) {
        Coolbar_Tool& t = print_leiste_.Add_Tool(QString(), Coolbar_Style::Button, hier::Print_Leiste_Breite, text);
        t.Enabled = false;
    };
    auto druck = [&](const QString& key, const QString& text, const QString& tipp, const char* bild) {
        werkzeug(print_leiste_, key, text, tipp, symbol(bild), hier::Print_Leiste_Breite);
    };
    überschrift(QStringLiteral(" Projektbezogene Ausgabe"));
    druck(QStringLiteral("Ein_Drucken"), QStringLiteral(" Ausdruck Eingabewerte"),
          QStringLiteral("Druckt die Eingabewerte der in Bearbeitung befindlichen Haltung aus"), "Eingabewerte");
    druck(QStringLiteral("Ein_Gesamt_Drucken"), QStringLiteral(" Ausdruck Gesamt-Eingabewerte"),
          QStringLiteral("Druckt die Eingabewerte für alle ausgewählten Haltungen aus"), "Eingabewerte_Alle");
    druck(QStringLiteral("H_Drucken"), QStringLiteral(" Berechnungsprotokoll"),
          QStringLiteral("Zeigt das Berechnungsprotokoll der in Bearbeitung befindlichen Haltung an"), "Protokoll");
    druck(QStringLiteral("Print_button"), QStringLiteral(" Gesamt-Berechnungsprotokoll"),
          QStringLiteral("Zeigt das Berechnungsprotokoll für alle ausgewählten Haltungen an"), "Protokoll_Alle");
    druck(QStringLiteral("Haltung_Liste_Druck"), QStringLiteral(" Ausdruck Ergebnis-Liste"),
          QStringLiteral("Ausdruck aller Ergebnisse der ausgewählten Haltungen"), "Ergebnisliste");
    print_leiste_.Add_Tool(QString(), Coolbar_Style::Separator, 8);
    überschrift(QStringLiteral(" Allgemeine Ausgabe"));
    druck(QStringLiteral("Show_Haltung"), QStringLiteral(" Übersicht Haltungsbezeichnungen"),
          QStringLiteral("Zeigt den Haltungsaufbau schematisch an"), "Übersicht");
    druck(QStringLiteral("Show_Schichten"), QStringLiteral(" Übersicht Schichten-Aufbau"),
          QStringLiteral("Zeigt den Schichten-Aufbau schematisch an"), "Übersicht");
    print_leiste_.Add_Tool(QString(), Coolbar_Style::Separator, 8);
    überschrift(QStringLiteral(" Rohr-Typen"));
    druck(QStringLiteral("Rohrtypen"), QStringLiteral(" Bearbeitung Rohr-Material-Liste"),
          QStringLiteral("Anzeige und Bearbeitung der Rohr-Material-Liste"), "Rohr_Liste");
    print_leiste_.Add_Tool(QString(), Coolbar_Style::Separator, 8);
    überschrift(QStringLiteral(" Demo-Projekt"));
    // The site plan explains itself: no tooltip.
    druck(QStringLiteral("Lageplan"), QStringLiteral(" Anzeige Lageplan"), QString(), "Lageplan");
    print_leiste_.Add_Tool(QString(), Coolbar_Style::Separator, 8);
    überschrift(QStringLiteral(" Export"));
    druck(QStringLiteral("DA11"), QStringLiteral(" Datenart 11 (REB-VB 23.003-2009)"),
          QStringLiteral("Exportiert Massen in eine GEAB-DA11-Datei"), "Export");
    Coolbar_Grey_Icons(print_leiste_);
    print_leiste_widget_ = new Coolbar_Widget(print_leiste_, this);
    print_leiste_widget_->setObjectName(QStringLiteral("Print_Leiste"));
    print_leiste_widget_->setOrientation(Qt::Vertical);
    print_leiste_widget_->setIconSize(QSize(16, 16));
    print_leiste_widget_->setStyleSheet(
        QStringLiteral("QToolBar { background: rgb(248,248,248); border: none; }"
                       " QToolButton { min-width: 240px; text-align: left; }"
                       " QToolButton:disabled { color: rgb(42,86,143); }"));
    connect(print_leiste_widget_, &Coolbar_Widget::Tool_Click, this, [this](const QString& key) {
        if (!Beschäftigt()) Print_Leiste_Click(key);
    });
    connect(print_leiste_widget_, &Coolbar_Widget::Fokus_Werkzeug_Gewechselt, this, &DIN_EN_1610::Geometrie_Melden);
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
    // A menu bar lower than the titles its style draws hides them all
    // (GNOME's style draws them taller than the suite's bar).
    int menü = hier::Menu_Höhe;
    menu_bar_->setGeometry(0, 0, w, menü);
    for (QAction* a : menu_bar_->actions()) {
        const QRect titel = menu_bar_->actionGeometry(a);
        if (!menu_bar_->rect().contains(titel)) menü = std::max(menü, titel.bottom() + 1 + titel.top());
    }
    menu_bar_->setGeometry(0, 0, w, menü);
    leiste_widget_->setGeometry(0, menü, w, hier::Leiste_Höhe);
    const int oben = menü + hier::Leiste_Höhe + hier::Rand;
    status_widget_->setGeometry(0, h - hier::Status_Höhe, w, hier::Status_Höhe);
    print_leiste_widget_->setGeometry(w - hier::Print_Leiste_Breite, oben, hier::Print_Leiste_Breite,
                                      h - oben - hier::Status_Höhe - hier::Rand);
    if (Control_Site* s = Find(QStringLiteral("Print_Leiste_Line")))
        s->Move(print_leiste_widget_->x() - 2, oben + 1, 2, h - oben - 1 - hier::Status_Höhe - 1);
    print_leiste_line_->raise();
    if (Control_Site* s = Find(QStringLiteral("xp_TabStrip")))
        s->Move(hier::Rand, oben, std::max(100, w - hier::Rand - hier::Print_Leiste_Breite - hier::Rand),
                std::max(60, h - oben - hier::Rand - hier::Status_Höhe));

    // The status bar fills the width; the progress bar stands over its tool.
    status_.Width = w;
    status_.Height = hier::Status_Höhe;
    Coolbar_Placeholder_Resize(status_);
    if (const Coolbar_Tool* t = status_.Find(QStringLiteral("Progress")); t && progress_) {
        progress_->setGeometry(status_.Spacing / 2 + t->Left, h - hier::Status_Höhe + 4, t->Width,
                               hier::Status_Höhe - 8);
    }
    for (int n = 1; n <= 3; ++n) Seite_Platzieren(n);
}

QSize DIN_EN_1610::Seiten_Größe(int32_t n) const
{
    Hauptfenster_Seite* seite = seiten_[size_t(n - 1)];
    const QWidget* w = seite ? seite->Widget() : nullptr;
    return w ? w->minimumSize().expandedTo(natürlich_[size_t(n - 1)]) : QSize();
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
    // A page never gets smaller than its minimum or the size it was built
    // at; the strip scrolls what does not fit.
    const QSize min = Seiten_Größe(n);
    bw = std::max(bw, min.width());
    bh = std::max(bh, min.height());
    if (pic->width() != bw || pic->height() != bh)
        pic->resize(bw, bh);  // its resize event takes the page along
    else
        Seite_Folgen(n);
}

void DIN_EN_1610::Seite_Folgen(int32_t n)
{
    Hauptfenster_Seite* seite = seiten_[size_t(n - 1)];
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
