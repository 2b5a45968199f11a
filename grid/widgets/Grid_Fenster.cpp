#include "grid/widgets/Grid_Fenster.h"

#include "common/widgets/Dialog_Rolle.h"
#include "common/widgets/Fenster.h"
#include "common/widgets/Fokus.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "grid/widgets/Grid_Dialog_Flaeche.h"
#include "gridcontrol/Grid_Model.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "hosting/Control_Site.h"
#include "hosting/Std_Font.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTableView>

namespace {
namespace hier {

constexpr int Twips = 15;  // twips per pixel of the designed forms
// The column dialog as designed, and its list.
constexpr int Breite = 7368 / Twips, Entwurf_Höhe = 7464 / Twips;
const QRect Liste_Entwurf(48, 48, 7272, 6876);

// The suite's own "Segoe UI" 9 (with the stand-ins its controls use), not
// whatever the system finds for the name.
QFont Dialog_Font() { return Qt_Font(*New_Font(QStringLiteral("Segoe UI"), 9), Screen_Scale{}); }

}  // namespace hier
}  // namespace

// ---------------------------------------------------------------- cover

Grid_Deckel_Widget::Grid_Deckel_Widget(Grid_Control& control) : Standbild(control.parentWidget()), control_(control)
{
    hide();
    resize(1, 1);
}

void Grid_Deckel_Widget::Cover(Grid_Model&)
{
    // The cover keeps what the screen shows of the grid. A grid that is not
    // on screen (its page is about to be shown) has nothing to keep: the
    // cover is then clear, the grid shows through.
    setGeometry(control_.geometry());
    if (control_.isVisible())
        Festhalten();
    else
        Leeren();
    show();
    raise();
}

void Grid_Deckel_Widget::Uncover()
{
    hide();
    resize(1, 1);
    Leeren();
}

// ---------------------------------------------------------------- column dialog

Spalten_Dialog::Spalten_Dialog(Spalten_Auswahl& auswahl, Grid_Model& list, QWidget* owner)
    : QDialog(owner), auswahl_(auswahl), list_(list)
{
    setWindowTitle(Spalten_Auswahl::Titel);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFont(hier::Dialog_Font());
    setFixedSize(hier::Breite, hier::Entwurf_Höhe);
    fläche_ = new Dialog_Fläche(*this, QStringLiteral("sev_Visible_Spalten"), Ole_RGB(231, 224, 196));

    if (list_.Column_Count() >= 1) {
        list_.Column(1).Type = Grid_Type::Checkbox;
        list_.Column(1).Locked = true;
    }
    list_control_ = new Grid_Control(list_, fläche_);
    list_control_->setObjectName(QStringLiteral("Spalten_List"));
    list_control_->setGeometry(fläche_->Pixels(hier::Liste_Entwurf));
    // The one column fills what the vertical bar leaves of the list, at
    // every scale and whenever that bar comes or goes (the viewport's
    // resize): a row wider than that would need a second, sideways bar,
    // which would scroll the check boxes out of sight.
    list_control_->Table()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_control_->Table()->viewport()->installEventFilter(this);
    Spalte_Anpassen();
    Show_Ticks();

    sel_all_ = fläche_->Button(QStringLiteral("Sel_All"), auswahl_.Sel_All_Caption(), QRect(48, 6996, 1920, 324));
    auto* cancel = fläche_->Button(QStringLiteral("Cancel"), QStringLiteral("Abbruch"), QRect(4632, 6996, 1200, 324));
    auto* auswahl_button =
        fläche_->Button(QStringLiteral("Auswahl"), QStringLiteral("Speichern"), QRect(5928, 6924, 1320, 420));
    auswahl_button->Let_SwitchCaption(QStringLiteral("Auswahl"));
    knöpfe_ = {sel_all_, cancel, auswahl_button};
    for (UVO_2013_Button_* k : knöpfe_) knöpfe_oben_.push_back(k->Extender()->Top());

    // As tall as the room of its owner (the work area) less 40 pixels and
    // the 10 more of the Windows 8 layout the windows take, its frame
    // included; the width as designed. Whatever height the dialog is then
    // given, its list takes what it gains or loses (resizeEvent), so the
    // list's own bar is the one that scrolls.
    Legt_Sich_Selbst_Aus(this);
    const QRect raum = Dialog_Raum(owner);
    const int rahmen = Frame_Rect(this).height() - height();
    if (!raum.isEmpty()) setFixedSize(hier::Breite, std::max(hier::Entwurf_Höhe / 2, raum.height() - 50 - rahmen));

    connect(sel_all_, &Switch_Control::Click, this, [this] {
        auswahl_.Sel_All_Click();
        sel_all_->Let_Caption(auswahl_.Sel_All_Caption());
        Show_Ticks();
    });
    connect(cancel, &Switch_Control::Click, this, [this] {
        auswahl_.Abbrechen();
        Done();
    });
    connect(auswahl_button, &Switch_Control::Click, this, [this] {
        auswahl_.Speichern();
        Done();
    });
    const auto toggle = [this](int32_t row) {
        if (row < 1 || row > static_cast<int32_t>(auswahl_.Zeilen.size())) return;
        auswahl_.Toggle(static_cast<std::size_t>(row - 1));
        Show_Ticks();
    };
    connect(list_control_, &Grid_Control::Mouse_Down, this, [toggle](int32_t button, int32_t, int32_t row, int32_t) {
        if (button == 1) toggle(row);
    });
    list_control_->Table()->installEventFilter(this);
    list_control_->Table()->setFocus();
    // Escape presses "Abbruch", wherever the keys are (a button of the
    // suite's takes the key for itself).
    Escape_Drückt(this, [this] {
        auswahl_.Abbrechen();
        Done();
    });
}

void Spalten_Dialog::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (!fläche_ || !list_control_) return;
    fläche_->setGeometry(rect());
    const int gewinn = height() - hier::Entwurf_Höhe;
    list_control_->setGeometry(fläche_->Pixels(hier::Liste_Entwurf).adjusted(0, 0, 0, gewinn));
    for (std::size_t i = 0; i < knöpfe_.size(); ++i)
        knöpfe_[i]->Extender()->Set_Top(knöpfe_oben_[i] + gewinn * hier::Twips);
}

void Spalten_Dialog::Spalte_Anpassen()
{
    const int breite = list_control_->Table()->viewport()->width();
    if (list_control_->Table()->columnWidth(0) == breite) return;
    list_control_->Table()->setColumnWidth(0, breite);
    list_.Set_Column_Width(1, breite * list_.Twips_Per_Pixel);
}

void Spalten_Dialog::Show_Ticks()
{
    // The list rows stand in the order of auswahl's rows (both sorted by text).
    for (std::size_t i = 0; i < auswahl_.Zeilen.size() && static_cast<int32_t>(i) < list_.Row_Count(); ++i)
        list_.Set_Cell_Checked(static_cast<int32_t>(i) + 1, 1, auswahl_.Zeilen[i].Ein);
}

void Spalten_Dialog::Done()
{
    if (auswahl_.Versteckt) hide();
}

bool Spalten_Dialog::Key(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space && list_.Current_Row() > 0) {
        auswahl_.Toggle(static_cast<std::size_t>(list_.Current_Row() - 1));
        Show_Ticks();
        return true;
    }
    if (auswahl_.Key(e->key(), e->text())) {
        sel_all_->Let_Caption(auswahl_.Sel_All_Caption());
        Show_Ticks();
        Done();
        return true;
    }
    return false;
}

void Spalten_Dialog::keyPressEvent(QKeyEvent* e)
{
    if (!Key(e)) QDialog::keyPressEvent(e);
}

bool Spalten_Dialog::eventFilter(QObject* watched, QEvent* event)
{
    if (list_control_ && watched == list_control_->Table()->viewport() && event->type() == QEvent::Resize)
        Spalte_Anpassen();
    // Keys typed in the list reach the dialog first, as its key preview wants.
    if (event->type() == QEvent::KeyPress && Key(static_cast<QKeyEvent*>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

void Spalten_Dialog::closeEvent(QCloseEvent* e)
{
    if (!auswahl_.Versteckt) auswahl_.Abbrechen();
    QDialog::closeEvent(e);
}

void Show_Spalten_Dialog(Spalten_Auswahl& auswahl, Grid_Model& list, QWidget* owner)
{
    Spalten_Dialog dialog(auswahl, list, owner);
    dialog.exec();
}

// ---------------------------------------------------------------- go-to dialog

Goto_Form::Goto_Form(Dialog_Antwort& antwort, QWidget* owner, QPoint cursor) : QDialog(owner), antwort_(antwort)
{
    setWindowTitle(QStringLiteral(" Gehe zu"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFont(hier::Dialog_Font());
    // The one-pixel border in the suite's blue around the surface.
    setStyleSheet(QStringLiteral("Goto_Form { background: #6a8ccb; }"));
    setFixedSize(3132 / hier::Twips, 1332 / hier::Twips);
    fläche_ = new Dialog_Fläche(*this, QStringLiteral("Goto_Form"), Ole_RGB(241, 238, 222));
    fläche_->setGeometry(rect().adjusted(1, 1, -1, -1));
    Col_Label = fläche_->Label(QStringLiteral("'Spalte'"), QRect(60, 48, 3000, 276), true);
    fläche_->Line(QStringLiteral("Linie_Oben"), QRect(12, 324, 3108, 12));
    fläche_->Label(QStringLiteral("Gehe zu:"), QRect(60, 396, 780, 276));
    Goto_Text = fläche_->Text(QStringLiteral("Goto_Text"), QRect(840, 396, 2220, 276));
    Auswahl = fläche_->Button(QStringLiteral("Auswahl"), QStringLiteral("Gehe zu"), QRect(1860, 816, 1200, 420));
    Auswahl->Let_SwitchCaption(QStringLiteral("Auswahl"));
    Cancel = fläche_->Button(QStringLiteral("Cancel"), QStringLiteral("Abbruch"), QRect(600, 912, 1200, 324));
    fläche_->Line(QStringLiteral("Linie_Unten"), QRect(12, 744, 3108, 24));
    connect(Auswahl, &Switch_Control::Click, this, [this] { Auswahl_Click(); });
    connect(Cancel, &Switch_Control::Click, this, [this] { Cancel_Click(); });
    connect(Goto_Text, &Text_Control::ReturnPress, this, [this] { Auswahl_Click(); });
    connect(Goto_Text, &Text_Control::KeyPress, this, [this](int16_t& key) {
        if (key != 27) return;
        key = 0;
        Cancel_Click();
    });

    const bool right = antwort_.Dialog_Value == QStringLiteral("Right");
    move(right ? cursor - QPoint(width(), height()) : cursor - QPoint(width() / 2, height() / 2));
    antwort_.Dialog_Value.clear();
}

void Goto_Form::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Goto_Text->setFocus();
}

void Goto_Form::Auswahl_Click()
{
    antwort_.Dialog_Result = QStringLiteral("Goto");
    antwort_.Dialog_Value = antwort_.Dialog_Result;
    hide();
}

void Goto_Form::Cancel_Click()
{
    antwort_.Dialog_Result.clear();
    antwort_.Dialog_Value.clear();
    hide();
}

void Goto_Form::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        Cancel_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}
