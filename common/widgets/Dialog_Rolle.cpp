#include "common/widgets/Dialog_Rolle.h"

#include "common/Fensterplatz.h"
#include "common/widgets/Fenster.h"
#include "hosting/Bildlauf.h"
#include "hosting/Ole_Control.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <optional>
#include <vector>

namespace {
namespace hier {

constexpr const char* Selbst = "Dialog_Legt_Sich_Selbst_Aus";

// The breadth of a scroll bar in the dialog's style.
int Balken(const QWidget* dialog) { return dialog->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, dialog); }

// The window a dialog belongs to.
const QWidget* Besitzer_Von(const QWidget* dialog)
{
    if (const QWidget* p = dialog->parentWidget()) return p->window();
    if (const QWindow* w = dialog->windowHandle(); w && w->transientParent())
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != dialog && t->windowHandle() == w->transientParent()) return t;
    if (QWidget* m = QApplication::activeModalWidget(); m && m != dialog && m->isVisible()) return m;
    if (QWidget* a = QApplication::activeWindow(); a && a != dialog) return a;
    return nullptr;
}

// The scrolling of one dialog: made at its first show, it keeps the
// dialog's surface as it was built; once the dialog is made smaller, the
// controls above its foot go into an area that scrolls.
class Dialog_Rolle final : public QObject {
public:
    static constexpr const char* Name = "Dialog_Rolle";

    explicit Dialog_Rolle(QWidget* dialog) : QObject(dialog), dialog_(dialog)
    {
        setObjectName(QLatin1String(Name));
        // A dialog whose controls lie on one surface covering it (a frameless
        // dialog's face inside its border): the surface is what scrolls.
        fläche_ = dialog;
        const QRect innen = dialog->rect().adjusted(2, 2, -2, -2);
        for (QWidget* c : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isWindow() && !c->isHidden() && !qobject_cast<Ole_Control*>(c) && c->geometry().contains(innen) &&
                !c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
                fläche_ = c;
        entwurf_ = fläche_->size();
        rand_ = dialog->size() - entwurf_;
        dialog->installEventFilter(this);
    }

    // By its type: the class has no meta object of its own, so a search by
    // Qt's cast would take any child of that name (its scroll area bears it).
    static Dialog_Rolle* Von(QWidget* dialog)
    {
        for (QObject* c : dialog->children())
            if (auto* r = dynamic_cast<Dialog_Rolle*>(c)) return r;
        return nullptr;
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == dialog_ && e->type() == QEvent::Resize) Auslegen();
        return false;
    }

private:
    void Auslegen()
    {
        const QSize jetzt = dialog_->size() - rand_;
        if (fläche_ != dialog_) fläche_->resize(jetzt);
        if (!rolle_ && jetzt.width() >= entwurf_.width() && jetzt.height() >= entwurf_.height()) return;
        if (!rolle_) Einrichten();
        const int fuß_höhe = entwurf_.height() - fuß_oben_;
        rolle_->setGeometry(0, 0, jetzt.width(), std::max(0, jetzt.height() - fuß_höhe));
        // The foot at the bottom; what stood in its right half stays at the right edge.
        const int unten = jetzt.height() - fuß_höhe, rechts = jetzt.width() - entwurf_.width();
        for (const Fußteil& f : fuß_)
            if (f.w)
                f.w->move(f.entwurf.x() + (f.entwurf.center().x() > entwurf_.width() / 2 ? rechts : 0),
                          f.entwurf.y() - fuß_oben_ + unten);
        for (const QPointer<QWidget>& d : decken_)
            if (d) {
                d->setGeometry(fläche_->rect());
                d->raise();
            }
        if (QWidget* fokus = QApplication::focusWidget()) rolle_->Fokus_Zeigen(fokus);
    }

    void Einrichten()
    {
        const QRect voll(QPoint(0, 0), entwurf_);
        std::vector<QWidget*> teile;
        for (QWidget* c : fläche_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (c->isWindow()) continue;
            // A frame laid over the whole surface (its border) stays over it.
            if (c->geometry().contains(voll.adjusted(1, 1, -1, -1)) &&
                c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
                decken_.emplace_back(c);
            else
                teile.push_back(c);
        }
        // The foot: the row of the lowest control, with what starts at most
        // a line's gap above it (the line over the buttons), row by row.
        fuß_oben_ = entwurf_.height();
        int unterste = -1;
        for (QWidget* c : teile)
            if (!c->isHidden() && c->geometry().bottom() > unterste) {
                unterste = c->geometry().bottom();
                fuß_oben_ = c->y();
            }
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (QWidget* c : teile)
                if (!c->isHidden() && c->y() < fuß_oben_ && c->y() >= fuß_oben_ - 14) {
                    fuß_oben_ = c->y();
                    weiter = true;
                }
        }
        // A foot of half the dialog is no foot: all of it scrolls.
        if (entwurf_.height() - fuß_oben_ > entwurf_.height() / 2) fuß_oben_ = entwurf_.height();

        rolle_ = new Rollfläche(fläche_);
        rolle_->setObjectName(QStringLiteral("Dialog_Rolle"));
        inhalt_ = new QWidget;
        inhalt_->setObjectName(QStringLiteral("Dialog_Inhalt"));
        inhalt_->resize(entwurf_.width(), fuß_oben_);
        rolle_->setWidget(inhalt_);
        // The surface's own colour shows through, as it did round the controls.
        inhalt_->setAutoFillBackground(false);
        std::vector<QWidget*> oben;
        for (QWidget* c : teile) {
            if (c->y() >= fuß_oben_)
                fuß_.push_back({c, c->geometry()});
            else
                oben.push_back(c);
        }
        Auf_Fläche_Legen(dialog_, oben, inhalt_);
        rolle_->show();
        rolle_->lower();
    }

    struct Fußteil {
        QPointer<QWidget> w;
        QRect entwurf;
    };
    QWidget* dialog_;
    QWidget* fläche_ = nullptr;
    QSize entwurf_, rand_;
    Rollfläche* rolle_ = nullptr;
    QWidget* inhalt_ = nullptr;
    int fuß_oben_ = 0;
    std::vector<Fußteil> fuß_;
    std::vector<QPointer<QWidget>> decken_;
};

// Fits every dialog window as it is shown.
class Dialog_Wache final : public QObject {
public:
    static constexpr const char* Name = "Dialog_Wache";
    explicit Dialog_Wache(QObject* app) : QObject(app)
    {
        setObjectName(QLatin1String(Name));
        app->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        // Qt's own dialogs laid out by its layouts (a message box, the file
        // dialog) take their size only in their own show event, after this
        // one, within the screen's width: they are left to Qt. One of the
        // program's with a layout has its size by now.
        const bool von_qt = QByteArray(w->metaObject()->className()).startsWith('Q');
        if (w->isWindow() && w->windowType() == Qt::Dialog && !(w->layout() && von_qt)) Dialog_Einpassen(w);
        return false;
    }
};

}  // namespace hier
}  // namespace

Rollfläche::Rollfläche(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // The focus moving onto the surface: its FocusIn goes to the control
    // that takes it.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool Rollfläche::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && watched->isWidgetType() &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason)
        Fokus_Zeigen(static_cast<QWidget*>(watched));
    return QScrollArea::eventFilter(watched, e);
}

void Rollfläche::resizeEvent(QResizeEvent* e)
{
    if (const QWidget* w = widget()) {
        const int balken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        const bool quer = w->width() > width() - (w->height() > height() ? balken : 0);
        const bool hoch = w->height() > height() - (quer ? balken : 0);
        setHorizontalScrollBarPolicy(quer ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(hoch ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
    QScrollArea::resizeEvent(e);
}

void Rollfläche::Fokus_Zeigen(QWidget* w)
{
    QWidget* surface = widget();
    if (!w || !surface || !surface->isAncestorOf(w)) return;
    const QWidget* c = Gezeigtes_Steuerelement(w, surface);
    QRect r(c->mapTo(surface, QPoint(0, 0)), c->size());
    // What the keys never reach, only read (a group's heading above the
    // first control, figures below the last), comes into view with the
    // control nearest to it.
    bool darüber = false, darunter = false;
    for (QWidget* k : surface->findChildren<QWidget*>()) {
        if (!(k->focusPolicy() & Qt::TabFocus) || !k->isEnabled() || !k->isVisibleTo(surface) || c == k ||
            c->isAncestorOf(k))
            continue;
        const QRect g(k->mapTo(surface, QPoint(0, 0)), k->size());
        darüber = darüber || g.bottom() < r.top();
        darunter = darunter || g.top() > r.bottom();
    }
    if (!darüber) r.setTop(0);
    if (!darunter) r.setBottom(surface->height() - 1);
    // With its caption where both fit, as a page shows it.
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    const QPoint ziel = Page_Scroll_To_Show(
        QPoint(h->value(), v->value()), viewport()->size(), r, Steuerelement_Beschriftung(c, surface),
        Kopf_Ort(Gruppen_Überschrift(c, surface), surface), false, QPoint(h->maximum(), v->maximum()));
    h->setValue(ziel.x());
    v->setValue(ziel.y());
}

void Auf_Fläche_Legen(QWidget* window, const std::vector<QWidget*>& teile, QWidget* surface)
{
    // Qt takes a widget given a new parent out of its window's chain of keys.
    std::vector<QWidget*> kette;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus) kette.push_back(w);
    const QPointer<QWidget> fokus = window->focusWidget();
    for (QWidget* c : teile) {
        const QRect g = c->geometry();
        const bool gezeigt = !c->isHidden();
        c->setParent(surface);
        c->setGeometry(g);
        if (gezeigt) c->show();
    }
    // The chain from the window on, which takes Tab for that moment where it takes none.
    const bool ohne = window->focusPolicy() == Qt::NoFocus && !window->focusProxy();
    if (ohne) window->setFocusPolicy(Qt::TabFocus);
    QWidget* vorher = window;
    for (QWidget* w : kette) {
        QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
    if (ohne) window->setFocusPolicy(Qt::NoFocus);
    if (fokus && window->isAncestorOf(fokus)) fokus->setFocus(Qt::OtherFocusReason);
}

QRect Dialog_Raum(const QWidget* owner)
{
    const QWidget* fenster = owner ? owner->window() : nullptr;
    const QScreen* schirm = fenster && fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!schirm) return {};
    std::optional<Arbeitsbereich> arbeit, besitzer;
    if (!Desktop_Places_Windows()) arbeit = Area_Of(schirm->availableGeometry());
    // As the window stands now, maximised too (the compositor fitted it).
    if (fenster && fenster->isVisible()) besitzer = Area_Of(fenster->frameGeometry());
    return Rect_Of(Dialog_Raum(arbeit, besitzer, Area_Of(schirm->geometry())));
}

void Dialog_Einpassen(QWidget* dialog, const QWidget* owner)
{
    if (!dialog || !dialog->isWindow()) return;
    const QWidget* besitzer = owner ? owner->window() : hier::Besitzer_Von(dialog);
    const QRect raum = Dialog_Raum(besitzer);
    if (raum.isEmpty()) return;
    // A dialog laid out by Qt's layouts keeps at least the size they need.
    const bool selbst = dialog->property(hier::Selbst).toBool() || dialog->layout();
    if (!selbst && !hier::Dialog_Rolle::Von(dialog)) new hier::Dialog_Rolle(dialog);
    const QRect außen = Frame_Rect(dialog);
    QRect soll = außen;
    // A dialog nothing has placed yet (a placement, the pointer, its own
    // code) stands centred over the window it belongs to, or on its room
    // where it belongs to none. Else it would keep the corner it was made
    // at once the fitting below had moved it, or a window manager would
    // put it where it finds room. Where the compositor places the windows
    // (Wayland), it places the dialog over the parent it is told.
    const bool ungesetzt = !dialog->testAttribute(Qt::WA_Moved) && !Desktop_Places_Windows();
    const QPoint mitte = (besitzer && besitzer->isVisible() ? Frame_Rect(besitzer) : raum).center();
    if (ungesetzt) soll.moveCenter(mitte);
    QRect neu = Rect_Of(Dialog_Im_Raum(Area_Of(soll), Area_Of(raum), selbst ? 0 : hier::Balken(dialog)));
    // Made smaller or broader to fit, centred again.
    if (ungesetzt && neu.size() != soll.size()) {
        neu.moveCenter(mitte);
        neu = Rect_Of(Dialog_Im_Raum(Area_Of(neu), Area_Of(raum)));
    }
    if (neu != außen) Set_Frame_Rect(dialog, neu, neu.size() != außen.size());
}

void Legt_Sich_Selbst_Aus(QWidget* dialog)
{
    if (dialog) dialog->setProperty(hier::Selbst, true);
}

void Dialog_Wache_Einrichten()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(app) ||
        app->findChild<QObject*>(QLatin1String(hier::Dialog_Wache::Name), Qt::FindDirectChildrenOnly))
        return;
    new hier::Dialog_Wache(app);
}
