#include "hosting/Control_Environment.h"

#include <QApplication>
#include <QChildEvent>
#include <QCursor>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

class Qt_Timer : public Ole_Timer {
public:
    Qt_Timer()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (On_Timer) On_Timer();
        });
    }
    void Set_Interval(int ms) override { timer_.setInterval(ms); }
    int Interval() const override { return timer_.interval(); }
    void Set_Enabled(bool on) override
    {
        if (on)
            timer_.start();
        else
            timer_.stop();
    }
    bool Enabled() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

// Hands a surface's palette down through the widgets below it that a style
// sheet cut off from it, each as it is polished (the sheet has then set its
// own roles) with the children it has by then.
class Palette_Weitergabe : public QObject {
public:
    explicit Palette_Weitergabe(QWidget& fläche) : QObject(&fläche), fläche_(fläche)
    {
        setObjectName(QStringLiteral("Palette_Weitergabe"));
        Aufnehmen(fläche);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // A widget is polished after its children: they come along.
        if (e->type() == QEvent::ChildPolished)
            if (auto* kind = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()); kind && !kind->isWindow())
                Aufnehmen(*kind);
        return false;
    }

private:
    void Aufnehmen(QWidget& w)
    {
        w.removeEventFilter(this);
        w.installEventFilter(this);
        if (const QWidget* oben = w.parentWidget(); oben && &w != &fläche_) {
            QPalette neu = w.palette().resolve(oben->palette());
            if (!(neu == w.palette())) {
                // Every role set: a palette that sets none counts as none.
                neu.setResolveMask(~QPalette::ResolveMask(0));
                w.setPalette(neu);
            }
        }
        for (QObject* o : w.children())
            if (auto* kind = qobject_cast<QWidget*>(o); kind && !kind->isWindow()) Aufnehmen(*kind);
    }

    QWidget& fläche_;
};

}  // namespace

void Palette_Durchreichen(QWidget& fläche)
{
    if (fläche.findChild<Palette_Weitergabe*>(QStringLiteral("Palette_Weitergabe"), Qt::FindDirectChildrenOnly))
        return;
    new Palette_Weitergabe(fläche);
}

Control_Environment Control_Environment::Desktop()
{
    Control_Environment env;
    env.Timers = std::make_shared<Qt_Timer_Factory>();
    env.Cursor = std::make_shared<Qt_Cursor_Source>();
    env.Colors = Desktop_Colors();
    return env;
}

bool Desktop_Setzt_Farben()
{
    // Qt draws in a palette of its own (Fusion's standard palette, which Qt
    // falls back on whatever the style) unless the desktop sets one: a
    // platform theme with a palette of its own (qt6ct, KDE, GTK from Qt 6.5
    // on), a style with its own (GNOME's Adwaita styles) or the application.
    // Qt's own palette follows one more thing the desktop sets, through its
    // platform theme: light or dark. Under GNOME's dark theme Qt's GTK theme
    // gives Qt's own palette in its dark form, then equal to Fusion's
    // standard palette, which takes the same form; the desktop has set the
    // colours as much as any palette does. So the desktop sets no colours
    // only where the palette is Qt's own in its light form, the one the
    // classic scheme was drawn beside. (Qt names neither the platform theme
    // nor where a palette came from.)
    if (!qApp) return false;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    if (!fusion) return true;
    const QPalette eigen = fusion->standardPalette();
    if (System_Colors::Aus_Palette(QApplication::palette()) != System_Colors::Aus_Palette(eigen)) return true;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#else
    // Up to Qt 6.4 the theme's light or dark shows only in Qt's own
    // palette: its dark form has light text on a dark window.
    return eigen.color(QPalette::WindowText).lightness() > eigen.color(QPalette::Window).lightness();
#endif
}

System_Colors Desktop_Colors()
{
    if (!Desktop_Setzt_Farben()) return System_Colors::Standard();
    return System_Colors::Aus_Palette(QApplication::palette());
}

std::optional<QPalette> Klassische_Palette(const System_Colors& desktop)
{
    static const System_Colors klassisch = System_Colors::Standard();
    if (desktop == klassisch) return std::nullopt;
    return klassisch.Palette(QApplication::palette());
}

void Palette_Zum_Hintergrund(QWidget& widget, OLE_COLOR back, const System_Colors& desktop)
{
    // A system colour goes with the desktop's palette (Farben_Zu).
    std::optional<QPalette> klassisch = Ist_Systemfarbe(back) ? std::nullopt : Klassische_Palette(desktop);
    if (!klassisch) {
        if (widget.testAttribute(Qt::WA_SetPalette)) widget.setPalette(QPalette());
        return;
    }
    QPalette& pal = *klassisch;
    pal.setColor(QPalette::Window, Translate_Color(back, desktop));
    // A palette set again goes through every child, even when unchanged.
    if (widget.testAttribute(Qt::WA_SetPalette) && widget.palette() == pal) return;
    widget.setPalette(pal);
    // The grids, toolbars and menu bars on the surface have style sheets.
    Palette_Durchreichen(widget);
}

std::unique_ptr<Ole_Timer> Qt_Timer_Factory::Create_Timer() { return std::make_unique<Qt_Timer>(); }

QPoint Qt_Cursor_Source::Screen_Pos() const { return QCursor::pos(); }

struct Manual_Timers::Clock {
    struct Slot;
    int64_t now = 0;
    int64_t sequence = 0;
    std::vector<Slot*> timers;
};

struct Manual_Timers::Clock::Slot : Ole_Timer {
    std::shared_ptr<Clock> clock;
    int interval = 0;
    bool enabled = false;
    int64_t due = 0;
    int64_t order = 0;  // ties fire in the order the timers were enabled

    explicit Slot(std::shared_ptr<Clock> c) : clock(std::move(c)) { clock->timers.push_back(this); }
    ~Slot() override { std::erase(clock->timers, this); }
    void Restart()
    {
        due = clock->now + std::max(1, interval);
        order = clock->sequence++;
    }
    void Set_Interval(int ms) override
    {
        interval = ms;
        if (enabled) Restart();
    }
    int Interval() const override { return interval; }
    void Set_Enabled(bool on) override
    {
        enabled = on && interval > 0;
        if (enabled) Restart();
    }
    bool Enabled() const override { return enabled; }
};

Manual_Timers::Manual_Timers() : clock_(std::make_shared<Clock>()) {}
Manual_Timers::~Manual_Timers() = default;

std::unique_ptr<Ole_Timer> Manual_Timers::Create_Timer() { return std::make_unique<Clock::Slot>(clock_); }

void Manual_Timers::Advance(int milliseconds)
{
    const int64_t target = clock_->now + milliseconds;
    for (;;) {
        Clock::Slot* next = nullptr;
        for (Clock::Slot* t : clock_->timers)
            if (t->enabled && t->due <= target &&
                (!next || t->due < next->due || (t->due == next->due && t->order < next->order)))
                next = t;
        if (!next) break;
        clock_->now = next->due;
        next->due += std::max(1, next->interval);
        next->order = clock_->sequence++;
        if (next->On_Timer) next->On_Timer();
    }
    clock_->now = target;
}

int64_t Manual_Timers::Now() const { return clock_->now; }

int Manual_Timers::Running() const
{
    return static_cast<int>(
        std::count_if(clock_->timers.begin(), clock_->timers.end(), [](const Clock::Slot* t) { return t->enabled; }));
}
