#include "hosting/Control_Environment.h"

#include <QApplication>
#include <QChildEvent>
#include <QCursor>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {
namespace hier {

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

// The desktop's style with the marks of Qt's own controls darkened on the
// classic faces: the styles draw the frames of check boxes, fields, buttons
// and drop-down lists a little darker than the window (Fusion: 1.4 times),
// 2 : 1 on the classic face, the ring of an option button as pale or paler
// in colours of their own (GNOME's Adwaita for Qt: 1.8 : 1), and a focus
// frame of the selection's colour a quarter opaque. Here the frames stand
// out at 4.7 : 1, the option button is drawn as the classic one (a white
// disc in a ring at 5 : 1, a black dot when chosen) and the focus frame is
// the selection's colour itself (4.9 : 1), or its text colour on a
// selection.
class Klassische_Marken : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_FrameFocusRect:
            if (const auto* f = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) {
                // Only after a key moved the focus, as the styles do.
                if (!(f->state & State_KeyboardFocusChange)) return;
                const bool auf_auswahl = f->backgroundColor == f->palette.color(QPalette::Highlight);
                painter->save();
                painter->setRenderHint(QPainter::Antialiasing, false);
                painter->setPen(f->palette.color(auf_auswahl ? QPalette::HighlightedText : QPalette::Highlight));
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(f->rect.adjusted(0, 0, -1, -1));
                painter->restore();
                return;
            }
            break;
        case PE_IndicatorRadioButton: Option_Zeichnen(*option, *painter); return;
        case PE_IndicatorCheckBox:
        case PE_FrameLineEdit:
        case PE_PanelButtonCommand: {
            // The styles take their outlines from the window's colour.
            QStyleOptionButton knopf;
            QStyleOptionFrame rahmen;
            QStyleOption sonst;
            QStyleOption* dunkler = &sonst;
            if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(option))
                knopf = *b, dunkler = &knopf;
            else if (const auto* r = qstyleoption_cast<const QStyleOptionFrame*>(option))
                rahmen = *r, dunkler = &rahmen;
            else
                sonst = *option;
            for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
                dunkler->palette.setColor(g, QPalette::Window, Umriss_Grund);
            QProxyStyle::drawPrimitive(element, dunkler, painter, widget);
            return;
        }
        default: break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    static void Option_Zeichnen(const QStyleOption& o, QPainter& p)
    {
        const bool an = o.state & State_Enabled;
        const qreal d = std::min(o.rect.width(), o.rect.height()) - 1.0;
        const QRectF ring(QPointF(o.rect.center()) - QPointF(d / 2 - 0.5, d / 2 - 0.5), QSizeF(d, d));
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        const bool fokus = (o.state & State_HasFocus) && (o.state & State_KeyboardFocusChange);
        p.setPen(QPen(fokus ? o.palette.color(QPalette::Highlight)
                      : an  ? QColor(Umriss)
                            : o.palette.color(QPalette::Disabled, QPalette::WindowText),
                      fokus ? 2.0 : 1.0));
        p.setBrush(o.palette.color(an && !(o.state & State_Sunken) ? QPalette::Base : QPalette::Button));
        p.drawEllipse(ring);
        if (o.state & State_On) {
            p.setPen(Qt::NoPen);
            p.setBrush(o.palette.color(an ? QPalette::Active : QPalette::Disabled, QPalette::Text));
            p.drawEllipse(ring.center(), d * 0.24, d * 0.24);
        }
        p.restore();
    }

    // Darkened by the styles' 1.4: #6b6b6b.
    static constexpr QRgb Umriss_Grund = qRgb(150, 150, 150);
    // The ring of an option button: the classic scheme's dark 3D shadow.
    static constexpr QRgb Umriss = qRgb(105, 105, 105);
};

// Whether the desktop had set colours when the application took the
// classic palette.
constexpr const char* Desktop_Farben_Vermerk = "korvat_desktop_setzt_farben";

}  // namespace hier
}  // namespace

void Palette_Durchreichen(QWidget& fläche)
{
    if (fläche.findChild<hier::Palette_Weitergabe*>(QStringLiteral("Palette_Weitergabe"), Qt::FindDirectChildrenOnly))
        return;
    new hier::Palette_Weitergabe(fläche);
}

Control_Environment Control_Environment::Desktop()
{
    Control_Environment env;
    env.Timers = std::make_shared<Qt_Timer_Factory>();
    env.Cursor = std::make_shared<Qt_Cursor_Source>();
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
    if (const QVariant vermerkt = qApp->property(hier::Desktop_Farben_Vermerk); vermerkt.isValid())
        return vermerkt.toBool();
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

QPalette Klassische_Farben()
{
    const System_Colors klassisch = System_Colors::Standard();
    // A palette built from the face colour alone has every role, light ones
    // for what no system colour stands for (alternate rows, placeholder text).
    return klassisch.Palette(QPalette(QColor::fromRgb(klassisch.Table[Sys_Color::Button_Face])));
}

namespace {
namespace hier {

// A style that draws its own dark colours whatever the palette (GNOME's
// Adwaita-Dark for Qt) gives way to its light twin, where there is one.
QString Heller_Zwilling(const QString& stil)
{
    for (const QString& dunkel : {QStringLiteral("-dark"), QStringLiteral("dark")})
        if (stil.endsWith(dunkel, Qt::CaseInsensitive)) {
            const QString hell = stil.chopped(dunkel.size());
            for (const QString& key : QStyleFactory::keys())
                if (key.compare(hell, Qt::CaseInsensitive) == 0) return key;
        }
    return stil;
}

}  // namespace hier
}  // namespace

QString Desktop_Stil_Name()
{
    const QStyle* stil = QApplication::style();
    if (const auto* marken = dynamic_cast<const hier::Klassische_Marken*>(stil)) stil = marken->baseStyle();
    return stil->name();
}

void Klassische_Farben_Nehmen()
{
    // The palette taken hides what the desktop set: noted before.
    qApp->setProperty(hier::Desktop_Farben_Vermerk, Desktop_Setzt_Farben());
    // The style first: a style set anew may hand the widgets its own palette.
    if (!dynamic_cast<hier::Klassische_Marken*>(QApplication::style()))
        if (QStyle* stil = QStyleFactory::create(hier::Heller_Zwilling(Desktop_Stil_Name()))) {
            QApplication::setStyle(new hier::Klassische_Marken(stil));
        }
    QApplication::setPalette(Klassische_Farben());
}

std::optional<QPalette> Klassische_Palette(const System_Colors& colors)
{
    static const System_Colors klassisch = System_Colors::Standard();
    if (colors == klassisch) return std::nullopt;
    return klassisch.Palette(QApplication::palette());
}

void Palette_Zum_Hintergrund(QWidget& widget, OLE_COLOR back, const System_Colors& colors)
{
    // A system colour goes with the application's palette (Farben_Zu).
    std::optional<QPalette> klassisch = Ist_Systemfarbe(back) ? std::nullopt : Klassische_Palette(colors);
    if (!klassisch) {
        if (widget.testAttribute(Qt::WA_SetPalette)) widget.setPalette(QPalette());
        return;
    }
    QPalette& pal = *klassisch;
    pal.setColor(QPalette::Window, Translate_Color(back, colors));
    // A palette set again goes through every child, even when unchanged.
    if (widget.testAttribute(Qt::WA_SetPalette) && widget.palette() == pal) return;
    widget.setPalette(pal);
    // The grids, toolbars and menu bars on the surface have style sheets.
    Palette_Durchreichen(widget);
}

std::unique_ptr<Ole_Timer> Qt_Timer_Factory::Create_Timer() { return std::make_unique<hier::Qt_Timer>(); }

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
