/*
 * The base widget of the controls: it turns Qt's events into the UserControl_ handlers and keeps
 * the picture a control draws. With AutoRedraw on, the Surface_ methods draw into surface_ and
 * paintEvent only copies it; with it off, each paint fills the background and calls
 * UserControl_Paint. The surface has to match the widget's size, its screen's density and its
 * place on the device grid (lage_), and a change of any of these redraws it through
 * UserControl_Resize. Environment and ambient properties come from the site once one is attached,
 * and from defaults before that. Once terminated_ is set, the life cycle, focus, show, hide and
 * resize handlers are no longer called.
 */
#include "hosting/Ole_Control.h"

#include "hosting/Bilddichte.h"
#include "hosting/Control_Site.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <QPixmap>

Ole_Control::Ole_Control(QWidget* parent) : QWidget(parent)
{
    surface_font_ = New_Font(QStringLiteral("MS Sans Serif"), 8.25);
    // Without tracking, Qt sends mouse moves only while a button is held, and
    // UserControl_MouseMove would miss the rest.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        focus_connection_ = connect(app, &QApplication::focusChanged, this, &Ole_Control::Focus_Changed);
}

Ole_Control::~Ole_Control()
{
    // The widget gives up the focus while it is torn down; by then it is no control any more.
    disconnect(focus_connection_);
}

const Control_Environment& Ole_Control::Environment() const
{
    // An attached site wins even when an environment of the control's own was made earlier.
    if (site_) return site_->Host().Host_Environment();
    // Made on the first question: a cache behind a const reader.
    if (!own_env_) own_env_ = std::make_unique<Control_Environment>(Control_Environment::Desktop());
    return *own_env_;
}

Ambient_Properties Ole_Control::Ambient() const
{
    // Without a site the struct's defaults stand, UserMode true among them; only the font has to
    // be filled in.
    if (site_) return site_->Ambient();
    Ambient_Properties a;
    a.Font = New_Font(QStringLiteral("MS Sans Serif"), 8.25);
    return a;
}

// What this control, as a host, offers the controls on its own surface: its surface's colours and
// font, but the UserMode it is given itself, so that nested controls run in the same mode. The
// name stays empty here, as each site puts in its own.
Ambient_Properties Ole_Control::Host_Ambient() const
{
    Ambient_Properties a;
    a.BackColor = surface_back_color_;
    a.ForeColor = surface_fore_color_;
    a.Font = surface_font_;
    a.UserMode = Ambient().UserMode;
    a.ScaleUnits = surface_scale_ == Scale_Mode::Pixels ? QStringLiteral("Pixel") : QStringLiteral("Twip");
    return a;
}

void Ole_Control::PropertyChanged(const QString& name)
{
    if (site_) site_->Property_Changed(name);
}

// Life cycle -----------------------------------------------------------------

void Ole_Control::Fire_Initialize() { UserControl_Initialize(); }
void Ole_Control::Fire_InitProperties() { UserControl_InitProperties(); }
void Ole_Control::Fire_ReadProperties(const Property_Bag& bag) { UserControl_ReadProperties(bag); }
void Ole_Control::Fire_WriteProperties(Property_Bag& bag) { UserControl_WriteProperties(bag); }
void Ole_Control::Fire_AmbientChanged(const QString& name)
{
    if (!terminated_) UserControl_AmbientChanged(name);
}

void Ole_Control::Fire_EnterFocus()
{
    // The flag lets enter and exit alternate strictly, and it is set before the handler so that a
    // focus change made inside it meets the new state.
    if (has_focus_ || terminated_) return;
    has_focus_ = true;
    UserControl_EnterFocus();
}

void Ole_Control::Fire_ExitFocus()
{
    if (!has_focus_ || terminated_) return;
    has_focus_ = false;
    UserControl_ExitFocus();
}

void Ole_Control::Fire_Terminate()
{
    // A second call does nothing. The flag is set before the handler, so a resize or hide caused
    // by it no longer reaches the control's code. The controls placed on this one still exist
    // during UserControl_Terminate and go only afterwards.
    if (terminated_) return;
    terminated_ = true;
    UserControl_Terminate();
    Remove_All();
}

void Ole_Control::Focus_Changed(QWidget* old_focus, QWidget* new_focus)
{
    // The signal reports each focus change in the application. Both ends are tested, so a move
    // from a control's field to its own button is neither enter nor exit; a null end, as when the
    // application loses the focus, counts as outside.
    const bool was_in = old_focus && (old_focus == this || isAncestorOf(old_focus));
    const bool is_in = new_focus && (new_focus == this || isAncestorOf(new_focus));
    if (is_in && !was_in)
        Fire_EnterFocus();
    else if (was_in && !is_in)
        Fire_ExitFocus();
}

// Surface --------------------------------------------------------------------

void Ole_Control::Set_Surface_BackColor(OLE_COLOR color)
{
    // The controls placed here are told only of a real change, and after the new colour is stored,
    // since they may ask for it at once. Pixels already in the surface stay until the next Cls or
    // redraw.
    const bool changed = color != surface_back_color_;
    surface_back_color_ = color;
    if (changed) Notify_Ambient_Changed(QStringLiteral("BackColor"));
    update();
}

void Ole_Control::Set_Surface_Font(const Font_Ref& font)
{
    surface_font_ = font;
    Notify_Ambient_Changed(QStringLiteral("Font"));
}

// The last argument picks the axis: false for across, true for down.
double Ole_Control::Scale_Width() const { return From_Pixels(Environment().Scale, surface_scale_, width(), false); }

double Ole_Control::Scale_Height() const { return From_Pixels(Environment().Scale, surface_scale_, height(), true); }

void Ole_Control::Set_AutoRedraw(bool on)
{
    auto_redraw_ = on;
    // A control not given a size yet has Qt's default one, many times what
    // a control needs: its surface waits for its size (the resize redraws).
    const QSize groß = testAttribute(Qt::WA_Resized) ? size().expandedTo(QSize(1, 1)) : QSize(1, 1);
    // Set before anything is drawn, because the drawing methods place their pixels by it.
    lage_ = Lage_Im_Fenster();
    if (on && Bild_Anpassen(surface_, groß, devicePixelRatioF(), QImage::Format_ARGB32))
        surface_.fill(Screen_Color(surface_back_color_));
    // Dropping the picture sends paintEvent down its other branch, to UserControl_Paint.
    if (!on) surface_ = QImage();
    update();
}

void Ole_Control::Surface_Pixel(int x, int y, QRgb color)
{
    if (!auto_redraw_ || surface_.isNull()) return;
    Reihe_Setzen(QRect(x, y, 1, 1), color);
}

// The control's corner in its window, in device pixels: at (10, 3) with density 1.25, Lage_Von is
// given (12.5, 3.75).
QPointF Ole_Control::Lage_Im_Fenster() const
{
    // The window's own device pixels start at its corner.
    return Lage_Von(QPointF(mapTo(window(), QPoint(0, 0))) * devicePixelRatioF());
}

void Ole_Control::Lage_Folgen(QPointF lage)
{
    // A move that leaves this value as it was costs no redraw. Otherwise it is stored first, as
    // the redraw draws by it, and it is kept even when there is no surface to redraw.
    if (lage == lage_) return;
    lage_ = lage;
    if (auto_redraw_ && !surface_.isNull() && !terminated_) Neu_Zeichnen();
}

void Ole_Control::Neu_Zeichnen()
{
    // A control draws its whole face on a resize.
    surface_.fill(Screen_Color(surface_back_color_));
    // The surface was just filled, so anything the control draws outside this handler is lost
    // here.
    UserControl_Resize();
    update();
}

// The density check is queued, so it runs after the base class has dealt with the event; Qt drops
// the call if the control is destroyed before then.
bool Ole_Control::event(QEvent* event)
{
    // Shown on a screen of another density, the surface is drawn anew in
    // that screen's device pixels (a control draws its whole face on a resize).
    if (event->type() == QEvent::ScreenChangeInternal)
        QMetaObject::invokeMethod(this, &Ole_Control::Dichte_Folgen, Qt::QueuedConnection);
    return QWidget::event(event);
}

void Ole_Control::Dichte_Folgen()
{
    // A move to a screen of the same density ends here and keeps the surface.
    if (!auto_redraw_ || surface_.isNull() || terminated_ || surface_.devicePixelRatio() == devicePixelRatioF()) return;
    Bild_Anpassen(surface_, size().expandedTo(QSize(1, 1)), devicePixelRatioF(), QImage::Format_ARGB32);
    // The place is counted in device pixels, so a new density changes it even though the control
    // hasn't moved.
    lage_ = Lage_Im_Fenster();
    Neu_Zeichnen();
}

QColor Ole_Control::Screen_Color(OLE_COLOR color, bool* ok) const
{
    return Translate_Color(color, Farben_Zu(surface_back_color_, Environment().Colors), ok);
}

QColor Ole_Control::Screen_Color_On(OLE_COLOR color, OLE_COLOR back) const
{
    // Differs from Screen_Color only in the background handed to Farben_Zu: the caller's instead
    // of the surface's.
    return Translate_Color(color, Farben_Zu(back, Environment().Colors));
}

void Ole_Control::Cls()
{
    // With AutoRedraw off there is nothing to clear; the paint that follows the update fills the
    // background itself.
    if (auto_redraw_) surface_.fill(Screen_Color(surface_back_color_));
    update();
}

bool Ole_Control::Pixel_Reihen(QRgb color) const
{
    // An opaque straight line is a run of pixels, written without a painter
    // (whose fills may go through a thread pool).
    return qAlpha(color) == 255 && surface_.format() == QImage::Format_ARGB32;
}

void Ole_Control::Reihe_Setzen(const QRect& reihe, QRgb color) { Pixel_Füllen(surface_, reihe, color, lage_); }

void Ole_Control::Surface_Line_Rgb(int x1, int y1, int x2, int y2, QRgb color)
{
    if (!auto_redraw_ || surface_.isNull()) return;
    // With its end point left out, a line from a point to itself has no pixel.
    if (x1 == x2 && y1 == y2) return;
    // The end point is left out, as a pen moving from one point to the next does.
    const int dx = (x2 > x1) - (x2 < x1), dy = (y2 > y1) - (y2 < y1);
    if (x1 != x2 && y1 != y2) {
        // Diagonal lines are not used by the faces; drawn without their end point.
        QPainter p(&surface_);
        Auf_Lage(p, lage_);
        p.setPen(QPen(QColor::fromRgb(color), 0));
        // The halves put the ends on pixel centres: from (0, 0) to (4, 4) the line runs from 0.5
        // to 3.5 on both axes.
        p.drawLine(QLineF(x1 + 0.5, y1 + 0.5, x2 + 0.5 - dx, y2 + 0.5 - dy));
    } else if (Pixel_Reihen(color)) {
        // The end is pulled back one pixel towards the start: from (5, 2) to (1, 2), ex is 2 and
        // the run covers x 2 to 5. The smaller values must then come first, as a QRect with
        // swapped corners would be empty.
        const int ex = x2 - dx, ey = y2 - dy;
        Reihe_Setzen(QRect(QPoint(std::min(x1, ex), std::min(y1, ey)), QPoint(std::max(x1, ex), std::max(y1, ey))),
                     color);
    } else {
        QPainter p(&surface_);
        Auf_Lage(p, lage_);
        p.setPen(QPen(QColor::fromRgb(color), 0));
        p.drawLine(x1, y1, x2 - dx, y2 - dy);
    }
    update();
}

void Ole_Control::Surface_Box(int x1, int y1, int x2, int y2, OLE_COLOR color)
{
    if (!auto_redraw_ || surface_.isNull()) return;
    const QColor farbe = Screen_Color(color);
    const QRgb rgb = farbe.rgba();
    // The corners may come in either order; l and r are the x bounds, o and u the upper and lower
    // y.
    const int l = std::min(x1, x2), r = std::max(x1, x2), o = std::min(y1, y2), u = std::max(y1, y2);
    if (Pixel_Reihen(rgb) && (l != r || o != u)) {
        // The frame of both corners' pixels: four runs.
        Reihe_Setzen(QRect(QPoint(l, o), QPoint(r, o)), rgb);
        // Each corner pixel belongs to two runs, which doesn't show because the colour is opaque
        // here.
        Reihe_Setzen(QRect(QPoint(l, u), QPoint(r, u)), rgb);
        Reihe_Setzen(QRect(QPoint(l, o), QPoint(l, u)), rgb);
        Reihe_Setzen(QRect(QPoint(r, o), QPoint(r, u)), rgb);
    } else {
        QPainter p(&surface_);
        Auf_Lage(p, lage_);
        p.setPen(QPen(farbe, 0));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height. Corners (2,
        // 2) and (6, 5) make it 5 by 4; shrunk to 4 by 3, its outline covers x 2 to 6 and y 2 to
        // 5.
        p.drawRect(QRect(QPoint(l, o), QPoint(r, u)).adjusted(0, 0, -1, -1));
    }
    update();
}

void Ole_Control::Surface_Fill_Box(int x1, int y1, int x2, int y2, OLE_COLOR color)
{
    if (!auto_redraw_ || surface_.isNull()) return;
    QPainter p(&surface_);
    Auf_Lage(p, lage_);
    // Both corners are filled, unlike a line's end point: from 0 to 3 is four pixels.
    p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
               Screen_Color(color));
    update();
}

void Ole_Control::Set_Surface_MousePointer(int16_t pointer)
{
    mouse_pointer_ = pointer;
    Apply_Cursor();
}

void Ole_Control::Set_Surface_MouseIcon(const Picture_Ref& icon)
{
    // Kept even while the pointer isn't 99, so pointer and icon may be set in either order.
    mouse_icon_ = icon;
    Apply_Cursor();
}

void Ole_Control::Apply_Cursor()
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    // 0 gives up the control's own cursor, and the parent's shows through. A number without a
    // case, such as 1, ends as the arrow.
    switch (mouse_pointer_) {
    case 0: unsetCursor(); return;
    case 2: shape = Qt::CrossCursor; break;
    case 3: shape = Qt::IBeamCursor; break;
    case 5:
    case 15: shape = Qt::SizeAllCursor; break;
    case 6: shape = Qt::SizeBDiagCursor; break;
    case 7: shape = Qt::SizeVerCursor; break;
    case 8: shape = Qt::SizeFDiagCursor; break;
    case 9: shape = Qt::SizeHorCursor; break;
    case 10: shape = Qt::UpArrowCursor; break;
    case 11: shape = Qt::WaitCursor; break;
    case 12: shape = Qt::ForbiddenCursor; break;
    case 13: shape = Qt::BusyCursor; break;
    case 14: shape = Qt::WhatsThisCursor; break;
    case 99:
        // With no picture set, 99 acts like 0. The cursor is given no hot spot, so Qt takes the
        // middle of the picture.
        if (Picture_Handle(mouse_icon_) != 0) {
            setCursor(QCursor(QPixmap::fromImage(mouse_icon_->Image())));
            return;
        }
        unsetCursor();
        return;
    default: break;
    }
    setCursor(shape);
}

// A number counted up by the host, the first being 0x10001, and not a handle of the window system;
// 0 means no site.
int32_t Ole_Control::Hwnd() const { return site_ ? site_->Handle() : 0; }

// Qt events --------------------------------------------------------------------

void Ole_Control::resizeEvent(QResizeEvent*)
{
    // Set directly instead of through Lage_Folgen, since the resize handler below draws anyway and
    // would otherwise run twice.
    lage_ = Lage_Im_Fenster();
    if (auto_redraw_) {
        // The surface grows or shrinks with what it showed so far.
        QImage grown = surface_;
        // The old picture stays in surface_ until its pixels are copied over, as only the copy is
        // changed.
        if (Bild_Anpassen(grown, size().expandedTo(QSize(1, 1)), devicePixelRatioF(), QImage::Format_ARGB32)) {
            grown.fill(Screen_Color(surface_back_color_));
            if (!surface_.isNull()) {
                QPainter p(&grown);
                p.drawImage(0, 0, surface_);
            }
            surface_ = grown;
        }
    }
    // Comes last, so that the handler draws on a surface of the new size.
    if (!terminated_) UserControl_Resize();
}

// Qt sends this only when the control moves within its parent; a move of the parent itself is
// noticed in paintEvent.
void Ole_Control::moveEvent(QMoveEvent*) { Lage_Folgen(Lage_Im_Fenster()); }

void Ole_Control::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, as when a minimised window is restored; they
    // are no Show for the control.
    if (!event->spontaneous() && !terminated_) UserControl_Show();
}

void Ole_Control::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous() && !terminated_) UserControl_Hide();
}

void Ole_Control::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (auto_redraw_ && !surface_.isNull()) {
        // Moved with a parent (a scrolled page) or drawn into another
        // picture, the control may stand elsewhere on the device grid than
        // its surface was drawn for: it is drawn anew for the next paint.
        // A picture of another density shows the surface scaled, on no grid
        // of its own.
        const QPointF lage = Lage_Von(p.deviceTransform().map(QPointF(0, 0)));
        // Queued, because the redraw changes the very surface being painted and asks for another
        // paint. This paint still shows the old picture.
        if (Bilddichte(p) == surface_.devicePixelRatio() && lage != lage_)
            QMetaObject::invokeMethod(
                this, [this, lage] { Lage_Folgen(lage); }, Qt::QueuedConnection);
        p.drawImage(0, 0, surface_);
    } else {
        p.fillRect(rect(), Screen_Color(surface_back_color_));
        // Only one painter may be active on a widget, so this one ends before the handler opens
        // its own.
        p.end();
        UserControl_Paint();
    }
}

void Ole_Control::mousePressEvent(QMouseEvent* event)
{
    // Remembered for the release, which counts as a click only when the press came here too.
    if (event->button() == Qt::LeftButton) left_pressed_ = true;
    const QPointF pos = event->position();
    UserControl_MouseDown(Mouse_Button_Of(event->button()), Shift_State_Of(event->modifiers()),
                          static_cast<float>(From_Pixels(Environment().Scale, surface_scale_, pos.x(), false)),
                          static_cast<float>(From_Pixels(Environment().Scale, surface_scale_, pos.y(), true)));
}

void Ole_Control::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    // MouseUp comes before Click. The handler may terminate the control, hence the second look at
    // terminated_ below; a release outside the control's area gives no click.
    UserControl_MouseUp(Mouse_Button_Of(event->button()), Shift_State_Of(event->modifiers()),
                        static_cast<float>(From_Pixels(Environment().Scale, surface_scale_, pos.x(), false)),
                        static_cast<float>(From_Pixels(Environment().Scale, surface_scale_, pos.y(), true)));
    if (event->button() == Qt::LeftButton && left_pressed_) {
        left_pressed_ = false;
        if (rect().contains(pos.toPoint()) && !terminated_) UserControl_Click();
    }
}

// Qt sends the second press of a double click as this event alone. Treated as a press, it gives
// its own MouseDown, and its release a second Click.
void Ole_Control::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void Ole_Control::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    // All the buttons held are passed, where press and release pass the one that changed: left and
    // right together give 3, none gives 0.
    UserControl_MouseMove(Mouse_Button_Of(event->buttons()), Shift_State_Of(event->modifiers()),
                          static_cast<float>(From_Pixels(Environment().Scale, surface_scale_, pos.x(), false)),
                          static_cast<float>(From_Pixels(Environment().Scale, surface_scale_, pos.y(), true)));
}

void Ole_Control::keyPressEvent(QKeyEvent* event)
{
    int16_t code = Key_Code_Of(event);
    int16_t shift = Shift_State_Of(event->modifiers());
    // A key without a code skips KeyDown but may still bring text, and with it a KeyPress.
    if (code != 0) UserControl_KeyDown(code, shift);
    const QString text = event->text();
    if (!text.isEmpty()) {
        // Only the first character counts, and one from 256 up becomes a question mark: é arrives
        // as 233, the euro sign as 63.
        const char16_t c = text.at(0).unicode();
        int16_t ascii = c < 256 ? static_cast<int16_t>(c) : static_cast<int16_t>('?');
        UserControl_KeyPress(ascii);
    }
    // Accepted whether or not a handler used the key, so it doesn't travel on to the parent
    // widget.
    event->accept();
}

void Ole_Control::keyReleaseEvent(QKeyEvent* event)
{
    int16_t code = Key_Code_Of(event);
    int16_t shift = Shift_State_Of(event->modifiers());
    if (code != 0) UserControl_KeyUp(code, shift);
    event->accept();
}

// Key codes ----------------------------------------------------------------------

int16_t Key_Code_Of(const QKeyEvent* event)
{
    const int k = event->key();
    // Qt's values for letters and for the digits below equal the Windows virtual-key codes, so
    // they pass unchanged.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<int16_t>(k);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        // The keypad's digits have codes of their own: 7 gives 103 there and 55 in the main row.
        if (event->modifiers() & Qt::KeypadModifier) return static_cast<int16_t>(96 + (k - Qt::Key_0));
        return static_cast<int16_t>(k);
    }
    // F1 gives 112, F5 gives 116 and F24 gives 135.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<int16_t>(112 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Asterisk: return 106;
    // Plus, minus and period depend on where the key sits, as Qt has one key value for both
    // places.
    case Qt::Key_Plus: return event->modifiers() & Qt::KeypadModifier ? 107 : 187;
    case Qt::Key_Minus: return event->modifiers() & Qt::KeypadModifier ? 109 : 189;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Period: return event->modifiers() & Qt::KeypadModifier ? 110 : 190;
    case Qt::Key_Slash: return 111;
    // 0 tells the callers that there is no code, and they leave KeyDown or KeyUp out.
    default: return 0;
    }
}

int16_t Shift_State_Of(Qt::KeyboardModifiers m)
{
    // One bit for each key, so they add up: Shift with Alt gives 5.
    int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

int16_t Mouse_Button_Of(Qt::MouseButtons b)
{
    // Takes a set of buttons, so one button and all those held work alike; a button other than
    // these three adds nothing.
    int16_t r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}
