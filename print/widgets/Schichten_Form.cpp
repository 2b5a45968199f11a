/*
 * Shows one of two overview pictures in a dialog of fixed size and prints it on request. Load
 * builds the whole window: it takes caption and print kind from the mode, reads the picture, has
 * Schichten_Einpassen fit it and sizes the frame, box, toolbar and buttons from the result. That
 * result, e_, also decides whether printing is enabled. Drucken_Click hands the print state that
 * Load prepared in z_ to Schichten_Drucken, so Load comes first.
 */
#include "print/widgets/Schichten_Form.h"

#include "common/Dateien.h"
#include "common/Message.h"
#include "common/Umgebung.h"
#include "common/widgets/Fenster.h"
#include "common/widgets/Fokus.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "hosting/Control_Site.h"
#include "hosting/Std_Font.h"

#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace {
namespace hier {

// The picture stretched onto the box, drawn at the box's size (an SVG stays sharp).
class Bild_Box final : public QWidget {
public:
    explicit Bild_Box(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Schichten")); }
    std::unique_ptr<QSvgRenderer> svg;
    QImage bild;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The SVG has precedence over the raster image; with neither, only the white ground and
        // the border are drawn.
        if (svg)
            svg->render(&p, QRectF(rect()));
        else if (!bild.isNull())
            p.drawImage(rect(), bild);
        p.setPen(QColor(127, 157, 185));
        // A one-pixel outline reaches one pixel past the rectangle's width and height: for a box
        // 100 wide the rectangle is 99, which paints columns 0 to 99.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

}  // namespace hier
}  // namespace

Schichten_Form::Schichten_Form(Druck_Zustand& z, Druck_Dialog_Dienst& druck, Druck_Quelle quelle,
                               Message_Service& messages, const Control_Environment& env, QWidget* parent)
    : Ole_Form(QStringLiteral("Schichten_Form"), env, parent),
      z_(z),
      druck_(druck),
      quelle_(quelle),
      messages_(messages)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    Set_ScaleMode(Scale_Mode::Pixels);
    Set_BackColor(0x00C4E0E7);
    Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
}

// Runs while switch_, which the buttons were made with, still exists; the base class's destructor
// would come only after the members are gone.
Schichten_Form::~Schichten_Form() { Remove_All(); }

// The three named controls are null until Load has made them; other names are looked up among the
// children by object name, null if there is none.
QWidget* Schichten_Form::Steuerelement(const QString& name) const
{
    if (name == QStringLiteral("Drucken")) return drucken_;
    if (name == QStringLiteral("Cancel")) return cancel_;
    if (name == QStringLiteral("Schichten")) return schichten_;
    return findChild<QWidget*>(name);
}

// Each call creates a new box, bar and buttons, so load a form only once.
void Schichten_Form::Load(bool modus, const QString& bild_datei, const QRect& arbeitsbereich)
{
    const Schichten_Art art = Schichten_Art_Von(modus);
    setWindowTitle(art.Caption);
    z_.Druck_Art = art.Druck_Art;
    // Without an environment the definition file already set in z_ stays.
    if (quelle_.env) z_.DD_Datei = Add_Backslash(quelle_.env->Path_DDUVO) + QStringLiteral("Schichten.DDUVO");
    z_.DD_Orientierung = 1;

    // The work area less 10 pixels in each direction, frame and caption
    // included; the picture box fills the inner area.
    QRect r = arbeitsbereich.adjusted(5, 5, -5, -5);
    const Fensterrahmen rahmen = Window_Frame(this);
    const int innen_b = r.width() - rahmen.Links - rahmen.Rechts, innen_h = r.height() - rahmen.Oben - rahmen.Unten;
    const int leiste_h = 24, cancel_h = 28;
    // The 8 is 2 above the box, 3 between box and button and 3 below the button. With 700 inside,
    // bh is 640: the box spans 26 to 666, the button 669 to 697.
    const int bw = innen_b - 3, bh = innen_h - leiste_h - cancel_h - 8;

    auto* box = new hier::Bild_Box(this);
    schichten_ = box;
    // Stays invalid when the file is missing or the SVG cannot be parsed; an unreadable raster
    // image gives 0 x 0.
    QSize größe;
    if (File_Exists(bild_datei)) {
        if (bild_datei.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
            auto svg = std::make_unique<QSvgRenderer>(bild_datei);
            if (svg->isValid()) {
                größe = svg->defaultSize();
                box->svg = std::move(svg);
            }
        } else {
            box->bild = QImage(bild_datei);
            größe = box->bild.size();
        }
    }
    e_ = Schichten_Einpassen(größe, bw, bh);
    if (!e_.Bild) {
        // Missing, unreadable or without a size: an empty box, nothing to print.
        box->svg.reset();
        box->bild = QImage();
    } else {
        r.setWidth(r.width() - e_.Schmaler);
        r.setHeight(r.height() - e_.Kürzer);
        r.moveCenter(arbeitsbereich.center());
    }
    // Has to precede the layout below, which places bar and buttons by width() and height().
    Set_Frame_Rect(this, r);
    // A fixed border.
    setFixedSize(size());
    box->setGeometry(1, leiste_h + 2, e_.Box_W, e_.Box_H);
    box->show();

    leiste_.Add_Tool(QStringLiteral("Drucken"), Coolbar_Style::Placeholder, 110, QStringLiteral(" Drucken"));
    leiste_.Add_Tool(QString(), Coolbar_Style::Separator, 15);
    leiste_.Layout();
    leiste_widget_ = new Coolbar_Widget(leiste_, this);
    leiste_widget_->setObjectName(QStringLiteral("Ausgabe_Leiste"));
    leiste_widget_->setGeometry(0, 0, width(), leiste_h);
    leiste_widget_->show();

    const auto knopf = [this](const QString& name, const QString& caption, const QRect& px) {
        Site_Host::Placement where;
        where.Name = name;
        where.Left = px.x();
        where.Top = px.y();
        where.Width = px.width();
        where.Height = px.height();
        Control_Site* s = Add_Control(std::make_unique<UVO_2013_Button_>(switch_), where);
        auto* b = static_cast<UVO_2013_Button_*>(s->Object());
        b->setObjectName(name);
        b->Let_Caption(caption);
        return b;
    };
    drucken_ = knopf(QStringLiteral("Drucken"), QStringLiteral("Drucken"),
                     QRect(leiste_.Spacing / 2 + leiste_.Tool(1).Left + 2, 2, 106, leiste_h - 4));
    drucken_->Let_BackColor(Ole_RGB(191, 205, 219));
    drucken_->Let_to_Color(Ole_RGB(191, 205, 219));
    drucken_->raise();
    drucken_->Let_Enabled(e_.Bild);
    connect(drucken_, &Switch_Control::Click, this, [this] { Drucken_Click(); });
    cancel_ = knopf(QStringLiteral("Cancel"), QStringLiteral("Schließen"),
                    QRect(width() - 3 - 110, height() - 3 - cancel_h, 110, cancel_h));
    connect(cancel_, &Switch_Control::Click, this, [this] { hide(); });
    Escape_Drückt(this, [this] { hide(); });
}

void Schichten_Form::Drucken_Click()
{
    // Blocks a second click while the job runs. Disabling also takes the focus away, so it is set
    // again below, once the form is enabled and can accept it.
    setEnabled(false);
    if (!Schichten_Drucken(z_, druck_, quelle_))
        Show_Message(messages_, Msg::Kritisch, QString::fromUtf16(Drucker_Fehler_Text), QStringLiteral("Drucker"));
    setEnabled(true);
    if (cancel_) cancel_->setFocus();
}

void Schichten_Form::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        // Hilfe is optional, and calling an empty std::function throws; F1 counts as handled
        // either way.
        if (Hilfe) Hilfe();
        e->accept();
        return;
    }
    Ole_Form::keyReleaseEvent(e);
}
