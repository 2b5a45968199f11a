#include "hosting/Control_Site.h"

#include "hosting/Ole_Control.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <unordered_map>

Control_Site::Control_Site(Site_Host& host, std::unique_ptr<Ole_Control> control, Ole_Container& container,
                           const QString& name)
    : host_(host), control_(control.release()), container_(&container), name_(name)
{
    handle_ = host.Next_Handle();
}

Control_Site::~Control_Site() { Release(); }

void Control_Site::Release()
{
    if (control_) {
        Ole_Control* c = control_;
        control_ = nullptr;
        c->Attach_Site(nullptr);
        delete c;
    }
}

Ole_Control* Control_Site::Object() const { return control_; }

void Control_Site::Move(double left, std::optional<double> top, std::optional<double> width,
                        std::optional<double> height)
{
    left_ = left;
    if (top) top_ = *top;
    if (width) width_ = std::max(0.0, *width);
    if (height) height_ = std::max(0.0, *height);
    Layout();
}

void Control_Site::Layout()
{
    if (!control_ || !container_) return;
    const Screen_Scale& s = host_.Host_Environment().Scale;
    const Scale_Mode mode = container_->Container_Scale_Mode();
    const int x = Round_Even(To_Pixels(s, mode, left_, false));
    const int y = Round_Even(To_Pixels(s, mode, top_, true));
    const int w = Round_Even(To_Pixels(s, mode, width_, false));
    const int h = Round_Even(To_Pixels(s, mode, height_, true));
    // A placed control already there is left alone: setting its geometry
    // again still goes through the window system's part of Qt (every text
    // box's four frame lines are placed again each time it is shown).
    if (control_->testAttribute(Qt::WA_Resized) && control_->testAttribute(Qt::WA_Moved) &&
        control_->geometry() == QRect(x, y, w, h))
        return;
    control_->setGeometry(x, y, w, h);
}

void Control_Site::Set_Visible(bool visible)
{
    visible_ = visible;
    if (control_) control_->setVisible(visible);
}

void Control_Site::Set_TabIndex(int16_t index)
{
    // Tab order runs by TabIndex; the others make room as a form does.
    std::vector<Control_Site*> sites = host_.Sites();
    std::erase(sites, this);
    std::sort(sites.begin(), sites.end(), [](auto* a, auto* b) { return a->tab_index_ < b->tab_index_; });
    index = std::clamp<int16_t>(index, 0, static_cast<int16_t>(sites.size()));
    sites.insert(sites.begin() + index, this);
    for (size_t i = 0; i < sites.size(); ++i) sites[i]->tab_index_ = static_cast<int16_t>(i);
    host_.Tab_Kette_Ordnen();
}

namespace {
namespace hier {

const char* const Eigene_Fokus_Art = "korvat_fokus_art";

// Tab passes w by while its control is no tab stop; a click still focuses it.
void Tab_Halt(QWidget* w, bool an)
{
    if (!an) {
        if (!(w->focusPolicy() & Qt::TabFocus)) return;
        w->setProperty(Eigene_Fokus_Art, static_cast<int>(w->focusPolicy()));
        w->setFocusPolicy(Qt::ClickFocus);
    } else if (const QVariant art = w->property(Eigene_Fokus_Art); art.isValid()) {
        w->setFocusPolicy(static_cast<Qt::FocusPolicy>(art.toInt()));
        w->setProperty(Eigene_Fokus_Art, QVariant());
    }
}

}  // namespace hier
}  // namespace

void Control_Site::Set_TabStop(bool on)
{
    tab_stop_ = on;
    if (!control_) return;
    // The widgets inside it as well (a text box's field, a strip's buttons):
    // Tab reaches them on their own.
    hier::Tab_Halt(control_, on);
    for (QWidget* w : control_->findChildren<QWidget*>()) hier::Tab_Halt(w, on);
}

void Control_Site::Set_ToolTipText(const QString& text)
{
    tooltip_ = text;
    if (control_) control_->setToolTip(text);
}

void Control_Site::ZOrder(int position)
{
    if (!control_) return;
    if (position == 0)
        control_->raise();
    else
        control_->lower();
}

void Control_Site::SetFocus()
{
    if (control_) control_->setFocus(Qt::OtherFocusReason);
}

Ambient_Properties Control_Site::Ambient() const
{
    Ambient_Properties a = host_.Host_Ambient();
    a.DisplayName = name_;
    return a;
}

void Control_Site::Property_Changed(const QString& name)
{
    dirty_ = true;
    if (!changed_.contains(name)) changed_ << name;
    emit Changed(name);
}

Property_Bag Control_Site::Save()
{
    Property_Bag bag;
    if (control_) control_->Fire_WriteProperties(bag);
    dirty_ = false;
    changed_.clear();
    return bag;
}

// Site_Host ---------------------------------------------------------------

Site_Host::~Site_Host() { Remove_All(); }

Control_Site* Site_Host::Place(std::unique_ptr<Ole_Control> control, Ole_Container& container, const Placement& where,
                               const Property_Bag* bag)
{
    if (!control) return nullptr;
    Ole_Control* c = control.get();
    c->Fire_Initialize();
    c->hide();
    c->setParent(container.Container_Widget());
    c->hide();
    auto site = std::make_unique<Control_Site>(*this, std::move(control), container, where.Name);
    Control_Site* s = site.get();
    s->left_ = where.Left;
    s->top_ = where.Top;
    s->width_ = std::max(0.0, where.Width);
    s->height_ = std::max(0.0, where.Height);
    s->visible_ = where.Visible;
    s->tab_index_ = static_cast<int16_t>(sites_.size());
    sites_.push_back(std::move(site));
    c->Attach_Site(s);
    if (bag)
        c->Fire_ReadProperties(*bag);
    else
        c->Fire_InitProperties();
    s->Layout();
    s->entwurf_tab_ = where.TabIndex;
    s->Set_TabIndex(Entwurfs_Platz(*s));
    // Loading is no modification.
    s->dirty_ = false;
    s->changed_.clear();
    if (where.Visible) c->show();
    return s;
}

int16_t Site_Host::Entwurfs_Platz(const Control_Site& neu) const
{
    if (neu.entwurf_tab_ < 0) return static_cast<int16_t>(sites_.size() - 1);
    // Placed one by one, a design's index given as it is would make room
    // only among the controls placed so far and be cut to their count.
    std::vector<const Control_Site*> davor;
    for (const auto& s : sites_)
        if (s.get() != &neu) davor.push_back(s.get());
    std::sort(davor.begin(), davor.end(), [](auto* a, auto* b) { return a->tab_index_ < b->tab_index_; });
    const auto größer = std::find_if(davor.begin(), davor.end(), [&](const Control_Site* s) {
        return s->entwurf_tab_ < 0 || s->entwurf_tab_ > neu.entwurf_tab_;
    });
    return static_cast<int16_t>(größer - davor.begin());
}

void Site_Host::Remove(Control_Site* site)
{
    auto it = std::find_if(sites_.begin(), sites_.end(), [site](const auto& p) { return p.get() == site; });
    if (it == sites_.end()) return;
    std::unique_ptr<Control_Site> owned = std::move(*it);
    sites_.erase(it);
    if (Ole_Control* c = owned->Object()) c->Fire_Terminate();
    owned.reset();
}

void Site_Host::Remove_All()
{
    while (!sites_.empty()) Remove(sites_.back().get());
}

Control_Site* Site_Host::Find(const QString& name) const
{
    for (const auto& s : sites_)
        if (s->Name().compare(name, Qt::CaseInsensitive) == 0) return s.get();
    return nullptr;
}

std::vector<Control_Site*> Site_Host::Sites() const
{
    std::vector<Control_Site*> r;
    for (const auto& s : sites_) r.push_back(s.get());
    return r;
}

void Site_Host::Tab_Kette_Ordnen()
{
    QWidget* host = Host_Widget();
    if (!host) return;
    std::vector<Control_Site*> sites = Sites();
    std::stable_sort(sites.begin(), sites.end(), [](auto* a, auto* b) { return a->TabIndex() < b->TabIndex(); });
    // Group 0 is the host's own, then one group per site in tab order.
    std::unordered_map<const QWidget*, size_t> gruppe;
    std::vector<std::vector<QWidget*>> glieder(sites.size() + 1);
    for (size_t i = 0; i < sites.size(); ++i)
        if (Ole_Control* c = sites[i]->Object()) {
            gruppe.emplace(c, i + 1);
            glieder[i + 1].push_back(c);
        }
    // The host's widgets as the keys reach them now: a widget inside a
    // control goes with it, a plain widget with the control before it.
    size_t zuletzt = 0;
    for (QWidget* w = host->nextInFocusChain(); w && w != host; w = w->nextInFocusChain()) {
        if (!host->isAncestorOf(w)) continue;
        size_t k = zuletzt;
        for (QWidget* p = w; p && p != host; p = p->parentWidget())
            if (const auto it = gruppe.find(p); it != gruppe.end()) {
                k = it->second;
                break;
            }
        zuletzt = k;
        if (k == 0 || w != glieder[k].front()) glieder[k].push_back(w);
    }
    // setTabOrder moves nothing that takes no focus, so the host takes Tab
    // while its part is laid out behind it.
    const bool ohne = host->focusPolicy() == Qt::NoFocus && !host->focusProxy();
    if (ohne) host->setFocusPolicy(Qt::TabFocus);
    QWidget* vorher = host;
    for (const auto& g : glieder)
        for (QWidget* w : g) {
            if (w->focusPolicy() == Qt::NoFocus) continue;
            QWidget::setTabOrder(vorher, w);
            vorher = w;
        }
    if (ohne) host->setFocusPolicy(Qt::NoFocus);
}

void Site_Host::Notify_Ambient_Changed(const QString& name)
{
    for (Control_Site* s : Sites())
        if (Ole_Control* c = s->Object()) c->Fire_AmbientChanged(name);
}
