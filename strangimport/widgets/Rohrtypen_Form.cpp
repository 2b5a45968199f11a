/*
 * Builds the catalogue window around the model's grid, fits it to the work area and lets the model
 * load its content. The window has no result of its own: its button, Escape and the close box
 * merely hide it, and whether the catalogue changed is kept in the model. Mouse presses in the
 * grid go to the model with the window's menu, after which the caption is fetched again. The
 * layout is done twice, first in design pixels and then from the final window size.
 */
#include "strangimport/widgets/Rohrtypen_Form.h"

#include "common/widgets/Fenster.h"
#include "common/widgets/Fokus.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "hosting/Control_Site.h"
#include "strangimport/Rohrtypen_Modell.h"
#include "strangimport/widgets/Knopf.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTableView>

namespace {
namespace hier {
int Pixel(int twips) { return (twips + 7) / 15; }
}  // namespace hier
}  // namespace

Rohrtypen_Form::Rohrtypen_Form(Rohrtypen_Modell& modell, Fenster_Dienste& dienste, std::function<void()> hilfe,
                               QWidget* parent)
    : Ole_Form(QStringLiteral("Rohrtypen_Form"), Control_Environment::Desktop(), parent),
      modell_(modell),
      dienste_(dienste),
      hilfe_(std::move(hilfe))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Rohr-Typen"));
    Set_ScaleMode(Scale_Mode::Pixels);
    Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    resize(hier::Pixel(10440), hier::Pixel(8460));

    Mat = new Grid_Control(modell_.Mat(), this);
    Mat->setObjectName(QStringLiteral("Mat"));
    // Provisional: scaling and fitting change the window, and the grid is placed anew once the
    // button has its final position.
    Mat->setGeometry(3, 3, width() - 6, height() - 40);
    Site_Host::Placement p;
    p.Name = QStringLiteral("Cancel");
    p.Width = 100;
    p.Height = 28;
    Cancel =
        static_cast<UVO_2013_Button_*>(Add_Control(std::make_unique<UVO_2013_Button_>(switch_module_), p)->Object());
    Cancel->setObjectName(p.Name);
    Knopf_Gesicht(Cancel, QStringLiteral("Schließen"));
    setTabOrder(Mat, Cancel);

    Apply_User_Font(dienste_, this, QString());
    Scale_Controls(dienste_, this);
    // As tall as the work area, centred; the width of the design.
    int32_t mx = 0, my = 0;
    Fit_Form_To_Workarea(dienste_, this, false, false, true, mx, my);
    Cancel->move(width() - Cancel->width() - 3, height() - Cancel->height() - 3);
    // The grid starts at 3 and ends 5 pixels above the button: with the button at y = 600 the
    // height is 592 and the lower edge 595.
    Mat->setGeometry(3, 3, width() - 6, Cancel->y() - 3 - 5);
    setFixedSize(size());
    // Tab leaves the list for "Schließen".
    if (QTableView* t = Mat->Table()) t->setTabKeyNavigation(false);

    // Loads before the caption is read, so that the title already speaks for the loaded catalogue.
    modell_.Form_Load();
    Caption_Zeigen();

    connect(Cancel, &Switch_Control::Click, this, [this] { Cancel_Click(); });
    Escape_Drückt(this, [this] { Cancel_Click(); });
    connect(Mat, &Grid_Control::Mouse_Down, this, [this](int32_t button, int32_t shift, int32_t, int32_t) {
        modell_.Mouse_Down(button, shift, menu_);
        // Whatever the menu did has returned by now, so a caption changed by it shows at once.
        Caption_Zeigen();
    });
    // The window sees F1 before its controls, wherever the focus is.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    QString titel;
    Count_Instances(dienste_, this, titel);
    Load_Form_Position(dienste_, this, false);
}

// The button refers to switch_module_ and must go before that member is destroyed.
Rohrtypen_Form::~Rohrtypen_Form() { Remove_All(); }

void Rohrtypen_Form::Caption_Zeigen() { setWindowTitle(modell_.Caption()); }

void Rohrtypen_Form::Cancel_Click() { hide(); }

void Rohrtypen_Form::closeEvent(QCloseEvent* event)
{
    hide();
    // Accepted after hiding, so the close box ends the window in the same way as the button.
    event->accept();
}

bool Rohrtypen_Form::eventFilter(QObject* watched, QEvent* event)
{
    if (F1_Gedrückt(event)) {
        if (hilfe_) hilfe_();
        return true;
    }
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) return true;
    return Ole_Form::eventFilter(watched, event);
}

void Rohrtypen_Form::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        event->accept();
        return;
    }
    Ole_Form::keyReleaseEvent(event);
}
