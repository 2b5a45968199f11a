// Layout and painting of the control: the captions measured in the strip's
// fonts, the layout engine's result placed (strip, scroll bars, scroll
// buttons, the page of the active tab clipped to the page area), the strip
// and the surface painted, the page's focus, and the cover of BeginUpdate.
#include "controls/tab2/Tab_Control_Intern.h"

#include "hosting/Ole_Form.h"
#include "hosting/Bilddichte.h"
#include "hosting/Bildlauf.h"
#include "hosting/Standbild.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>

namespace {
namespace hier {

class Font_Measure final : public Text_Measure {
public:
    Font_Measure(const QFont& normal, const QFont& selected)
        : normal_(normal), selected_(selected), key_(normal.key() + QChar(1) + selected.key())
    {}
    QSize Measure(const QString& padded, bool selected) const override
    {
        const In_Font& f = selected ? selected_ : normal_;
        return QSize(f.widths.Width(padded), f.fm.height());
    }
    QString Key() const override { return key_; }

private:
    struct In_Font {
        explicit In_Font(const QFont& font)
            : fm(font), widths([fm = QFontMetrics(font)](const QString& t) { return fm.horizontalAdvance(t); })
        {}
        QFontMetrics fm;
        Caption_Widths widths;
    };
    In_Font normal_;
    In_Font selected_;
    QString key_;
};

}  // namespace hier
}  // namespace

QWidget* Tab_Control::Strip() const { return strip_; }

QPoint Tab_Control::Frame_Target(QWidget* frame, QPoint control_point) const
{
    const QPoint global = mapToGlobal(control_point);
    QWidget* parent = frame->parentWidget();
    return parent ? parent->mapFromGlobal(global) : global;
}

void Tab_Control::Take_Fonts()
{
    const Screen_Scale& scale = Environment().Scale;
    font_ = m_Font ? Qt_Font(*m_Font, scale) : this->font();
    font_selected_ = m_Font_Selected ? Qt_Font(*m_Font_Selected, scale) : font_;
    if (!measure_ || measure_->Key() != font_.key() + QChar(1) + font_selected_.key())
        measure_ = std::make_unique<hier::Font_Measure>(font_, font_selected_);
}

Tab_Size Tab_Control::Layout_Size() const
{
    const Screen_Scale& scale = Environment().Scale;
    Tab_Size size;
    size.Width = width();
    size.Height = height();
    size.Button_Width = scale.To_Pixels_X(300);
    size.Button_Height = scale.To_Pixels_Y(240);
    size.HScroll_Height = hscroll_->sizeHint().height();
    size.VScroll_Width = vscroll_->sizeHint().width();
    return size;
}

void Tab_Control::Tab_Redraw(bool Only_Paint)
{
    if (not_shown_ || s_.Redraw_Busy) return;
    s_.Redraw_Busy = true;
    Take_Fonts();
    if (!Only_Paint) {
        ++full_redraws_;
        Take_Page_Sizes();
        const int32_t start = Tab_Measure(s_, variant_, *measure_);
        laid_out_size_ = Layout_Size();
        Tab_Lay_Out(s_, start, laid_out_size_, variant_.Scroll_Buttons ? &shift_ : nullptr, layout_);
        strip_->setGeometry(0, 0, layout_.Strip_Width, layout_.Strip_Height);
        auto bar = [](QScrollBar* b, const Tab_Bar& g) {
            if (g.Visible) b->setGeometry(g.Left, g.Top, g.Width, g.Height);
            b->setVisible(g.Visible);
        };
        bar(hscroll_, layout_.HScroll);
        bar(vscroll_, layout_.VScroll);
        Place_Frames();
        Paint_Surface();
    }
    Paint_Strip_Image();
    if (!Only_Paint) Show_Page_Focus();
    Place_Scroll_Buttons();
    // The end of a redraw takes a cover of BeginUpdate away as well; the
    // plain strip keeps it through a paint of the faces alone.
    if (!Only_Paint || variant_.Scroll_Buttons) decker_->hide();
    s_.Redraw_Busy = false;
}

// A tab appended without a page and unselected moves nothing that stands:
// it is measured and placed alone, and the strip is painted again only when
// the new tab or the shift shows. A strip of thousands of pages fills in
// time proportional to their number.
void Tab_Control::Tab_Appended()
{
    if (not_shown_ || s_.Redraw_Busy) return;
    const Tab_Shift before = shift_;
    const Tab_Layout was = layout_;
    // The size the strip was laid out at still holds unless the control
    // was resized (which lays it out in full anyway).
    if (!measure_ || width() != laid_out_size_.Width || height() != laid_out_size_.Height ||
        !Tab_Lay_Out_Appended(s_, *measure_, laid_out_size_, variant_.Scroll_Buttons ? &shift_ : nullptr, layout_)) {
        Tab_Redraw(false);
        return;
    }
    s_.Redraw_Busy = true;
    const int32_t ox = variant_.Scroll_Buttons ? shift_.Scroll_X : 0;
    const bool shown = s_.Tab(s_.Tab_Count).Tab_Left - ox <= layout_.Strip_Width;
    const bool shifted = shift_.Scroll_X != before.Scroll_X || shift_.Left_Tab_Index != before.Left_Tab_Index ||
                         shift_.Buttons_Visible != before.Buttons_Visible;
    if (shown || shifted) Paint_Strip_Image();
    Show_Page_Focus();
    if (shifted || layout_.Left_Button != was.Left_Button || layout_.Right_Button != was.Right_Button ||
        layout_.Left_Button_Enabled != was.Left_Button_Enabled ||
        layout_.Right_Button_Enabled != was.Right_Button_Enabled)
        Place_Scroll_Buttons();
    decker_->hide();
    s_.Redraw_Busy = false;
}

void Tab_Control::Paint_Strip_Image()
{
    Paint_Strip_Image_At(strip_->devicePixelRatioF());
    strip_->update();
}

void Tab_Control::Paint_Strip_Image_At(qreal dichte)
{
    Tab_Paint_Input in;
    in.Start = layout_.Start;
    in.Scroll_X = variant_.Scroll_Buttons ? shift_.Scroll_X : 0;
    in.Font = font_;
    in.Font_Selected = font_selected_;
    in.BackColor = Color(Surface_BackColor());
    in.Color = [this](OLE_COLOR c) { return Color(c); };
    in.Scroll_Buttons = variant_.Scroll_Buttons;
    in.Layout = layout_;
    if (s_.P.Tab_BackGround_from_Parent)
        if (QWidget* host = parentWidget()) {
            // What the host paints under the strip, without its controls.
            const QSize strip(layout_.Strip_Width, layout_.Strip_Height);
            Bild_Anpassen(in.Background, strip, dichte, QImage::Format_RGB32);
            in.Background.fill(Color(s_.P.BackColor_Tab));
            QPainter painter(&in.Background);
            host->render(&painter, QPoint(), QRegion(QRect(pos(), strip)), QWidget::DrawWindowBackground);
        }
    Bild_Anpassen(strip_image_, QSize(layout_.Strip_Width, layout_.Strip_Height), dichte, QImage::Format_RGB32);
    Paint_Strip(strip_image_, s_, in);
}

// A page larger than the page area shows only what lies inside the area, as
// if the area were its window.
void Tab_Control::Clip_To_Page(QWidget* frame) const
{
    const Tab_Rect& c = s_.Tab_Client;
    const QRect area(Frame_Target(frame, QPoint(c.Left, c.Top)), QSize(s_.Client_Width, s_.Client_Height));
    frame->setMask(QRegion(area.translated(-frame->pos())));
}

void Tab_Control::Take_Page_Sizes()
{
    // A page its host sized since the strip last placed it (a page widened
    // for its toolbar, a page laid out anew after a font change) is laid out
    // by that size, not by the one it had when it was added.
    for (int32_t i = 1; i <= s_.Tab_Count; ++i) {
        Tab_Record& t = s_.Tab(i);
        const QWidget* frame = As_Widget(t.Frame);
        if (!frame) continue;
        if (frame->width() != t.Placed_Width) t.Frame_Width = t.Placed_Width = frame->width();
        if (frame->height() != t.Placed_Height) t.Frame_Height = t.Placed_Height = frame->height();
    }
}

void Tab_Control::Place_Frames()
{
    const int32_t a = s_.Active_Tab;
    if (a > 0 && a <= s_.Tab_Count) {
        Tab_Record& t = s_.Tab(a);
        QWidget* frame = As_Widget(t.Frame);
        if (t.Visible && frame) {
            const Tab_Rect& c = s_.Tab_Client;
            const int cw = get_Max(1, c.Right - c.Left + 1), ch = get_Max(1, c.Bottom - c.Top + 1);
            if (t.sizeable || (!s_.HScroll_Active && !s_.VScroll_Active)) {
                frame->setGeometry(QRect(Frame_Target(frame, QPoint(c.Left, c.Top)), QSize(cw, ch)));
                frame->clearMask();
                frame->raise();
                // Unscrolled, its column headings stand in their own place,
                // wherever the page last stood when it was left.
                Köpfe_Anheften(frame, 0);
            } else {
                const int w = s_.HScroll_Active ? get_Max(1, t.Frame_Width) : cw;
                const int h = s_.VScroll_Active ? get_Max(1, t.Frame_Height) : ch;
                frame->resize(w, h);
                const bool neu_platziert = !t.Frame_Placed;
                {
                    const QSignalBlocker hb(hscroll_), vb(vscroll_);
                    const int32_t vmax = Page_Scroll_Max(h, s_.Client_Height);
                    vscroll_->setRange(0, vmax);
                    vscroll_->setSingleStep(get_Max(1, vmax / 10));
                    vscroll_->setPageStep(get_Max(1, vmax / 4));
                    const int32_t hmax = Page_Scroll_Max(w, s_.Client_Width);
                    hscroll_->setRange(0, hmax);
                    hscroll_->setSingleStep(get_Max(1, hmax / 10));
                    hscroll_->setPageStep(get_Max(1, hmax / 4));
                    // The pages share the two bars: they show where this
                    // page stands, as far as its range reaches now.
                    const QPoint ecke = Frame_Target(frame, QPoint(c.Left, c.Top));
                    const QPoint gerollt = neu_platziert ? QPoint() : ecke - frame->pos();
                    hscroll_->setValue(gerollt.x());
                    vscroll_->setValue(gerollt.y());
                    frame->move(ecke - QPoint(hscroll_->value(), vscroll_->value()));
                    if (neu_platziert) {
                        t.Frame_Placed = true;
                        frame->raise();
                    }
                }
                Clip_To_Page(frame);
                // The bars were set without telling (Page_Scrolled): the
                // column headings follow where the page stands now, also
                // when it comes back placed anew at its top.
                Köpfe_Anheften(frame, s_.VScroll_Active ? vscroll_->value() : 0);
                // A page placed anew at its top left (shown the first time,
                // the strip resized) shows the control that has the keys.
                if (neu_platziert) Fokus_Zeigen(frame->window()->focusWidget());
            }
            t.Placed_Width = frame->width();
            t.Placed_Height = frame->height();
            if (!t.Frame_not_Picture && s_.P.Tab_BackColor_draw)
                if (auto* box = qobject_cast<Ole_Frame*>(frame)) box->Set_BackColor(Surface_BackColor());
        }
    }
    for (int32_t i = 1; i <= s_.Tab_Count; ++i) {
        Tab_Record& t = s_.Tab(i);
        QWidget* frame = As_Widget(t.Frame);
        if (!frame) continue;
        if (!(t.selected && t.Visible)) frame->hide();
        frame->setEnabled(t.Enabled);
    }
    if (a > 0 && a <= s_.Tab_Count)
        if (QWidget* frame = As_Widget(s_.Tab(a).Frame)) {
            frame->setVisible(s_.Tab(a).Visible);
            frame->setEnabled(s_.Tab(a).Enabled);
        }
}

void Tab_Control::Paint_Surface()
{
    QImage& surface = Surface_Image();
    const QRgb back = Color(Surface_BackColor());
    if (s_.P.Farbverlauf && !surface.isNull())
        Draw_Farbverlauf(surface, back, 0, 3, 4.0f);
    else
        Cls();
    const int W = width(), H = height(), header = s_.Tab_Header_Height;
    const OLE_COLOR outline = s_.P.BorderColor;
    // The outline below the strip.
    Surface_Fill_Box(0, header, 0, H - 1, outline);
    Surface_Fill_Box(W - 1, header, W - 1, H - 1, outline);
    Surface_Fill_Box(0, H - 1, get_Max(1, W - 1) - 1, H - 1, outline);
    // The border round the page.
    const int32_t a = s_.Active_Tab;
    if (a > 0 && a <= s_.Tab_Count) {
        const Tab_Record& t = s_.Tab(a);
        if (t.Has_Frame && t.draw_Border && t.Visible) {
            const OLE_COLOR bc = s_.P.BorderColor_Control;
            if (!t.sizeable && (s_.HScroll_Active || s_.VScroll_Active)) {
                const Tab_Bar& hs = layout_.HScroll;
                const Tab_Bar& vs = layout_.VScroll;
                if (s_.VScroll_Active) {
                    const int h = s_.HScroll_Active ? hs.Top - vs.Top : vs.Height;
                    Surface_Fill_Box(vs.Left - 1, vs.Top, vs.Left - 1, vs.Top + h - 1, bc);
                }
                if (s_.HScroll_Active) {
                    const int w = s_.VScroll_Active ? get_Max(1, vs.Left - hs.Left) : get_Max(1, hs.Width);
                    Surface_Fill_Box(hs.Left, hs.Top - 1, hs.Left + w - 1, hs.Top - 1, bc);
                }
            } else {
                const Tab_Rect& c = s_.Tab_Client;
                Surface_Fill_Box(c.Right + 1, c.Top - 1, c.Right + 1, c.Bottom + 1, bc);
                Surface_Fill_Box(c.Left - 1, c.Top - 1, c.Left - 1, c.Bottom, bc);
                Surface_Fill_Box(c.Left - 1, c.Top - 1, c.Left - 1 + get_Max(1, c.Right - c.Left + 2) - 1, c.Top - 1,
                                 bc);
                Surface_Fill_Box(c.Left - 1, c.Bottom + 1, c.Left - 1 + get_Max(1, c.Right - c.Left + 3) - 1,
                                 c.Bottom + 1, bc);
            }
        }
    }
    Surface_Updated();
}

void Tab_Control::Show_Page_Focus()
{
    const int32_t a = s_.Active_Tab;
    if (a <= 0 || a > s_.Tab_Count || s_.Previous_Tab == a) return;
    s_.Previous_Tab = a;
    Tab_Record& t = s_.Tab(a);
    QWidget* frame = As_Widget(t.Frame);
    if (!frame || !t.Enabled) return;
    if (t.Frame_not_Picture) {
        if (frame->isVisible() && frame->isEnabled() && !tasten_wechsel_) frame->setFocus(Qt::OtherFocusReason);
        return;
    }
    frame->setVisible(t.Visible);
    frame->setEnabled(t.Enabled);
    // A page chosen by the strip's keys leaves the keyboard on the strip.
    if (tasten_wechsel_) return;
    QWidget* target = As_Widget(t.Seitenfokus);
    if (!target || !target->isVisible() || !target->isEnabled()) target = As_Widget(t.Focus_Target);
    if (!target) {
        for (QWidget* w = frame->nextInFocusChain(); w && w != frame; w = w->nextInFocusChain()) {
            if (!frame->isAncestorOf(w)) continue;
            if (w->isEnabled() && w->isVisibleTo(frame) && (w->focusPolicy() & Qt::TabFocus)) {
                target = w;
                break;
            }
        }
        t.Focus_Target = target;
    }
    if (target && target->isVisible() && target->isEnabled()) target->setFocus(Qt::OtherFocusReason);
}

void Tab_Control::BeginUpdate()
{
    if (s_.Tab_Count == 0) return;
    decker_->hide();
    decker_->setGeometry(rect());
    decker_->Festhalten();
    decker_->raise();
    decker_->show();
}

void Tab_Control::EndUpdate() { decker_->hide(); }

bool Tab_Control::Cover_Shown() const { return !decker_->isHidden(); }
