#include "app/widgets/Geometrie_Log.h"
#include "platform/Ausgabe_Datei.h"

#include "hosting/Control_Environment.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"

#include "controls/tab2/Tab_Control.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "gridcontrol/widgets/Grid_Control.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QHash>
#include <QStringList>
#include <QTextStream>
#include <QToolButton>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace {
namespace hier {

// What the log says below its first line; with texte, what the window's
// text fields and labels show.
QString Log_Inhalt(QWidget* fenster, bool fokus_gegeben, const QStringList& zeilen, bool texte);
// The log written beside datei and renamed over it.
bool Log_Schreiben(const QString& datei, int stand, int seite, const QString& inhalt);

// Writes the log of its window after each show, move, resize and focus
// change within it, once the events of the moment have run; with the
// window's own lines, also whenever they or a text it shows changed (looked
// at every 100 ms, as a message box may stand over the window meanwhile).
class Log_Folger : public QObject {
public:
    Log_Folger(QWidget* fenster, QString datei, std::function<QStringList()> zeilen)
        : QObject(fenster), fenster_(fenster), datei_(std::move(datei)), zeilen_(std::move(zeilen))
    {
        setObjectName(Name());
        fenster->installEventFilter(this);
        if (zeilen_) {
            auto* blick = new QTimer(this);
            connect(blick, &QTimer::timeout, this, [this] {
                if (fenster_->isVisible() && Inhalt() != geschrieben_) Schreiben();
            });
            blick->start(100);
        }
        // A reader waits for the keyboard by the log.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
            if (neu && fenster_->isAncestorOf(neu)) Planen();
        });
        if (fenster->isVisible()) Planen();
    }

    static QString Name() { return QStringLiteral("Geometrie_Log_Folger"); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == fenster_ && (e->type() == QEvent::Show || e->type() == QEvent::Move || e->type() == QEvent::Resize))
            Planen();
        return false;
    }

private:
    void Planen()
    {
        if (geplant_) return;
        geplant_ = true;
        QTimer::singleShot(0, this, [this] {
            geplant_ = false;
            if (fenster_->isVisible()) Schreiben();
        });
    }

    QString Inhalt() const { return Log_Inhalt(fenster_, true, zeilen_ ? zeilen_() : QStringList(), bool(zeilen_)); }
    void Schreiben()
    {
        geschrieben_ = Inhalt();
        Log_Schreiben(datei_, ++stand_, 0, geschrieben_);
    }

    QWidget* fenster_;
    QString datei_;
    std::function<QStringList()> zeilen_;
    QString geschrieben_;
    int stand_ = 0;
    bool geplant_ = false;
};

// Follows each window the program shows that no log follows yet (a dialog,
// a message box, the splash), from its first show on, under the name of
// its object (its class where it has none).
class Fenster_Beobachter : public QObject {
public:
    Fenster_Beobachter(QString datei, const QWidget* ausser) : QObject(qApp), datei_(std::move(datei)), ausser_(ausser)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || w == ausser_ || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip ||
            w->findChild<QObject*>(Log_Folger::Name(), Qt::FindDirectChildrenOnly))
            return false;
        const QString name =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        new Log_Folger(w, datei_ + QLatin1Char('.') + name, {});
        return false;
    }

private:
    QString datei_;
    const QWidget* ausser_;
};

void Zeile(QTextStream& out, const QString& name, const QRect& r, bool visible, bool enabled)
{
    out << name << '\t' << r.x() << '\t' << r.y() << '\t' << r.width() << '\t' << r.height() << '\t'
        << (visible ? 1 : 0) << '\t' << (enabled ? 1 : 0) << '\n';
}

QRect Auf_Bildschirm(const QWidget* w, const QRect& lokal)
{
    return QRect(w->mapToGlobal(lokal.topLeft()), lokal.size());
}

// A place in the screen's own pixels, where a click through the window
// system lands: on a scaled screen its device pixels, counted from the
// screen's corner, which Qt keeps where the window system has it.
QRect Bildschirm_Pixel(const QWidget* fenster, const QRect& r)
{
    const qreal d = fenster->devicePixelRatioF();
    const QScreen* schirm = fenster->screen();
    if (d == 1 || !schirm) return r;
    const QPoint o = schirm->geometry().topLeft();
    auto px = [d](int v) { return int(std::lround(v * d)); };
    return QRect(QPoint(o.x() + px(r.x() - o.x()), o.y() + px(r.y() - o.y())), QSize(px(r.width()), px(r.height())));
}

// A placed control is known by the name its site gives it (as a form names
// it), not by its class.
QString Name_Von(const QWidget* w)
{
    auto* control = qobject_cast<const Ole_Control*>(w);
    return control && control->Extender() && !control->Extender()->Name().isEmpty() ? control->Extender()->Name()
                                                                                    : w->objectName();
}

// A widget of a control's own making (a text box's inner edit, named by
// its library alike in every text box) is known by its control.
bool Teil_Eines_Steuerelements(const QWidget* w)
{
    return !qobject_cast<const Ole_Control*>(w) && qobject_cast<const Ole_Control*>(w->parentWidget());
}

// The named control the keys go to: the focused widget or the nearest of
// its parents with a name, and its name. None while the window is not the
// active one: the control it remembers then is not where the keys go, and
// need not be where its activation puts them.
const QWidget* Fokus_Steuerelement(const QWidget* fenster, QString& name)
{
    const QWidget* fokus = QApplication::focusWidget();
    if (!fokus || !fenster->isAncestorOf(fokus)) return nullptr;
    // On a toolbar the keys go to one of its tools.
    if (auto* leiste = qobject_cast<const Coolbar_Widget*>(fokus); leiste && !leiste->Fokus_Werkzeug().isEmpty()) {
        name = leiste->Fokus_Werkzeug();
        return leiste;
    }
    for (const QWidget* w = fokus; w && w != fenster; w = w->parentWidget()) {
        if (Teil_Eines_Steuerelements(w)) continue;
        name = Name_Von(w);
        if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_"))) return w;
    }
    name.clear();
    return nullptr;
}

QString Fokus_Name(const QWidget* fenster)
{
    QString name;
    Fokus_Steuerelement(fenster, name);
    return name;
}

// The part of w the screen shows: cut by each of its parents (a page larger
// than its area is cut by the area, as its mask), by its window and by the
// screen.
QRect Gezeigt(const QWidget* w)
{
    QRect r = Auf_Bildschirm(w, w->rect());
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget()) {
        r &= Auf_Bildschirm(p, p->rect());
        if (!p->mask().isEmpty()) r &= Auf_Bildschirm(p, p->mask().boundingRect());
    }
    if (const QScreen* schirm = w->screen()) r &= schirm->geometry();
    return r.isValid() ? r : QRect();
}

// A text as one field of a line: its tabs and line ends as blanks.
QString Feld(QString text)
{
    for (QChar& c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
    return text;
}

QString Log_Inhalt(QWidget* fenster, bool fokus_gegeben, const QStringList& zeilen, bool texte)
{
    // Each name once: a shown control wins over a hidden one of the same
    // name (a toolbar rebuilt leaves its old buttons behind until they go).
    struct Eintrag {
        QRect r;
        bool visible, enabled;
    };
    QStringList reihe;
    QHash<QString, Eintrag> einträge;
    auto merken = [&](const QString& name, const QRect& r, bool visible, bool enabled) {
        auto it = einträge.find(name);
        if (it == einträge.end()) {
            reihe << name;
            einträge.insert(name, {r, visible, enabled});
        } else if (visible && !it->visible) {
            *it = {r, visible, enabled};
        }
    };
    merken(fenster->objectName().isEmpty() ? QStringLiteral("Fenster") : fenster->objectName(),
           QRect(fenster->mapToGlobal(QPoint(0, 0)), fenster->size()), fenster->isVisible(), fenster->isEnabled());
    QStringList listen, gezeigt;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        // A list's rows, by the name of the control that holds it.
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            for (const QWidget* h = w; h && h != fenster; h = h->parentWidget()) {
                const QString n = Name_Von(h);
                if (n.isEmpty() || n.startsWith(QStringLiteral("qt_"))) continue;
                listen << QStringLiteral("Zeilen\t") + n + QLatin1Char('\t') +
                              QString::number(view->model()->rowCount());
                break;
            }
        }
        const QString name = Name_Von(w);
        // Qt's own parts go unnamed, but a message box's text and buttons.
        if (name.isEmpty() ||
            (name.startsWith(QStringLiteral("qt_")) && !name.startsWith(QStringLiteral("qt_msgbox_"))) ||
            qobject_cast<QMenu*>(w))
            continue;
        merken(name, Auf_Bildschirm(w, w->rect()), w->isVisible(), w->isEnabled());
        // What a label or a text field shows (a field's own edit, the
        // screen's text, as the user reads it).
        if (texte) {
            if (auto* label = qobject_cast<QLabel*>(w)) {
                gezeigt << QStringLiteral("Text\t") + name + QLatin1Char('\t') + Feld(label->text());
            } else if (qobject_cast<Ole_Control*>(w)) {
                auto* edit = w->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
                if (edit) gezeigt << QStringLiteral("Text\t") + name + QLatin1Char('\t') + Feld(edit->text());
            }
        }
        // A toolbar's "»", where the keys may stand.
        if (auto* leiste = qobject_cast<Coolbar_Widget*>(w))
            if (QToolButton* k = leiste->Weitere_Knopf())
                merken(leiste->Weitere_Name(), Auf_Bildschirm(k, k->rect()), k->isVisible(), k->isEnabled());
        if (auto* strip = qobject_cast<Tab_Control*>(w)) {
            for (int32_t i = 1; i <= strip->get_Tab_Count(); ++i) {
                const Tab_Record& t = strip->State().Tab(i);
                const QPoint ecke =
                    strip->Strip()->mapToGlobal(QPoint(t.Tab_Left - strip->Shift().Scroll_X, t.Tab_Top));
                merken(name + QStringLiteral(".Tab") + QString::number(i),
                       QRect(ecke, QSize(t.Tab_Right - t.Tab_Left, t.Tab_Bottom - t.Tab_Top)), t.Visible, t.Enabled);
            }
        }
        if (auto* grid = qobject_cast<Grid_Control*>(w)) {
            // The cells of the first row shown, by their column's key: where
            // a click reaches a column.
            QTableView* t = grid->Table();
            const int zeile = t->rowAt(0);
            const Grid_Model& m = grid->Model();
            for (int32_t c = 1; zeile >= 0 && c <= m.Column_Count(); ++c) {
                if (m.Column(c).Key.isEmpty() || t->isColumnHidden(c - 1)) continue;
                const QRect zelle = t->visualRect(t->model()->index(zeile, c - 1));
                merken(name + QLatin1Char('.') + m.Column(c).Key, Auf_Bildschirm(t->viewport(), zelle),
                       w->isVisible() && t->viewport()->rect().contains(zelle.center()), w->isEnabled());
            }
        }
        if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : bar->actions()) {
                QMenu* m = a->menu();
                const QString titel = m && !m->objectName().isEmpty() ? m->objectName() : a->text();
                merken(titel, Auf_Bildschirm(bar, bar->actionGeometry(a)), a->isVisible(), a->isEnabled());
                if (!m) continue;
                // A menu's entries stand where the opened menu shows them.
                const QPoint ecke = bar->mapToGlobal(bar->actionGeometry(a).bottomLeft()) + QPoint(0, 1);
                for (QAction* e : m->actions()) {
                    if (e->objectName().isEmpty()) continue;
                    const QRect lokal = m->actionGeometry(e);
                    merken(e->objectName(), QRect(ecke + lokal.topLeft(), lokal.size()), e->isVisible(),
                           e->isEnabled());
                }
            }
        }
    }
    QString inhalt;
    QTextStream out(&inhalt);
    QString fokus_name;
    const QWidget* fokus = fokus_gegeben ? Fokus_Steuerelement(fenster, fokus_name) : nullptr;
    out << "Fokus\t" << fokus_name << '\n';
    // Where the screen shows that control: all of it, or only what a page
    // area, the window or the screen leaves of it.
    if (fokus) {
        const QRect g = Bildschirm_Pixel(fenster, Gezeigt(fokus));
        out << "Fokus_gezeigt\t" << g.x() << '\t' << g.y() << '\t' << g.width() << '\t' << g.height() << '\n';
    }
    // The style the desktop chose (a style it names that Qt lacks falls back to Fusion).
    out << "Stil\t" << Desktop_Stil_Name() << '\n';
    // Where the keys go until the window gives the focus it means.
    if (!fokus_gegeben) out << "Fokus_vorerst\t" << Fokus_Name(fenster) << '\n';
    // Whether the program drew in the desktop's colours or the classic ones,
    // and the screen's device pixels to a pixel of the window.
    out << "Farben\t" << (Desktop_Setzt_Farben() ? "Desktop" : "klassisch") << '\n';
    out << "Dichte\t" << fenster->devicePixelRatioF() << '\n';
    for (const QString& zeile : zeilen) out << zeile << '\n';
    for (const QString& zeile : listen) out << zeile << '\n';
    for (const QString& zeile : gezeigt) out << zeile << '\n';
    for (const QString& name : reihe) {
        const Eintrag& e = einträge[name];
        Zeile(out, name, Bildschirm_Pixel(fenster, e.r), e.visible, e.enabled);
    }
    out.flush();
    return inhalt;
}

bool Log_Schreiben(const QString& datei, int stand, int seite, const QString& inhalt)
{
    const QString text =
        QStringLiteral("Stand\t") + QString::number(stand) + u'\t' + QString::number(seite) + u'\n' + inhalt;
    return Ausgabe_Schreiben(datei, text.toUtf8());
}

}  // namespace hier
}  // namespace

bool Geometrie_Log_Schreiben(QWidget* fenster, const QString& datei, int stand, int seite, bool fokus_gegeben,
                             const QStringList& zeilen)
{
    if (!fenster || datei.isEmpty()) return false;
    return hier::Log_Schreiben(datei, stand, seite, hier::Log_Inhalt(fenster, fokus_gegeben, zeilen, false));
}

void Geometrie_Log_Folgen(QWidget* fenster, const QString& datei, std::function<QStringList()> zeilen)
{
    if (fenster && !datei.isEmpty()) new hier::Log_Folger(fenster, datei, std::move(zeilen));
}

void Geometrie_Log_Fenster_Folgen(const QString& datei, const QWidget* ausser)
{
    if (qApp && !datei.isEmpty()) new hier::Fenster_Beobachter(datei, ausser);
}
