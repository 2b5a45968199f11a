/*
 * Puts the import window together once, in the constructor, and from then on turns user input into
 * calls on the model, which alone holds the rows, the check marks and the result. The buttons,
 * Escape and the close box all end in a model call followed by hide(), so whoever showed the
 * window reads the outcome from the model afterwards. Keys pass through eventFilter first, where
 * F1 and Space are taken before the focused control gets them. The construction order matters:
 * controls first, then scaling, then everything that measures the scaled sizes.
 */
#include "strangimport/widgets/Import_Form.h"

#include "common/widgets/Fenster.h"
#include "common/widgets/Fokus.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "hosting/Control_Site.h"
#include "strangimport/Import_Form_Modell.h"
#include "strangimport/widgets/Knopf.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTableView>

namespace {
namespace hier {
// Twips of the design at 15 per pixel; Scale_Controls sizes them for the screen.
int Px(int twips) { return (twips + 7) / 15; }
}  // namespace hier
}  // namespace

Import_Form::Import_Form(Import_Form_Modell& modell, Fenster_Dienste& dienste, std::function<void()> hilfe,
                         QWidget* parent)
    : Ole_Form(QStringLiteral("Import_Form"), Control_Environment::Desktop(), parent),
      modell_(modell),
      dienste_(dienste),
      hilfe_(std::move(hilfe))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Import"));
    Set_ScaleMode(Scale_Mode::Pixels);
    Set_BackColor(Ole_RGB(0xE7, 0xE0, 0xC4));
    Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    // Px rounds to the nearest pixel: 3312 twips give (3312 + 7) / 15 = 221, and 5724 give 382.
    resize(hier::Px(3312), hier::Px(5724));

    modell_.Dialog_Result.clear();
    // A model that already has columns keeps them, so rows filled in before the window was built
    // are not lost.
    if (modell_.Strang_List().Column_Count() == 0) modell_.init_Grid();
    Strang_List = new Grid_Control(modell_.Strang_List(), this);
    Strang_List->setObjectName(QStringLiteral("Strang_List"));
    Strang_List->setGeometry(hier::Px(36), hier::Px(36), hier::Px(3240), hier::Px(5160));

    auto knopf = [this](const QString& name, const QString& caption, int x, int y, int w, int h) {
        Site_Host::Placement p;
        p.Name = name;
        p.Left = hier::Px(x);
        p.Top = hier::Px(y);
        p.Width = hier::Px(w);
        p.Height = hier::Px(h);
        auto* b = static_cast<UVO_2013_Button_*>(
            Add_Control(std::make_unique<UVO_2013_Button_>(switch_module_), p)->Object());
        b->setObjectName(name);
        Knopf_Gesicht(b, caption);
        return b;
    };
    Strang_einfügen = knopf(QStringLiteral("Strang_einfuegen"), QStringLiteral("importieren"), 1704, 5244, 1560, 420);
    Cancel = knopf(QStringLiteral("Cancel"), QStringLiteral("Abbruch"), 444, 5340, 1200, 324);
    setTabOrder(Strang_List, Strang_einfügen);
    setTabOrder(Strang_einfügen, Cancel);

    connect(Strang_einfügen, &Switch_Control::Click, this, [this] { Strang_einfügen_Click(); });
    connect(Cancel, &Switch_Control::Click, this, [this] { Cancel_Click(); });
    Escape_Drückt(this, [this] { Cancel_Click(); });
    connect(Strang_List, &Grid_Control::Mouse_Down, this,
            [this](int32_t button, int32_t shift, int32_t, int32_t) { modell_.Mouse_Down(button, shift, menu_); });
    // The window sees F1 before its controls.
    // The window sees F1 before its controls, wherever the focus is.
    installEventFilter(this);
    // Reaches just the children that exist by now, so a control added further down would let F1 go
    // past the help.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    Apply_User_Font(dienste_, this, QString());
    Scale_Controls(dienste_, this);
    // Freezes the size, so it has to follow the scaling.
    setFixedSize(size());
    // Tab leaves the list for the buttons, as the tab order says.
    if (QTableView* t = Strang_List->Table()) t->setTabKeyNavigation(false);
    // The names take the list's width where it is wider than their column.
    {
        Grid_Model& g = modell_.Strang_List();
        const int tpp = g.Twips_Per_Pixel > 0 ? g.Twips_Per_Pixel : 15;
        // Measured after scaling, in twips, less 4 pixels of the list's width. A list 216 pixels
        // wide at 15 twips per pixel with a first column of 600 leaves 212 * 15 - 600 = 2580 for
        // the names.
        const int frei = (Strang_List->width() - 4) * tpp - g.Column(1).Width;
        if (frei > g.Column(2).Width) g.Set_Column_Width(2, frei);
    }
    int32_t mx = 0, my = 0;
    Fit_Form_To_Workarea(dienste_, this, false, false, false, mx, my);
    QString titel;
    Count_Instances(dienste_, this, titel);
    Load_Form_Position(dienste_, this, false);
}

// The buttons were built on switch_module_, a member that is gone before the base destructor runs,
// so they are removed here while it still exists.
Import_Form::~Import_Form() { Remove_All(); }

void Import_Form::Strang_einfügen_Click()
{
    modell_.importieren_Click();
    // hide() and not close(): close() would run closeEvent, which reports a cancel to the model
    // right after the import.
    hide();
}

void Import_Form::Cancel_Click()
{
    modell_.Cancel_Click();
    hide();
}

void Import_Form::closeEvent(QCloseEvent* event)
{
    // The close box: nothing is imported.
    modell_.Cancel_Click();
    hide();
    event->accept();
}

void Import_Form::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        event->accept();
        return;
    }
    Ole_Form::keyReleaseEvent(event);
}

bool Import_Form::eventFilter(QObject* watched, QEvent* event)
{
    if (F1_Gedrückt(event)) {
        if (hilfe_) hilfe_();
        return true;
    }
    // The press has already opened the help; its release is swallowed too, so that no control sees
    // half a keystroke.
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) return true;
    // Space on a row changes its check box, unless it is locked.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && watched == Strang_List->Table()) {
        modell_.Umschalten(modell_.Strang_List().Current_Row());
        return true;
    }
    return Ole_Form::eventFilter(watched, event);
}
