#include "common/widgets/Fokus.h"

#include "common/widgets/Fenster.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"
#include "hosting/Ole_Timer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

Fokus_Eintrag Focus_Entry(const QWidget* c)
{
    Fokus_Eintrag e;
    if (!c) {
        e.Has_Tab_Properties = false;
        return e;
    }
    e.Type_Name = Control_Type_Name(c);
    e.Enabled = c->isEnabled();
    // A control in a hidden frame or panel shows nowhere, whatever its own
    // Visible says: the focus given to it would be lost.
    const bool im_fenster = c->isVisibleTo(c->window());
    if (auto* control = qobject_cast<const Ole_Control*>(c); control && control->Extender()) {
        const Control_Site* site = control->Extender();
        e.Name = site->Name();
        e.TabIndex = site->TabIndex();
        e.Visible = site->Visible() && im_fenster;
        e.TabStop = site->TabStop();
        return e;
    }
    e.Name = c->objectName();
    const QVariant t = c->property("TabIndex");
    e.Has_Tab_Properties = t.isValid();
    e.TabIndex = t.toInt();
    e.Visible = im_fenster;
    e.TabStop = (c->focusPolicy() & Qt::TabFocus) != 0;
    return e;
}

int32_t Get_Tab_Index(const QWidget* control) { return Get_Tab_Index(Focus_Entry(control)); }

QWidget* Active_Control(QWidget* window)
{
    if (!window) return nullptr;
    QWidget* focus = window->focusWidget();
    if (!focus) return nullptr;
    const std::vector<QWidget*> controls = Window_Controls(window);
    for (QWidget* w = focus; w && w != window; w = w->parentWidget())
        for (QWidget* c : controls)
            if (c == w) return c;
    return nullptr;
}

namespace {
namespace hier {

void Give_Focus(QWidget* c)
{
    if (auto* control = qobject_cast<Ole_Control*>(c); control && control->Extender())
        control->Extender()->SetFocus();
    else
        c->setFocus(Qt::OtherFocusReason);
}

}  // namespace hier
}  // namespace

bool Next_Focus(QWidget* window)
{
    if (!window) window = QApplication::activeWindow();
    if (!window) return false;
    const std::vector<QWidget*> controls = Window_Controls(window);
    std::vector<Fokus_Eintrag> entries;
    entries.reserve(controls.size());
    for (QWidget* c : controls) entries.push_back(Focus_Entry(c));
    QWidget* active = Active_Control(window);
    const int32_t current = active ? Focus_Entry(active).TabIndex : -1;
    const int k = Next_Focus_Target(entries, current);
    if (k < 0) return false;
    hier::Give_Focus(controls[size_t(k)]);
    return true;
}

bool Set_Focus_Safe(QWidget* control)
{
    if (!control) return false;
    const Fokus_Eintrag e = Focus_Entry(control);
    if (e.Enabled && e.Visible) {
        hier::Give_Focus(control);
        return true;
    }
    Next_Focus(control->window());
    return false;
}

void Focus_Unless_Editing(QWidget* control, bool check)
{
    if (!control) return;
    QWidget* active = Active_Control(control->window());
    if (!active) return;
    const Fokus_Eintrag a = Focus_Entry(active);
    if (check && Is_Being_Edited(a.Type_Name, a.Name)) return;
    if (Focus_Entry(control).Name != a.Name) Set_Focus_Safe(control);
}

QWidget* Fokus_Abgabe(const QWidget* form)
{
    if (!form) return nullptr;
    // Qt has marked the control disabled or hidden before it hands the keys
    // on; the window still names it as its focus.
    QWidget* f = form->window()->focusWidget();
    if (!f || !form->isAncestorOf(f)) return nullptr;
    return f->isEnabled() && f->isVisible() ? nullptr : f;
}

void Escape_Drückt(QWidget* window, std::function<void()> press)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [press = std::move(press)] {
        if (press) press();
    });
}

// ---------------------------------------------------------------- the watch

namespace {
namespace hier {

// The place of the control whose context menu the keys asked for, while
// that request runs.
std::optional<QPoint> menü_ort;

// Windows that take the focus of their own: a popup, a menu, a tooltip, the splash.
bool Eigenes_Fenster(const QWidget* w)
{
    const Qt::WindowType t = w->windowType();
    return t != Qt::Popup && t != Qt::ToolTip && t != Qt::SplashScreen && t != Qt::Desktop;
}

// A control of window that can take the focus now or once window shows (a
// control the program gives the focus itself may take no focus by Tab or click).
bool Nimmt_Fokus(const QWidget* c, const QWidget* window)
{
    return c && c != window && c->window() == window && c->isVisibleTo(window) && c->isEnabled();
}

// The control that Tab reaches first from the window's start, as Qt gives
// the focus to a window that names none.
QWidget* Erste_Steuerung(QWidget* window)
{
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && Nimmt_Fokus(w, window) && !w->focusProxy()) return w;
    return nullptr;
}

class Fokus_Wache final : public QObject {
public:
    static constexpr const char* Name = "korvat_fokus_wache";

    explicit Fokus_Wache(QApplication* app) : QObject(app)
    {
        setObjectName(QLatin1String(Name));
        if (QWidget* jetzt = QApplication::focusWidget()) Merken(jetzt, Qt::OtherFocusReason);
        app->installEventFilter(this);
    }

    void Zurückgeben(QWidget* window)
    {
        if (!window || !window->isVisible() || !window->isEnabled()) return;
        Inaktiv_Gewählt(window);
        // A modal window over it keeps the keys until it closes.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible() && modal != window) return;
        const auto it = letzte_.find(window);
        QWidget* ziel = it != letzte_.end() ? it->second.data() : nullptr;
        if (!Nimmt_Fokus(ziel, window) || !ziel->isVisible())
            ziel = Nimmt_Fokus(window->focusWidget(), window) ? window->focusWidget() : Erste_Steuerung(window);
        if (!ziel) return;
        // An active window's control takes the keys at once; an inactive
        // window keeps it as the control it hands them to once activated.
        if (window->isActiveWindow() ? QApplication::focusWidget() != ziel : window->focusWidget() != ziel)
            ziel->setFocus(Qt::ActiveWindowFocusReason);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::KeyPress:
        case QEvent::ContextMenu: break;
        default: return false;
        }
        // The platform's own for the Menu key comes to the window first.
        if (e->type() == QEvent::ContextMenu)
            return !o->isWidgetType() && e->spontaneous() &&
                   static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard;
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::KeyPress) return Menütaste(w, static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::FocusIn) {
            Merken(w, static_cast<QFocusEvent*>(e)->reason());
            return false;
        }
        if (!w->isWindow() || !Eigenes_Fenster(w)) return false;
        switch (e->type()) {
        case QEvent::Show:
            // The desktop restoring a minimised window is no opening.
            if (!e->spontaneous()) Geöffnet(w);
            break;
        case QEvent::Hide:
            if (!e->spontaneous()) Geschlossen(w);
            break;
        case QEvent::EnabledChange:
            if (w->isEnabled()) Zurückgeben(w);
            break;
        case QEvent::WindowDeactivate: Beim_Gehen_Merken(w); break;
        default:
            // Told before Qt hands the focus to the window's control.
            Inaktiv_Gewählt(w);
            beim_gehen_.erase(w);
            // Qt hands the window's own focus on after it told the
            // activation; the watch looks once that has run.
            Später(w, [this](QWidget* f) { Zurückgeben(f); });
            break;
        }
        return false;
    }

private:
    // The Menu key or Shift+F10 in the control w that has the keys: its
    // context menu, as a right click at the place the keys stand in it.
    bool Menütaste(QWidget* w, const QKeyEvent* k)
    {
        const Qt::KeyboardModifiers mit = k->modifiers() & ~Qt::KeypadModifier;
        const bool taste = (k->key() == Qt::Key_Menu && mit == Qt::NoModifier) ||
                           (k->key() == Qt::Key_F10 && mit == Qt::ShiftModifier);
        if (!taste || w != QApplication::focusWidget() || !Eigenes_Fenster(w->window())) return false;
        if (k->isAutoRepeat()) return true;
        QPoint ort = w->rect().center();
        if (auto* liste = qobject_cast<QAbstractItemView*>(w)) {
            const QRect zelle = liste->visualRect(liste->currentIndex());
            if (zelle.isValid()) ort = liste->viewport()->mapTo(w, zelle.center());
        } else if (const QRect r = w->inputMethodQuery(Qt::ImCursorRectangle).toRect(); r.isValid()) {
            ort = r.center();
        }
        ort.setX(std::clamp(ort.x(), 0, std::max(0, w->width() - 1)));
        ort.setY(std::clamp(ort.y(), 0, std::max(0, w->height() - 1)));
        QContextMenuEvent menü(QContextMenuEvent::Keyboard, ort, w->mapToGlobal(ort), Qt::NoModifier);
        const std::optional<QPoint> vorher = std::exchange(menü_ort, menü.globalPos());
        QApplication::sendEvent(w, &menü);
        menü_ort = vorher;
        return true;
    }

private:
    // The control the user or the program chose: not the window itself (a
    // command moves the focus there so that a field commits), not where Qt
    // puts it when it activates a window that has none or as it disables
    // a window, and not the control a popup hands back.
    void Merken(QWidget* neu, Qt::FocusReason grund)
    {
        if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason || grund == Qt::MenuBarFocusReason)
            return;
        QWidget* window = neu->window();
        if (neu == window || !Eigenes_Fenster(window) || !window->isEnabled()) return;
        Eintragen(letzte_, window, neu);
    }

    // A control the program gives the focus while its window is not active
    // (a field that takes it back once its message has closed, before the
    // desktop has activated the window again) gets no FocusIn: it only
    // becomes the window's focus widget. Whichever comes first, the watch
    // handing the focus back or the activation, takes it for the window's
    // choice, so it is not overruled by the control the user left before.
    void Beim_Gehen_Merken(QWidget* window) { Eintragen(beim_gehen_, window, window->focusWidget()); }

    void Inaktiv_Gewählt(QWidget* window)
    {
        const auto it = beim_gehen_.find(window);
        if (it == beim_gehen_.end()) return;
        QWidget* jetzt = window->focusWidget();
        if (jetzt != it->second.data() && Nimmt_Fokus(jetzt, window)) Merken(jetzt, Qt::OtherFocusReason);
        it->second = jetzt;
    }

    void Geöffnet(QWidget* w)
    {
        // The window the user worked in, else the one that owns it.
        QWidget* vorher = QApplication::activeWindow();
        if (!vorher || vorher == w) vorher = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        if (vorher && vorher != w) Eintragen(vorher_, w, vorher);
        // A window just shown was never left: nothing was chosen in it yet.
        // A control the program focuses before the desktop activates it (the
        // start's field, given by a timer while the desktop still maps the
        // window) is thus its choice, though no FocusIn told it.
        Eintragen(beim_gehen_, w, nullptr);
        // A window that named no control of its own, once its showing has
        // run, gives the focus to its first; one that did (a field, a default
        // button) keeps it.
        Später(w, [](QWidget* f) {
            if (!f->isVisible() || !f->isEnabled() || Nimmt_Fokus(f->focusWidget(), f)) return;
            if (QWidget* erste = Erste_Steuerung(f)) erste->setFocus(Qt::OtherFocusReason);
        });
    }

    void Geschlossen(QWidget* w)
    {
        const auto it = vorher_.find(w);
        if (it == vorher_.end()) return;
        const QPointer<QWidget> vorher = it->second;
        Später(vorher, [this, gegangen = QPointer<QWidget>(w)](QWidget* f) {
            if (!f->isVisible()) return;
            // Another window the program opened meanwhile keeps the keys.
            QWidget* aktiv = QApplication::activeWindow();
            if (gegangen && gegangen->isVisible()) return;
            if (aktiv && aktiv != f && aktiv != gegangen && aktiv->isVisible()) return;
            // The window takes the keyboard back, as a desktop hands it back;
            // without a window manager nobody else would.
            if (!f->isActiveWindow()) f->activateWindow();
            Zurückgeben(f);
        });
    }

    // Runs tun for w once the events of the moment have run, if w still lives.
    void Später(QWidget* w, std::function<void(QWidget*)> tun)
    {
        if (!w) return;
        QMetaObject::invokeMethod(
            this,
            [w = QPointer<QWidget>(w), tun = std::move(tun)] {
                if (w) tun(w);
            },
            Qt::QueuedConnection);
    }

    // A widget for each window, as long as the window lives.
    using Je_Fenster = std::unordered_map<const QObject*, QPointer<QWidget>>;
    void Eintragen(Je_Fenster& karte, QWidget* window, QWidget* wert)
    {
        auto [it, neu_hier] = karte.try_emplace(window);
        it->second = wert;
        if (neu_hier) connect(window, &QObject::destroyed, this, [&karte, window] { karte.erase(window); });
    }

    Je_Fenster letzte_;
    Je_Fenster vorher_;
    // Each inactive window's focus widget as it was left (none for a window
    // shown but not yet active), or as the watch last looked at it.
    Je_Fenster beim_gehen_;
};

Fokus_Wache* Wache()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return nullptr;
    if (QObject* w = app->findChild<QObject*>(QLatin1String(Fokus_Wache::Name), Qt::FindDirectChildrenOnly))
        return static_cast<Fokus_Wache*>(w);
    return new Fokus_Wache(app);
}

}  // namespace hier
}  // namespace

void Fokus_Wache_Einrichten() { hier::Wache(); }

QPoint Menü_Ort() { return hier::menü_ort.value_or(QCursor::pos()); }

void Fokus_Zurückgeben(QWidget* window)
{
    if (hier::Fokus_Wache* w = hier::Wache()) w->Zurückgeben(window);
}

// ---------------------------------------------------------------- the focus given a little later

Aufgeschobener_Fokus::Aufgeschobener_Fokus(QWidget& fenster, Timer_Factory& timers, std::function<void(QWidget*)> geben)
    : fenster_(fenster), timer_(timers.Create_Timer()), geben_(std::move(geben))
{
    timer_->Set_Interval(250);
    timer_->On_Timer = [this] { Tick(); };
}

Aufgeschobener_Fokus::~Aufgeschobener_Fokus()
{
    timer_->Set_Enabled(false);
    Beobachten(false);
}

void Aufgeschobener_Fokus::Setzen(QWidget* control)
{
    timer_->Set_Enabled(false);
    control_ = control;
    gewählt_ = false;
    Beobachten(true);
    timer_->Set_Enabled(true);
}

void Aufgeschobener_Fokus::Aus()
{
    timer_->Set_Enabled(false);
    Beobachten(false);
}

bool Aufgeschobener_Fokus::Wartet() const { return timer_->Enabled(); }

void Aufgeschobener_Fokus::Tick()
{
    if (Halten && Halten()) return;
    Aus();
    if (!gewählt_ && control_) geben_(control_);
    if (Nach_Tick) Nach_Tick();
}

// The application's input passes here only while the timer runs.
void Aufgeschobener_Fokus::Beobachten(bool an)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (an == beobachtet_ || !app) return;
    beobachtet_ = an;
    if (an)
        app->installEventFilter(this);
    else
        app->removeEventFilter(this);
}

bool Aufgeschobener_Fokus::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    // Sent to the focused control before a key that a shortcut takes.
    case QEvent::ShortcutOverride:
        if (o->isWidgetType() && static_cast<QWidget*>(o)->window() == fenster_.window()) gewählt_ = true;
        break;
    default: break;
    }
    return false;
}
