#include "grid/widgets/Grid_Fenster.h"

#include "gridview/Grid_Model.h"
#include "gridview/widgets/Grid_Control.h"
#include "hosting/Std_Font.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int Twips = 15;  // twips per pixel of the designed forms

// By its edges, so controls the design lines up (the bottoms of a default
// button and of "Abbruch") stay in line after the conversion.
QRect Twip_Rect(int x, int y, int w, int h)
{
    return QRect(QPoint(x / Twips, y / Twips), QPoint((x + w) / Twips - 1, (y + h) / Twips - 1));
}

// The suite's own "Segoe UI" 9 (with the stand-ins its controls use), not
// whatever the system finds for the name.
QFont Dialog_Font() { return Qt_Font(*New_Font(QStringLiteral("Segoe UI"), 9), Screen_Scale{}); }

QString Back(QRgb c) { return QColor(c).name(); }

const QString Button_Sheet = QStringLiteral(
    "QPushButton { background: #ffffff; border: 1px solid #6a8ccb; padding: 2px 8px; }"
    " QPushButton:hover { background: #e8eefa; } QPushButton:pressed { background: #d8e4f8; }");

QFrame* Line(QWidget* parent, QRect r)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(r);
    return f;
}

}  // namespace

// ---------------------------------------------------------------- cover

Grid_Deckel_Widget::Grid_Deckel_Widget(Grid_Control& control) : QLabel(control.parentWidget()), control_(control)
{
    setScaledContents(false);
    hide();
    resize(1, 1);
}

void Grid_Deckel_Widget::Cover(Grid_Model&)
{
    // The picture is taken while the cover is still hidden, so it shows the grid.
    const QPixmap picture = control_.Grab();
    setGeometry(control_.geometry());
    setPixmap(picture);
    show();
    raise();
}

void Grid_Deckel_Widget::Uncover()
{
    hide();
    resize(1, 1);
    clear();
}

// ---------------------------------------------------------------- column dialog

Spalten_Dialog::Spalten_Dialog(Spalten_Auswahl& auswahl, Grid_Model& list, QWidget* owner)
    : QDialog(owner), auswahl_(auswahl), list_(list)
{
    setWindowTitle(Spalten_Auswahl::Titel);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFont(Dialog_Font());
    setStyleSheet(QStringLiteral("Spalten_Dialog { background: %1; }").arg(Back(qRgb(231, 224, 196))) + Button_Sheet);
    // The height follows the work area less 40 pixels; the width stays as designed.
    const QRect work = owner && owner->screen() ? owner->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int designed_h = 7464 / Twips;
    const int h = std::max(designed_h, work.height() - 40);
    const int gain = h - designed_h;
    const int w = 7368 / Twips;
    setFixedSize(w, h);

    if (list_.Column_Count() >= 1) {
        list_.Column(1).Type = Grid_Type::Checkbox;
        list_.Column(1).Locked = true;
    }
    list_control_ = new Grid_Control(list_, this);
    list_control_->setGeometry(Twip_Rect(48, 48, 7272, 6876).adjusted(0, 0, 0, gain));
    list_control_->Table()->setColumnWidth(0, list_control_->width() - 4);
    list_.Set_Column_Width(1, (list_control_->width() - 4) * list_.Twips_Per_Pixel);
    Show_Ticks();

    sel_all_ = new QPushButton(auswahl_.Sel_All_Caption(), this);
    sel_all_->setGeometry(Twip_Rect(48, 6996, 1920, 324).translated(0, gain));
    auto* cancel = new QPushButton(QStringLiteral("Abbruch"), this);
    cancel->setGeometry(Twip_Rect(4632, 6996, 1200, 324).translated(0, gain));
    auto* auswahl_button = new QPushButton(QStringLiteral("Speichern"), this);
    auswahl_button->setGeometry(Twip_Rect(5928, 6924, 1320, 420).translated(0, gain));
    auswahl_button->setDefault(true);

    connect(sel_all_, &QPushButton::clicked, this, [this] {
        auswahl_.Sel_All_Click();
        sel_all_->setText(auswahl_.Sel_All_Caption());
        Show_Ticks();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        auswahl_.Abbrechen();
        Done();
    });
    connect(auswahl_button, &QPushButton::clicked, this, [this] {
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
        sel_all_->setText(auswahl_.Sel_All_Caption());
        Show_Ticks();
        Done();
        return true;
    }
    // The dialog closes through its buttons, F2, F3 or the close box.
    return e->key() == Qt::Key_Escape;
}

void Spalten_Dialog::keyPressEvent(QKeyEvent* e)
{
    if (!Key(e)) QDialog::keyPressEvent(e);
}

bool Spalten_Dialog::eventFilter(QObject* watched, QEvent* event)
{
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
    setFont(Dialog_Font());
    setStyleSheet(QStringLiteral("Goto_Form { background: #f1eede; border: 1px solid #6a8ccb; }") + Button_Sheet);
    setFixedSize(3132 / Twips, 1332 / Twips);
    Col_Label = new QLabel(QStringLiteral("'Spalte'"), this);
    QFont bold = font();
    bold.setBold(true);
    Col_Label->setFont(bold);
    Col_Label->setGeometry(Twip_Rect(60, 48, 3000, 276));
    auto* goto_label = new QLabel(QStringLiteral("Gehe zu:"), this);
    goto_label->setGeometry(Twip_Rect(60, 396, 780, 276));
    Goto_Text = new QLineEdit(this);
    Goto_Text->setGeometry(Twip_Rect(840, 396, 2220, 276));
    Goto_Text->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #6a8ccb; background: white; }"));
    Auswahl = new QPushButton(QStringLiteral("Gehe zu"), this);
    Auswahl->setGeometry(Twip_Rect(1860, 816, 1200, 420));
    Cancel = new QPushButton(QStringLiteral("Abbruch"), this);
    Cancel->setGeometry(Twip_Rect(600, 912, 1200, 324));
    Line(this, Twip_Rect(12, 324, 3108, 12));
    Line(this, Twip_Rect(12, 744, 3108, 24));
    connect(Auswahl, &QPushButton::clicked, this, [this] { Auswahl_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(Goto_Text, &QLineEdit::returnPressed, this, [this] { Auswahl_Click(); });

    const bool right = antwort_.Dialog_Value == QStringLiteral("Right");
    move(right ? cursor - QPoint(width(), height()) : cursor - QPoint(width() / 2, height() / 2));
    antwort_.Dialog_Value.clear();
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
