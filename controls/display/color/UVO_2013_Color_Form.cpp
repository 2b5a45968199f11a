/*
 * Builds, paints and runs the colour window, and gives the module its default ways of showing it
 * modally and of asking the system dialog. Load reads the hand-over record, creates the children
 * and opens the module's Choice, which holds the old colour, the new colour and the marked cell.
 * Mouse input on the palette goes through Palette_Click to Choice, and a change there redraws the
 * cached palette image and both swatches. Accept writes the new colour back to the record; Cancel
 * leaves the record alone. Load has to run before the window is shown, and Unload returns it to
 * the empty state.
 */
#include "controls/display/color/UVO_2013_Color_Form.h"

#include "controls/display/color/Color_Scale.h"
#include "hosting/Control_Site.h"

#include <QApplication>
#include <QColorDialog>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

namespace {
namespace hier {

// The palette's own window: hands its mouse to the colour window.
class Palette_View final : public QWidget {
public:
    Palette_View(UVO_2013_Color_Form& form, QWidget* parent) : QWidget(parent), form_(form)
    {
        setObjectName(QStringLiteral("Farbenansicht"));
        // Moves now arrive with no button held as well, which is why mouseMoveEvent checks
        // pressed_.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Copies the finished image; the cells are drawn once in Zeichne_Farbauswahl, not on each
        // paint event.
        p.drawImage(0, 0, form_.Palette_Image());
    }
    // A press alone chooses nothing; the choice is made by a move with the button down or by the
    // release.
    void mousePressEvent(QMouseEvent*) override { pressed_ = true; }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (pressed_) form_.Palette_Click(e->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        pressed_ = false;
        // Qt keeps sending the mouse to the pressed widget even outside it, so a release beyond
        // the palette's edge is dropped here.
        if (rect().contains(e->position().toPoint())) form_.Palette_Click(e->position().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override { form_.Palette_DblClick(e->position().toPoint()); }

private:
    UVO_2013_Color_Form& form_;
    bool pressed_ = false;
};

// The window's children as designed at 12 twips per pixel.
struct Design {
    const char* name;
    double left, top, width, height;
};
// The order is a contract: the code fetches places by index, 0 for the palette, 1 to 3 for the
// buttons, 4 and 7 for the captions, 5 and 6 for the swatches, 8 for the frame. "OK" at 3156, 72
// with 984 by 324 twips lands at pixel 263, 6 with 82 by 27 pixels.
const Design Children[] = {
    {"Farbenansicht", 72, 72, 3000, 3492}, {"OK", 3156, 72, 984, 324},       {"Abbruch", 3156, 432, 984, 324},
    {"Farbauswahl", 72, 3636, 1620, 276},  {"Label2", 3168, 2376, 960, 228}, {"Neu", 3168, 2628, 960, 468},
    {"Aktuell", 3168, 3096, 960, 468},     {"Label3", 3168, 3600, 960, 228}, {"Frame", 3156, 2616, 984, 960},
};

}  // namespace hier
}  // namespace

Color_Module::Color_Module()
{
    // Blocks until the window is hidden, which Accept and Cancel both do. The modality is set
    // before show because Qt ignores a change on a visible window. WaitForMoreEvents lets the loop
    // sleep between events instead of spinning.
    Run_Modal = [](UVO_2013_Color_Form& form) {
        form.setWindowModality(Qt::ApplicationModal);
        form.show();
        while (form.isVisible()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    // The colour goes in as the preselection and is overwritten only on acceptance; a rejected
    // dialog leaves the caller's value as it was.
    System_Color_Dialog = [](OLE_COLOR& color) {
        // Unpacks red from the lowest byte: 0x9CCF00 gives red 0, green 207, blue 156.
        QColorDialog dialog(QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF)));
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted) return false;
        const QColor c = dialog.selectedColor();
        color = Ole_RGB(c.red(), c.green(), c.blue());
        return true;
    };
    // Null when no window of this application is active, so callers must expect it. The cast fixes
    // the lambda's return type.
    Foreground = [] { return static_cast<const QWidget*>(QApplication::activeWindow()); };
}

Color_Module::~Color_Module() = default;

UVO_2013_Color_Form::UVO_2013_Color_Form(Color_Module& module, const Control_Environment& env)
    : Ole_Form(QStringLiteral("UVO_2013_Color_Form"), env), module_(module)
{
    // Without a system frame the window has no edge of its own; paintEvent draws one.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    Set_ScaleMode(Scale_Mode::Pixels);
}

// Resolves system colours against the host's colour table, so the drawing code can pass fixed and
// system colours alike.
QRgb UVO_2013_Color_Form::Rgb(OLE_COLOR c) const { return Translate_Color(c, Host_Environment().Colors).rgb(); }

// The cast holds because Knöpfe_Anlegen puts nothing but UVO_2013_Button_ sites into the list. An
// unknown name, or a window that is not loaded, gives null.
UVO_2013_Button_* UVO_2013_Color_Form::Button(const QString& name) const
{
    for (Control_Site* s : buttons_)
        if (s->Name() == name) return static_cast<UVO_2013_Button_*>(s->Object());
    return nullptr;
}

void UVO_2013_Color_Form::Load()
{
    // Clears an earlier load first, so children never pile up. This also hides the window, and
    // Load does not show it again: that is left to the caller.
    Unload();
    const Color_Window_Data& d = module_.Data;
    const Screen_Scale& scale = Environment().Scale;
    // Keep the designed pixel sizes at every screen resolution.
    Scalable_Form design;
    // 4248 by 3996 twips are 354 by 333 pixels at 12 twips per pixel. At 15 the scaling makes the
    // width 5310, and 5310 / 15 is 354 again.
    design.Client_Width = design.Outer_Width = 4248;
    design.Client_Height = design.Outer_Height = 3996;
    design.Font_Size = 7.8;
    for (const hier::Design& c : hier::Children)
        design.Controls.push_back(
            Scalable_Control{QLatin1String(c.name), c.width, c.height, c.left, c.top, 7.8, {}, {}});
    Screen_Scale designed;
    designed.Twips_Per_Pixel_X = designed.Twips_Per_Pixel_Y = 12;
    Scale_Form_Controls(scale, design);
    // Reads the design by reference, so it must be called after Scale_Form_Controls. The optionals
    // may be dereferenced because the loop above fills all four measures.
    auto px = [&](size_t i) {
        const Scalable_Control& c = design.Controls[i];
        return QRect(scale.To_Pixels_X(*c.Left), scale.To_Pixels_Y(*c.Top), scale.To_Pixels_X(*c.Width),
                     scale.To_Pixels_Y(*c.Height));
    };
    // Must precede the move below, which works from size().
    setFixedSize(scale.To_Pixels_X(design.Client_Width), scale.To_Pixels_Y(design.Client_Height));
    const QString font_name = d.Font_Name.isEmpty() ? QStringLiteral("Segoe UI") : d.Font_Name;
    // Set before the children are made, since the captions and the palette heading take their font
    // from here.
    Set_Font(New_Font(font_name, 7.8));
    Set_BackColor(d.Window_BackColor);

    // Beneath the picker, inside the work area of its screen.
    QRect work(0, 0, 1 << 15, 1 << 15);
    // screenAt gives null when the picker's centre lies on no screen; the work area then stays a
    // square of 32768 pixels from the origin.
    if (QScreen* s = QGuiApplication::screenAt(d.Owner_Rect.center())) work = s->availableGeometry();
    // A 40 by 20 picker at 100, 100 gets the window at 100, 119, over its lowest pixel row. At
    // 100, 700 on a 768-pixel-high area there is no room below, so it goes to 700 - 333 = 367.
    move(Color_Window_Position(d.Owner_Rect, size(), work));

    std::vector<QRect> rects;
    for (size_t i = 0; i < design.Controls.size(); ++i) rects.push_back(px(i));
    palette_ = new hier::Palette_View(*this, this);
    palette_->setGeometry(rects[0]);
    Knöpfe_Anlegen(rects);
    Felder_Anlegen(rects);

    // Old colour, new colour and marked cell must be set before the two drawing calls below, which
    // read them.
    module_.Choice.Open(d.Color_Value);
    loaded_ = true;
    Zeichne_Farbauswahl();
    Draw_Color();
}

// The three buttons (Auswahl, Abbruch, weitere Farben ...) in the window's
// colours, at the designed places.
void UVO_2013_Color_Form::Knöpfe_Anlegen(const std::vector<QRect>& rects)
{
    const Color_Window_Data& d = module_.Data;
    struct Button_Design {
        const char* name;
        size_t at;
        const char* caption;
        const char* tip;
        QImage (*icon)();
        int32_t alignment;
    };
    const Button_Design designs[] = {
        {"OK", 1, "Auswahl", "Übernahme der gewählten Farbe", Check_Mark_Icon, Alignment_Enum::Zentriert_Rechts},
        {"Abbruch", 2, "Abbruch", "Abbruch der Farbauswahl", Cross_Icon, Alignment_Enum::Zentriert_Rechts},
        {"Farbauswahl", 3, "weitere Farben ...", "Öffnet die erweiterte Farbauswahl", Palette_Icon,
         Alignment_Enum::Zentriert_Links},
    };
    int16_t tab = 0;
    for (const Button_Design& b : designs) {
        Site_Host::Placement where;
        where.Name = QLatin1String(b.name);
        const QRect r = rects[b.at];
        where.Left = r.x();
        where.Top = r.y();
        where.Width = r.width();
        where.Height = r.height();
        where.TabIndex = tab++;
        auto button = std::make_unique<UVO_2013_Button_>(module_.Buttons);
        // Kept for the settings below, because the unique_ptr is empty once it has been moved into
        // Add_Control.
        UVO_2013_Button_* raw = button.get();
        Control_Site* site = Add_Control(std::move(button), where);
        raw->setObjectName(where.Name);
        raw->Let_ButtonStyle(ButtonStyle_Enum::Toolbar);
        raw->Let_Farbverlauf(false);
        raw->Let_from_Color(0xFFFFFF);
        raw->Let_to_Color(0xF5F5F5);
        raw->Let_ShowFocus(true);
        // Tips and captions go through UTF-8 for their umlauts; read as Latin-1, an "Ü" would turn
        // into two characters.
        site->Set_ToolTipText(QString::fromUtf8(b.tip));
        raw->Let_BackColor(d.Window_Button_BackColor);
        raw->Let_BorderDraw(d.Window_Button_BorderDraw);
        raw->Let_BorderColor(d.Window_Button_BorderColor);
        raw->Set_Picture(New_Picture(b.icon()));
        raw->Let_Caption(QString::fromUtf8(b.caption));
        raw->Let_Style(Style_Enum::Style_Text_Grafik);
        raw->Let_Alignment(b.alignment);
        if (where.Name == QLatin1String("OK") || where.Name == QLatin1String("Abbruch")) raw->Let_Text_Add_X(2);
        if (where.Name == QLatin1String("OK")) raw->Let_Picture_Add_Y(1);
        // The connections below find their buttons through this list, so they have to come after
        // the loop.
        buttons_.push_back(site);
    }
    connect(Button(QStringLiteral("OK")), &Switch_Control::Click, this, &UVO_2013_Color_Form::Accept);
    connect(Button(QStringLiteral("Abbruch")), &Switch_Control::Click, this, &UVO_2013_Color_Form::Cancel);
    // Escape presses "Abbruch".
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &UVO_2013_Color_Form::Cancel);
    connect(Button(QStringLiteral("Farbauswahl")), &Switch_Control::Click, this, &UVO_2013_Color_Form::More_Colors);
}

// The captions "Neu" and "Aktuell", the two colour fields and the frame around them.
void UVO_2013_Color_Form::Felder_Anlegen(const std::vector<QRect>& rects)
{
    // "Neu" stands above its swatch and "Aktuell" below its own; the two swatches touch, the upper
    // running from pixel 219 for 39 rows to the lower at 258.
    for (auto [index, text] : {std::pair<size_t, const char*>{4, "Neu"}, {7, "Aktuell"}}) {
        auto* label = new QLabel(QString::fromLatin1(text), this);
        label->setObjectName(index == 4 ? QStringLiteral("Label2") : QStringLiteral("Label3"));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(Qt_Font(*Font(), Environment().Scale));
        label->setGeometry(rects[index]);
    }
    // The frame is no widget, just a rectangle that paintEvent outlines.
    frame_rect_ = rects[8];
    neu_ = new QWidget(this);
    neu_->setObjectName(QStringLiteral("Neu"));
    neu_->setGeometry(rects[5]);
    // A plain QWidget does not fill itself with its palette colour by default; without this the
    // colour set in Draw_Color would not show.
    neu_->setAutoFillBackground(true);
    aktuell_ = new QWidget(this);
    aktuell_->setObjectName(QStringLiteral("Aktuell"));
    aktuell_->setGeometry(rects[6]);
    aktuell_->setAutoFillBackground(true);
}

// Deletes the children at once, so it must not be called from a handler of one of them, such as a
// palette click.
void UVO_2013_Color_Form::Unload()
{
    hide();
    Remove_All();
    // The sites are not owned by this list; emptying it keeps Button from handing out removed
    // ones.
    buttons_.clear();
    // A copy: each delete takes the child out of the list being walked. The
    // Escape shortcut goes with the buttons, so a reload adds no second one.
    const QObjectList kinder = children();
    for (QObject* child : kinder)
        if (child->isWidgetType() || qobject_cast<QShortcut*>(child)) delete child;
    // Null pointers let Zeichne_Farbauswahl and Draw_Color return without drawing until the next
    // Load.
    palette_ = neu_ = aktuell_ = nullptr;
    loaded_ = false;
}

void UVO_2013_Color_Form::Zeichne_Farbauswahl()
{
    if (!palette_) return;
    const Color_Window_Data& d = module_.Data;
    const QSize size = palette_->size();
    palette_image_ = QImage(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the whole area is filled before anything is drawn.
    palette_image_.fill(Rgb(d.Window_ColorAreas_BackColor));
    QPainter p(&palette_image_);
    p.setFont(Qt_Font(*Font(), Environment().Scale));
    p.setPen(QColor::fromRgb(Rgb(Ole_System_Color(Sys_Color::Button_Text))));
    // drawText takes the baseline, so the ascent is added to put the top of the text at y 6.
    p.drawText(QPoint(8, 6 + p.fontMetrics().ascent()), QStringLiteral("Farben:"));
    const Color_Buttons& cells = Palette_Cells();
    auto polygon = [](const Color_Button& c) { return QPolygon(QList<QPoint>(c.Points.begin(), c.Points.end())); };
    // Cells count from 1; 0 means "no cell", in Marked as well.
    for (int i = 1; i <= Color_Cell_Count; ++i) {
        const QColor c = QColor::fromRgb(Rgb(cells[size_t(i)].Cell_Color));
        p.setPen(QPen(c, 1));
        p.setBrush(c);
        p.drawPolygon(polygon(cells[size_t(i)]));
    }
    // Outlined after all cells, so that no neighbour paints over the mark. Mark_Color picks the
    // contrast: white on 0x9CCF00 (mean 121), black on 0x848284 (mean 131).
    const int marked = module_.Choice.Marked;
    if (marked > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor::fromRgb(Rgb(Mark_Color(cells[size_t(marked)].Cell_Color))), 1));
        p.drawPolygon(polygon(cells[size_t(marked)]));
    }
    // The palette's border.
    const int W = size.width(), H = size.height();
    if (d.Window_ColorAreas_BorderDraw) {
        p.setPen(QColor::fromRgb(Rgb(d.Window_ColorAreas_BorderColor)));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws one pixel more than the given size, hence W - 1 and H - 1 to stay
        // inside the image.
        p.drawRect(0, 0, W - 1, H - 1);
    } else {
        // A raised edge: light at the top and left, dark at the bottom and right, with a softer
        // shadow one pixel further in. The dark lines come later and so win the corners they share
        // with the light ones.
        p.setPen(QColor::fromRgb(Rgb(Ole_System_Color(Sys_Color::Button_Highlight))));
        p.drawLine(0, 0, W - 1, 0);
        p.drawLine(0, 0, 0, H - 1);
        p.setPen(QColor::fromRgb(Rgb(Ole_System_Color(Sys_Color::Dark_Shadow_3D))));
        p.drawLine(0, H - 1, W - 1, H - 1);
        p.drawLine(W - 1, H - 1, W - 1, 0);
        p.setPen(QColor::fromRgb(Rgb(Ole_System_Color(Sys_Color::Button_Shadow))));
        p.drawLine(1, H - 2, W - 2, H - 2);
        p.drawLine(W - 2, H - 2, W - 2, 1);
    }
    p.end();
    palette_->update();
}

void UVO_2013_Color_Form::Draw_Color()
{
    auto fill = [this](QWidget* w, OLE_COLOR c) {
        if (!w) return;
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, QColor::fromRgb(Rgb(c)));
        w->setPalette(pal);
    };
    fill(neu_, module_.Choice.New_Color);
    fill(aktuell_, module_.Choice.Old_Color);
}

void UVO_2013_Color_Form::Palette_Click(QPoint pixel)
{
    // False when the cell is already the marked one, so dragging within a cell does not redraw at
    // each mouse move.
    if (module_.Choice.Choose(pixel)) {
        Zeichne_Farbauswahl();
        Draw_Color();
    }
}

// The point is not needed: Qt sends a press and release before the double click, and that release
// has already made the choice.
void UVO_2013_Color_Form::Palette_DblClick(QPoint) { Accept(); }

// Fills the record before hiding, since hiding ends the modal loop and the result is read from
// there. It hides rather than unloads because it can run inside a palette or button event, whose
// widget must survive it.
void UVO_2013_Color_Form::Accept()
{
    module_.Data.Color_Accepted = true;
    module_.Data.Color_Value = module_.Choice.New_Color;
    hide();
}

void UVO_2013_Color_Form::Cancel() { hide(); }

void UVO_2013_Color_Form::More_Colors()
{
    // The dialog runs its own event loop, so timers keep firing meanwhile; the flag tells them
    // that the colour window lost the focus to its own dialog.
    module_.Data.System_Dialog_Open = true;
    OLE_COLOR color = module_.Choice.New_Color;
    if (module_.System_Color_Dialog && module_.System_Color_Dialog(color)) {
        // Marks the matching cell, or none: 0x848284 marks cell 132, while RGB(1, 2, 3) leaves
        // Marked at 0 and is still the new colour. The record changes only with Accept.
        module_.Choice.Take(color);
        Zeichne_Farbauswahl();
        Draw_Color();
    }
    module_.Data.System_Dialog_Open = false;
}

void UVO_2013_Color_Form::paintEvent(QPaintEvent* event)
{
    Ole_Form::paintEvent(event);
    // Until Load has run there is no frame rectangle to draw.
    if (!loaded_) return;
    const Color_Window_Data& d = module_.Data;
    QPainter p(this);
    const int W = width(), H = height();
    if (d.Window_BorderDraw) {
        p.setPen(QColor::fromRgb(Rgb(d.Window_BorderColor)));
        p.drawRect(0, 0, W - 1, H - 1);
    } else {
        p.setPen(QColor::fromRgb(Rgb(Ole_System_Color(Sys_Color::Button_Highlight))));
        p.drawLine(0, 0, W - 1, 0);
        p.drawLine(0, 0, 0, H - 1);
        p.setPen(QColor::fromRgb(Rgb(Ole_System_Color(Sys_Color::Button_Shadow))));
        p.drawLine(0, H - 1, W - 1, H - 1);
        p.drawLine(W - 1, H - 1, W - 1, 0);
    }
    // The frame round both swatches.
    const OLE_COLOR frame_color = d.Window_ColorAreas_BorderDraw ? d.Window_ColorAreas_BorderColor : 0xCB8C6A;
    p.setPen(QColor::fromRgb(Rgb(frame_color)));
    // Shrunk by one for the pen: 82 by 80 pixels from 263, 218 end at column 344 and row 297.
    p.drawRect(frame_rect_.adjusted(0, 0, -1, -1));
}
