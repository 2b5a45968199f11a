/*
 * Builds a fixed-size dialog in pixels: a picture band on top, a captioned line, three locked text
 * rows, and a button at each lower corner. The constructor does all the layout and wiring, and
 * ends by restoring the stored window position. The close button and Escape both go through
 * Cancel_Click to closeEvent, which stores the position again. Show_Info runs the whole life of
 * the window on the stack of one call.
 */
#include "app/widgets/Info.h"

#include "app/Hauptfenster_Regeln.h"
#include "common/Shell.h"
#include "common/Umgebung.h"
#include "common/widgets/Fenster.h"
#include "common/widgets/Fokus.h"
#include "controls/display/line/UVO_2013_Line.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "hosting/Control_Site.h"

#include <QCloseEvent>
#include <QImageReader>
#include <QLabel>
#include <QPainter>

namespace {
namespace hier {

constexpr int Breite = 440, Höhe = 270, Band = 64;

// The band: the picture at its own size from the top-left corner, cut at the edges.
class Bild_Band : public QWidget {
public:
    // Keeps a reference and not a copy, so the image must outlive every paint of the band; here it
    // is a member of the form that owns the band.
    Bild_Band(const QImage& bild, QWidget* parent) : QWidget(parent), bild_(bild) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // White shows wherever the picture does not reach, and fills the whole band when there is
        // no picture.
        p.fillRect(rect(), QColor(255, 255, 255));
        if (!bild_.isNull()) p.drawImage(0, 0, bild_);
        p.setPen(QColor(106, 140, 203));
        // The last pixel row is height() - 1: in a band 64 high the line lies at y = 63.
        p.drawLine(0, height() - 1, width(), height() - 1);
    }

private:
    const QImage& bild_;
};

}  // namespace hier
}  // namespace

Info::Info(const Umgebung& env, Fenster_Dienste& dienste, Shell_Start& shell, Message_Service& messages,
           QWidget* parent)
    : Ole_Form(QStringLiteral("Info"), Control_Environment::Desktop(), parent),
      env_(env),
      dienste_(dienste),
      shell_(shell),
      messages_(messages)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Environment().Messages = &messages;
    Set_ScaleMode(Scale_Mode::Pixels);
    Set_BackColor(Ole_RGB(0xF1, 0xEE, 0xDE));
    Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    setFixedSize(hier::Breite, hier::Höhe);
    setWindowTitle(QStringLiteral(" Informationen über KORVAT 1610 (DIN EN 1610)"));

    const QString datei = Info_Bild_Datei(env_);
    if (!datei.isEmpty()) {
        QImageReader reader(datei);
        // The format is taken from the file's content, so a misleading extension does not matter.
        // If reading fails, read() returns a null image and the band stays white.
        reader.setDecideFormatFromContent(true);
        bild_ = reader.read();
    }
    Bild = new hier::Bild_Band(bild_, this);
    Bild->setObjectName(QStringLiteral("Bild"));
    Bild->setGeometry(0, 0, hier::Breite, hier::Band);

    // Hands the control over to the form and returns a plain pointer to it, so the members filled
    // from it own nothing and must not be deleted.
    auto platz = [this](std::unique_ptr<Ole_Control> c, const QString& name, int x, int y, int w, int h) {
        Site_Host::Placement p;
        p.Name = name;
        p.Left = x;
        p.Top = y;
        p.Width = w;
        p.Height = h;
        Ole_Control* o = Add_Control(std::move(c), p)->Object();
        o->setObjectName(name);
        return o;
    };
    // "Schließen" comes first in the tab order.
    Cancel =
        static_cast<UVO_2013_Button_*>(platz(std::make_unique<UVO_2013_Button_>(switch_module_),
                                             QStringLiteral("Cancel"), hier::Breite - 110, hier::Höhe - 40, 100, 28));
    Cancel->Let_ButtonStyle(ButtonStyle_Enum::Button);
    Cancel->Let_Caption(QStringLiteral("Schließen"));
    IL1 = static_cast<UVO_2013_Line_*>(
        platz(std::make_unique<UVO_2013_Line_>(), QStringLiteral("IL"), 10, hier::Band + 10, hier::Breite - 20, 22));
    IL1->Let_Caption(QStringLiteral("Programm-Informationen"));
    IL1->Let_Caption_Visible(true);
    IL1->Let_Caption_Left(12);
    IL1->Let_Caption_Color(16711680);
    IL1->Set_Font(New_Font(QStringLiteral("Segoe UI"), 9, true));

    const QString beschriftung[3] = {QStringLiteral("Programm:"), QStringLiteral("Programmversion:"),
                                     QStringLiteral("Autor:")};
    const QString namen[3] = {QStringLiteral("Programm_Name"), QStringLiteral("Programm_Version"),
                              QStringLiteral("Programm_Autor")};
    const QString texte[3] = {QStringLiteral("KORVAT 1610"), env_.Program_Version_Text, Programm_Autor_Text};
    UVO_2013_Text_* felder[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The rows start at 64 + 44 = 108 and follow every 30 pixels: 108, 138, 168. The last
        // field ends at 191, clear of the buttons, which start at 270 - 40 = 230.
        const int y = hier::Band + 44 + i * 30;
        auto* l = new QLabel(beschriftung[i], this);
        l->setGeometry(24, y + 2, 120, 20);
        felder[i] = static_cast<UVO_2013_Text_*>(
            platz(std::make_unique<UVO_2013_Text_>(entry_module_), namen[i], 150, y, hier::Breite - 170, 23));
        felder[i]->Let_Locked(true);
        felder[i]->Let_Text(texte[i]);
    }
    Programm_Name = felder[0];
    Programm_Version = felder[1];
    Programm_Autor = felder[2];
    Programm_Version->Let_Alignment(Entry_Enums::Alignment_Enum::Rechts);

    Internet = static_cast<UVO_2013_Button_*>(platz(std::make_unique<UVO_2013_Button_>(switch_module_),
                                                    QStringLiteral("Internet"), 10, hier::Höhe - 40, 140, 28));
    Internet->Let_ButtonStyle(ButtonStyle_Enum::Toolbar);
    Internet->Let_Caption(QStringLiteral("KORVAT 1610"));
    Internet->setVisible(true);

    connect(Cancel, &Switch_Control::Click, this, [this] { Cancel_Click(); });
    Escape_Drückt(this, [this] { Cancel_Click(); });
    connect(Internet, &Switch_Control::Click, this, [this] { Internet_Click(); });

    Load_Form_Position(dienste_, this, false);
}

// The controls are removed in the body, while the switch and entry modules they were built with
// still exist; members are destroyed only after it, and the base class after them.
Info::~Info() { Remove_All(); }

void Info::Internet_Click()
{
    const QString url = Info_URL(env_);
    // Without an address the click does nothing.
    if (url.isEmpty()) return;
    Shell_Open_Document(shell_, messages_, QStringLiteral("open"), url, env_.Path_Program);
}

// Goes through close() and not hide(), so that closeEvent stores the position on this path too.
void Info::Cancel_Click() { close(); }

void Info::closeEvent(QCloseEvent* event)
{
    // The position is stored before the window is hidden.
    Save_Form_Position(dienste_, this, false);
    hide();
    event->accept();
}

void Show_Info(const Umgebung& env, Fenster_Dienste& dienste, Shell_Start& shell, Message_Service& messages,
               QWidget* owner)
{
    // The window lives on the stack, so Show_Dialog must not return before it is closed; leaving
    // the function destroys it.
    Info info(env, dienste, shell, messages, owner);
    info.setWindowFlag(Qt::Dialog, true);
    Show_Dialog(&info, owner);
}
