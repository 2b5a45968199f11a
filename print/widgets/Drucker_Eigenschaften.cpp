#include "print/widgets/Drucker_Eigenschaften.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Drucker_Eigenschaften::Drucker_Eigenschaften(const Drucker_Beschreibung& drucker, const DM_Bytes& ein, QWidget* owner)
    : QDialog(owner), drucker_(drucker), ein_(ein)
{
    setObjectName(QStringLiteral("Drucker_Eigenschaften"));
    setWindowTitle(QStringLiteral(" Druckereigenschaften: ") + drucker.Name);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    papier_ = new QComboBox(this);
    papier_->setObjectName(QStringLiteral("Papier"));
    // Wide enough for the window's title with the printer's name.
    papier_->setMinimumWidth(220);
    for (const Drucker_Papier& p : drucker_.Papiere) papier_->addItem(p.Name, int(p.Nummer));
    // A sheet the printer no longer takes stays chosen: nothing is shown as
    // chosen, and OK asks for it as it was.
    papier_->setCurrentIndex(papier_->findData(int(ein_.dmPaperSize())));
    auto* papier_text = new QLabel(QStringLiteral("&Papierformat:"), this);
    papier_text->setBuddy(papier_);

    hoch_ = new QRadioButton(QStringLiteral("&Hochformat"), this);
    hoch_->setObjectName(QStringLiteral("Hochformat"));
    quer_ = new QRadioButton(QStringLiteral("&Querformat"), this);
    quer_->setObjectName(QStringLiteral("Querformat"));
    (ein_.dmOrientation() == 2 ? quer_ : hoch_)->setChecked(true);
    auto* lage = new QVBoxLayout;
    lage->addWidget(hoch_);
    lage->addWidget(quer_);

    auto* felder = new QFormLayout;
    felder->addRow(papier_text, papier_);
    felder->addRow(new QLabel(QStringLiteral("Orientierung:"), this), lage);

    auto* knöpfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = knöpfe->button(QDialogButtonBox::Ok);
    ok_->setText(QStringLiteral("OK"));
    knöpfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Abbrechen"));
    connect(knöpfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knöpfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* ganz = new QVBoxLayout(this);
    ganz->addLayout(felder);
    ganz->addWidget(knöpfe);
    ganz->setSizeConstraint(QLayout::SetFixedSize);
    papier_->setFocus(Qt::OtherFocusReason);
    for (QWidget* feld : {static_cast<QWidget*>(papier_), static_cast<QWidget*>(hoch_), static_cast<QWidget*>(quer_)})
        feld->installEventFilter(this);
}

// Enter confirms from every field as "OK" does. Under GNOME's theme the
// option buttons and the closed list take Enter for themselves (to press
// the option, to open the list); the open list is a window of its own and
// picks with it as ever, and a focused button presses itself.
bool Drucker_Eigenschaften::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) &&
            (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // An option chosen by its access key an instant before is
            // still being pressed on screen: it counts.
            for (QRadioButton* lage : {hoch_, quer_})
                if (lage->isDown()) lage->click();
            ok_->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

DM_Bytes Drucker_Eigenschaften::Block() const
{
    DM_Bytes b = ein_;
    if (papier_->currentIndex() >= 0) b.Set16(DM_Feld::Paper_Size, int16_t(papier_->currentData().toInt()));
    b.Set16(DM_Feld::Orientation, quer_->isChecked() ? 2 : 1);
    return b;
}
