#include "grid/widgets/Grid_Werkzeuge.h"

#include "common/Zugriffstaste.h"

#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "grid/widgets/Grid_Dialog_Flaeche.h"
#include "hosting/Std_Font.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QShortcut>
#include <algorithm>
#include <QWidget>
#include <memory>

// ---------------------------------------------------------------- toolbar

// The mark of the tool the keys stand on: a dotted frame inside its
// button, over it, letting the mouse through to it.
class Coolbar_Widget::Fokus_Rahmen : public QWidget {
public:
    explicit Fokus_Rahmen(QWidget* leiste) : QWidget(leiste)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void Ziel(QToolButton* knopf)
    {
        if (ziel_ != knopf) {
            if (ziel_) ziel_->removeEventFilter(this);
            ziel_ = knopf;
            if (knopf) knopf->installEventFilter(this);
        }
        Folgen();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The bar lays its buttons out after it changed, and shows them then.
        if (o == ziel_.data() && (e->type() == QEvent::Move || e->type() == QEvent::Resize ||
                                  e->type() == QEvent::Show || e->type() == QEvent::Hide))
            Folgen();
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPen stift(palette().color(QPalette::ButtonText), 1);
        stift.setDashPattern({1.0, 1.0});
        p.setPen(stift);
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }

private:
    void Folgen()
    {
        const bool zeigen = ziel_ && !ziel_->isHidden();
        if (zeigen) {
            setGeometry(ziel_->geometry());
            raise();
        }
        setVisible(zeigen);
    }

    // Held as the widget it still is while its button is being destroyed,
    // when its events still come here.
    QPointer<QWidget> ziel_;
};

Coolbar_Widget::Coolbar_Widget(Coolbar& bar, QWidget* parent, Coolbar_Widget* erste_zeile)
    : QToolBar(parent), bar_(bar), erste_(erste_zeile)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    rahmen_ = new Fokus_Rahmen(this);
    if (erste_) erste_->weitere_.push_back(this);
    connect(&bar_, &Coolbar::Changed, this, [this] { Rebuild(); });
    Rebuild();
}

void Coolbar_Widget::Set_Range(int32_t first, int32_t last)
{
    if (first == first_ && last == last_) return;
    first_ = first;
    last_ = last;
    Rebuild();
}

Coolbar_Widget::Maße Coolbar_Widget::Messen()
{
    Set_Range(1, 0);
    Maße m;
    int32_t summe = 0;
    const int32_t n = bar_.Tool_Count();
    m.breiten.assign(static_cast<std::size_t>(n), 0);
    const QList<QAction*> alle = actions();
    for (int32_t i = 1, a = 0; i <= n && a < alle.size(); ++i) {
        if (!bar_.Tool(i).Visible) continue;
        QWidget* w = widgetForAction(alle[a++]);
        if (!w) continue;
        w->ensurePolished();
        // A tool given a width of its own (a placeholder, a narrowed text
        // button) takes that width, any other what it asks for.
        const int32_t b = w->minimumWidth() == w->maximumWidth() ? w->minimumWidth()
                                                                 : std::max(w->sizeHint().width(), w->minimumWidth());
        m.breiten[static_cast<std::size_t>(i - 1)] = b;
        summe += b;
    }
    m.rand = std::max(0, sizeHint().width() - summe);
    return m;
}

int32_t Coolbar_Widget::Maße::Reihe(int32_t first, int32_t last) const
{
    int32_t b = rand;
    for (int32_t i = std::max(first, 1); i <= last && i <= static_cast<int32_t>(breiten.size()); ++i)
        b += breiten[static_cast<std::size_t>(i - 1)];
    return b;
}

namespace {
namespace hier {

QIcon Tool_Icon(const Coolbar_Tool& t)
{
    QIcon icon;
    if (!t.Icon.isNull()) icon.addPixmap(QPixmap::fromImage(t.Icon), QIcon::Normal);
    if (!t.Disabled_Icon.isNull()) icon.addPixmap(QPixmap::fromImage(t.Disabled_Icon), QIcon::Disabled);
    return icon;
}

}  // namespace hier
}  // namespace

void Coolbar_Widget::Rebuild()
{
    std::vector<int32_t> nummern;
    const int32_t last = last_ > 0 ? std::min(last_, bar_.Tool_Count()) : bar_.Tool_Count();
    for (int32_t i = std::max(1, first_); i <= last; ++i)
        if (bar_.Tool(i).Visible) nummern.push_back(i);
    if (!Gleiche_Tools(nummern))
        Neu_Aufbauen(nummern);
    else
        for (Gezeigt& g : gezeigt_) Angleichen(g, bar_.Tool(g.nummer));
    Erste().Tastatur_Folgen();
}

bool Coolbar_Widget::Gleiche_Tools(const std::vector<int32_t>& nummern) const
{
    if (nummern.size() != gezeigt_.size()) return false;
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        const Coolbar_Tool& t = bar_.Tool(nummern[i]);
        const Gezeigt& g = gezeigt_[i];
        if (g.nummer != nummern[i] || g.stand.Key != t.Key || g.stand.Style != t.Style) return false;
    }
    return true;
}

void Coolbar_Widget::Angleichen(Gezeigt& g, const Coolbar_Tool& t)
{
    Coolbar_Tool& s = g.stand;
    if (t.Style == Coolbar_Style::Placeholder) {
        if (s.Width != t.Width)
            if (QWidget* space = widgetForAction(g.action)) space->setFixedWidth(std::max(0, t.Width));
    } else if (t.Style != Coolbar_Style::Separator) {
        QAction* a = g.action;
        if (s.Icon.cacheKey() != t.Icon.cacheKey() || s.Disabled_Icon.cacheKey() != t.Disabled_Icon.cacheKey())
            a->setIcon(hier::Tool_Icon(t));
        if (a->text() != t.Text) a->setText(t.Text);
        if (a->toolTip() != t.Tooltip) a->setToolTip(t.Tooltip);
        a->setEnabled(t.Enabled);
        a->setCheckable(t.Style == Coolbar_Style::Check);
        a->setChecked(t.Value);
    }
    s = t;
}

void Coolbar_Widget::Neu_Aufbauen(const std::vector<int32_t>& nummern)
{
    clear();
    // The toolbar lets go of removed actions without deleting them; a click's
    // own action may still be on the stack.
    for (const Gezeigt& g : gezeigt_) g.action->deleteLater();
    gezeigt_.clear();
    for (const int32_t i : nummern) {
        const Coolbar_Tool& t = bar_.Tool(i);
        Gezeigt g{i, nullptr, t};
        if (t.Style == Coolbar_Style::Separator) {
            g.action = addSeparator();
        } else if (t.Style == Coolbar_Style::Placeholder) {
            auto* space = new QWidget(this);
            space->setFixedWidth(std::max(0, t.Width));
            g.action = addWidget(space);
        } else {
            QAction* a = addAction(hier::Tool_Icon(t), t.Text);
            a->setToolTip(t.Tooltip);
            a->setEnabled(t.Enabled);
            a->setCheckable(t.Style == Coolbar_Style::Check);
            a->setChecked(t.Value);
            const QString key = t.Key;
            // Named by their keys, so that a tool can be found on screen.
            a->setObjectName(key);
            if (QWidget* button = widgetForAction(a)) {
                button->setObjectName(key);
                button->setFont(font());
            }
            connect(a, &QAction::triggered, this, [this, key, i] {
                // The tool last used is where the keys enter the bar.
                Coolbar_Widget& erste = Erste();
                if (erste.hasFocus())
                    erste.Gehen(i);
                else
                    erste.fokus_ = i;
                emit Tool_Click(key);
            });
            g.action = a;
        }
        gezeigt_.push_back(std::move(g));
    }
}

// ---------------------------------------------------------------- keyboard

QToolButton* Coolbar_Widget::Knopf(int32_t nummer) const
{
    for (const Gezeigt& g : gezeigt_)
        if (g.nummer == nummer)
            return g.stand.Style == Coolbar_Style::Button || g.stand.Style == Coolbar_Style::Check
                       ? qobject_cast<QToolButton*>(widgetForAction(g.action))
                       : nullptr;
    return nullptr;
}

QToolButton* Coolbar_Widget::Weitere_Knopf() const
{
    return findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
}

QToolButton* Coolbar_Widget::Knopf_Der_Leiste(int32_t nummer) const
{
    const std::vector<const Coolbar_Widget*> zeilen = Zeilen(*this);
    if (nummer >= Weitere) {
        const std::size_t z = static_cast<std::size_t>(nummer - Weitere);
        QToolButton* k = z < zeilen.size() && !zeilen[z]->isHidden() ? zeilen[z]->Weitere_Knopf() : nullptr;
        return k && !k->isHidden() ? k : nullptr;
    }
    // A tool the bar has no room for stands in its "»" menu, not on the
    // bar: its button is hidden while the "»" shows (before the bar is
    // first laid out, every button is hidden, and the "»" too).
    for (const Coolbar_Widget* zeile : zeilen)
        if (!zeile->isHidden())
            if (QToolButton* k = zeile->Knopf(nummer)) {
                const QToolButton* weiter = zeile->Weitere_Knopf();
                return k->isHidden() && weiter && !weiter->isHidden() ? nullptr : k;
            }
    return nullptr;
}

std::vector<int32_t> Coolbar_Widget::Erreichbar() const
{
    // The tools shown, row by row in the bar's order, each row's "»" after
    // its tools where it has tools it cannot show.
    std::vector<int32_t> nummern;
    const std::vector<const Coolbar_Widget*> zeilen = Zeilen(*this);
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        if (zeilen[z]->isHidden()) continue;
        for (const Gezeigt& g : zeilen[z]->gezeigt_) {
            const Coolbar_Tool& t = bar_.Tool(g.nummer);
            if (t.Visible && t.Enabled && Knopf_Der_Leiste(g.nummer)) nummern.push_back(g.nummer);
        }
        if (Knopf_Der_Leiste(Weitere + int32_t(z))) nummern.push_back(Weitere + int32_t(z));
    }
    return nummern;
}

void Coolbar_Widget::Tastatur_Folgen()
{
    const std::vector<int32_t> ziele = Erreichbar();
    setFocusPolicy(ziele.empty() ? Qt::NoFocus : Qt::TabFocus);
    // A tool disabled or hidden under the keys hands them to the next one
    // that can be run, else to the one before.
    if (hasFocus() && !ziele.empty() && std::find(ziele.begin(), ziele.end(), fokus_) == ziele.end()) {
        const auto danach =
            std::find_if(ziele.begin(), ziele.end(), [this](int32_t n) { return n < Weitere && n > fokus_; });
        Gehen(danach != ziele.end() ? *danach : ziele.back());
        return;
    }
    Rahmen_Zeigen();
}

void Coolbar_Widget::Gehen(int32_t nummer)
{
    fokus_ = nummer;
    Rahmen_Zeigen();
    emit Fokus_Werkzeug_Gewechselt();
}

void Coolbar_Widget::Rahmen_Zeigen()
{
    QToolButton* ziel = hasFocus() && fokus_ > 0 ? Knopf_Der_Leiste(fokus_) : nullptr;
    for (Coolbar_Widget* zeile : Zeilen(*this))
        zeile->rahmen_->Ziel(ziel && ziel->parentWidget() == zeile ? ziel : nullptr);
}

QVariant Coolbar_Widget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle && hasFocus() && fokus_ > 0)
        if (QToolButton* k = Knopf_Der_Leiste(fokus_))
            return QRect(mapFromGlobal(k->mapToGlobal(QPoint(0, 0))), k->size());
    return QToolBar::inputMethodQuery(query);
}

bool Coolbar_Widget::event(QEvent* e)
{
    // The keys' context menu on a tool of a further row goes to that row,
    // as a right click there would.
    if (e->type() == QEvent::ContextMenu && hasFocus() && fokus_ > 0 &&
        static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard)
        if (QToolButton* k = Knopf_Der_Leiste(fokus_); k && k->parentWidget() != this) {
            QWidget* zeile = k->parentWidget();
            const QPoint ort = k->geometry().center();
            QContextMenuEvent dort(QContextMenuEvent::Keyboard, ort, zeile->mapToGlobal(ort));
            QApplication::sendEvent(zeile, &dort);
            e->setAccepted(dort.isAccepted());
            return true;
        }
    return QToolBar::event(e);
}

QString Coolbar_Widget::Fokus_Werkzeug() const
{
    if (hasFocus() && fokus_ >= Weitere) return Weitere_Name(fokus_ - Weitere);
    return hasFocus() && fokus_ >= 1 && fokus_ <= bar_.Tool_Count() ? bar_.Tool(fokus_).Key : QString();
}

QString Coolbar_Widget::Weitere_Name(int32_t zeile) const
{
    const std::vector<const Coolbar_Widget*> zeilen = Zeilen(*this);
    const std::size_t z = static_cast<std::size_t>(std::max(0, zeile));
    return (z < zeilen.size() ? zeilen[z]->objectName() : objectName()) + QStringLiteral(".Weitere");
}

void Coolbar_Widget::Ausführen(int32_t nummer)
{
    QToolButton* knopf = Knopf_Der_Leiste(nummer);
    if (!knopf) return;
    const QPointer<Coolbar_Widget> selbst(this);
    // The "»" opens the menu of the tools the bar has no room for.
    if (nummer >= Weitere)
        knopf->showMenu();
    else
        knopf->click();
    // A command commits the field being typed in by moving the focus to its
    // window, and leaves it there: the keys come back to the bar.
    if (!selbst || !isVisible() || !isEnabled() || focusPolicy() == Qt::NoFocus) return;
    QWidget* fenster = window();
    if (QWidget* f = fenster->focusWidget(); !f || f == fenster) setFocus(Qt::OtherFocusReason);
}

void Coolbar_Widget::keyPressEvent(QKeyEvent* e)
{
    const std::vector<int32_t> ziele = erste_ ? std::vector<int32_t>() : Erreichbar();
    const bool ohne = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (ziele.empty() || !ohne) {
        QToolBar::keyPressEvent(e);
        return;
    }
    const bool aufrecht = orientation() == Qt::Vertical;
    const auto hier = std::find(ziele.begin(), ziele.end(), fokus_);
    switch (e->key()) {
    case Qt::Key_Up:
        if (!aufrecht) break;
        [[fallthrough]];
    case Qt::Key_Left:
        if (hier != ziele.begin()) Gehen(hier == ziele.end() ? ziele.front() : *std::prev(hier));
        return;
    case Qt::Key_Down:
        if (!aufrecht) break;
        [[fallthrough]];
    case Qt::Key_Right:
        if (hier == ziele.end())
            Gehen(ziele.front());
        else if (std::next(hier) != ziele.end())
            Gehen(*std::next(hier));
        return;
    case Qt::Key_Home: Gehen(ziele.front()); return;
    case Qt::Key_End: Gehen(ziele.back()); return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!e->isAutoRepeat() && hier != ziele.end()) Ausführen(fokus_);
        return;
    default: break;
    }
    QToolBar::keyPressEvent(e);
}

void Coolbar_Widget::changeEvent(QEvent* e)
{
    QToolBar::changeEvent(e);
    // A tool's button under a bar with a style sheet takes the application's
    // font, not the bar's: each is given the bar's, the font of every tool.
    if (e->type() == QEvent::FontChange)
        for (const Gezeigt& g : gezeigt_)
            if (g.stand.Style == Coolbar_Style::Button || g.stand.Style == Coolbar_Style::Check)
                if (QWidget* button = widgetForAction(g.action)) button->setFont(font());
}

void Coolbar_Widget::focusInEvent(QFocusEvent* e)
{
    QToolBar::focusInEvent(e);
    const std::vector<int32_t> ziele = Erreichbar();
    if (!ziele.empty() && std::find(ziele.begin(), ziele.end(), fokus_) == ziele.end()) fokus_ = ziele.front();
    Rahmen_Zeigen();
}

void Coolbar_Widget::focusOutEvent(QFocusEvent* e)
{
    QToolBar::focusOutEvent(e);
    Rahmen_Zeigen();
}

// ---------------------------------------------------------------- context menu

QString Grid_Menu_Style()
{
    // The eleven colours of the suite's menus: back, text, the bar and its
    // edges, the selection and its frame, the separator; the font is the
    // suite's own "Segoe UI" 9 (its stand-in where the system lacks it).
    QStringList families = Qt_Font(*New_Font(QStringLiteral("Segoe UI"), 9), Screen_Scale{}).families();
    for (QString& f : families) f = QLatin1Char('\'') + f + QLatin1Char('\'');
    return QStringLiteral(
               "QMenu { background: rgb(236,233,216); color: rgb(0,0,0); border: 1px solid rgb(172,168,153);"
               " font-family: %1; font-size: 9pt; }"
               " QMenu::item { padding: 3px 20px 3px 22px; background: rgb(236,233,216); }"
               " QMenu::item:selected { background: rgb(247,246,238); border: 1px solid rgb(172,168,153); color: "
               "rgb(0,0,0); }"
               " QMenu::item:disabled { color: rgb(172,168,153); }"
               " QMenu::icon { padding-left: 4px; }"
               " QMenu::separator { height: 1px; background: rgb(172,168,153); margin: 3px 4px 3px 28px; }")
        .arg(families.join(QLatin1String(", ")));
}

QMenu* Grid_Menu_Build(Grid_Menu& menu, const QHash<QString, QImage>& pictures, QString& chosen, QWidget* host)
{
    auto* m = new QMenu(host);
    m->setStyleSheet(Grid_Menu_Style());
    for (const Grid_Menu_Entry* e : menu.Shown()) {
        if (e->Separator()) {
            m->addSeparator();
            continue;
        }
        QAction* a = m->addAction(Mit_Zugriffstaste(e->Caption, e->Taste));
        a->setObjectName(e->Name);
        if (pictures.contains(e->Image_Key)) a->setIcon(QIcon(QPixmap::fromImage(pictures.value(e->Image_Key))));
        a->setEnabled(e->Enabled);
        const QString action = e->Action;
        QObject::connect(a, &QAction::triggered, m, [&chosen, action] { chosen = action; });
    }
    return m;
}

QString Grid_Menu_Popup(Grid_Menu& menu, const QHash<QString, QImage>& pictures, QPoint pos, QWidget* host)
{
    QString chosen;
    std::unique_ptr<QMenu> m(Grid_Menu_Build(menu, pictures, chosen, host));
    m->exec(pos);
    return chosen;
}

// ---------------------------------------------------------------- search dialog

Suchen_Form::Suchen_Form(Dialog_Antwort& antwort, QString& suchbegriff, QWidget* owner)
    : QDialog(owner), antwort_(antwort), suchbegriff_(suchbegriff), schatten_(*this, owner)
{
    setObjectName(QStringLiteral("Suchen_Form"));
    setWindowTitle(QStringLiteral(" Suchen"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFont(Qt_Font(*New_Font(QStringLiteral("Segoe UI"), 9), Screen_Scale{}));  // the suite's own
    // The one-pixel border in the suite's blue around the surface.
    setStyleSheet(QStringLiteral("Suchen_Form { background: #6a8ccb; }"));
    setFixedSize(4356 / 15, 1020 / 15);
    auto* fläche = new Dialog_Fläche(*this, QStringLiteral("Suchen_Form"), Ole_RGB(241, 238, 222));
    fläche->setGeometry(rect().adjusted(1, 1, -1, -1));
    fläche->Label(QStringLiteral("Suchbegriff:"), QRect(84, 60, 1020, 276));
    Suchbegriff_Text = fläche->Text(QStringLiteral("Suchbegriff_Text"), QRect(1164, 60, 3120, 276));
    Suchbegriff_Text->Let_Text(suchbegriff_);
    OK = fläche->Button(QStringLiteral("OK"), QStringLiteral("Suchen"), QRect(3084, 516, 1200, 420));
    Cancel = fläche->Button(QStringLiteral("Cancel"), QStringLiteral("Abbruch"), QRect(1800, 612, 1200, 324));
    fläche->Line(QStringLiteral("Linie"), QRect(12, 420, 4332, 24));
    // Return in the field only moves on to "Suchen"; a second Return confirms.
    connect(Suchbegriff_Text, &Text_Control::ReturnPress, this, [this] { OK->setFocus(); });
    connect(OK, &Switch_Control::Click, this, [this] { OK_Click(); });
    connect(Cancel, &Switch_Control::Click, this, [this] { Cancel_Click(); });
    // Escape presses "Abbruch", wherever the focus is.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { Cancel_Click(); });
}

void Suchen_Form::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    schatten_.Zeigen();
    Suchbegriff_Text->setFocus();
}

void Suchen_Form::hideEvent(QHideEvent* e)
{
    schatten_.Verbergen();
    QDialog::hideEvent(e);
}

void Suchen_Form::OK_Click()
{
    suchbegriff_ = Suchbegriff_Text->Text();
    antwort_.Dialog_Result = QStringLiteral("Suchen");
    hide();
}

void Suchen_Form::Cancel_Click()
{
    antwort_.Dialog_Result.clear();
    hide();
}
