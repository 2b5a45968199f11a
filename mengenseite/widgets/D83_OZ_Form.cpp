#include "mengenseite/widgets/D83_OZ_Form.h"

#include "common/widgets/Fenster.h"
#include "common/widgets/Rahmen.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace {
namespace hier {
constexpr int Breite = 560, Höhe = 420, Rand = 8, Knopf_Breite = 100, Knopf_Höhe = 28, Hinweis_Höhe = 34;
}  // namespace hier
}  // namespace

D83_OZ_Form::D83_OZ_Form(D83_Auswahl& auswahl, Fenster_Dienste& dienste, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      a_(auswahl),
      modell_(auswahl, this)
{
    setObjectName(QStringLiteral("D83_OZ_Form"));
    setWindowTitle(D83_Auswahl::Titel);
    setModal(true);
    resize(hier::Breite, hier::Höhe);

    tree_ = new QTreeView(this);
    tree_->setObjectName(QStringLiteral("OZ_Tree"));
    tree_->setModel(&modell_);
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    tree_->setFrameShape(QFrame::NoFrame);
    tree_->setGeometry(hier::Rand, hier::Rand, hier::Breite - 2 * hier::Rand,
                       hier::Höhe - 4 * hier::Rand - hier::Knopf_Höhe - hier::Hinweis_Höhe);
    hinweis_ = new QLabel(this);
    hinweis_->setObjectName(QStringLiteral("Hinweis"));
    hinweis_->setWordWrap(true);
    hinweis_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hinweis_->setGeometry(hier::Rand, hier::Höhe - 2 * hier::Rand - hier::Knopf_Höhe - hier::Hinweis_Höhe,
                          hier::Breite - 2 * hier::Rand, hier::Hinweis_Höhe);
    cancel_ = new QPushButton(QStringLiteral("Abbruch"), this);
    cancel_->setObjectName(QStringLiteral("Cancel"));
    cancel_->setGeometry(hier::Breite - 2 * (hier::Knopf_Breite + hier::Rand),
                         hier::Höhe - hier::Rand - hier::Knopf_Höhe, hier::Knopf_Breite, hier::Knopf_Höhe);
    auswahl_knopf_ = new QPushButton(QStringLiteral("Auswahl"), this);
    auswahl_knopf_->setObjectName(QStringLiteral("Auswahl"));
    auswahl_knopf_->setGeometry(hier::Breite - hier::Knopf_Breite - hier::Rand,
                                hier::Höhe - hier::Rand - hier::Knopf_Höhe, hier::Knopf_Breite, hier::Knopf_Höhe);
    auswahl_knopf_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    setTabOrder(tree_, cancel_);
    setTabOrder(cancel_, auswahl_knopf_);

    connect(auswahl_knopf_, &QPushButton::clicked, this, [this] { Auswahl_Click(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(tree_, &QTreeView::doubleClicked, this, [this](const QModelIndex&) { Auswahl_Click(); });
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Hinweis_Zeigen(); });

    // The user's font and the screen's scale, then as tall as the work area
    // allows less 40 pixels: the tree takes the gain, the buttons move down.
    Apply_User_Font(dienste, this, QString());
    Scale_Controls(dienste, this);
    const int innen = height();
    int32_t gewinn = 0;
    if (dienste.Screens) {
        Get_Work_Area(dienste);
        if (dienste.Work_Area_Height > 0) {
            const int höhe =
                D83_Auswahl::Höhe(innen, dienste.Work_Area_Height - (frameGeometry().height() - innen), gewinn);
            resize(width(), höhe);
        }
    }
    tree_->resize(tree_->width(), tree_->height() + gewinn);
    for (QWidget* w : std::initializer_list<QWidget*>{cancel_, auswahl_knopf_, hinweis_})
        w->move(w->x(), w->y() + gewinn);
    rahmen_ = XP_Border_Control(this, tree_);
    setFixedSize(size());
    // The reason line grows upwards from its place above the buttons, and
    // the tree gives way.
    hinweis_unten_ = hinweis_->y() + hinweis_->height();
    hinweis_mindest_ = hinweis_->height();
    abstand_ = hinweis_->y() - (tree_->y() + tree_->height());
    Hinweis_Zeigen();
}

void D83_OZ_Form::Baum_Neu()
{
    modell_.Neu();
    Hinweis_Zeigen();
}

void D83_OZ_Form::Auf_Nummer(const QString& oz)
{
    const QModelIndex knoten = modell_.Index_Von(a_.Knoten_Von(oz));
    if (!knoten.isValid()) return;
    for (QModelIndex oben = knoten.parent(); oben.isValid(); oben = oben.parent()) tree_->expand(oben);
    tree_->setCurrentIndex(knoten);
    tree_->scrollTo(knoten);
}

void D83_OZ_Form::Hinweis_Zeigen()
{
    const QModelIndex jetzt = tree_->currentIndex();
    // A path breaks at its "/", so that a long one stays whole in sight.
    hinweis_->setText(a_.Hinweis(modell_.Knoten(jetzt)).replace(QLatin1Char('/'), QStringLiteral("/\u200B")));
    // Its room of two lines at least, and every line of the text; while the
    // window is shown the line does not shrink again, so that the rows do
    // not jump as the keys move through the tree. The tree keeps three rows.
    const int nötig = hinweis_->text().isEmpty() ? 0 : hinweis_->heightForWidth(hinweis_->width());
    const int zeile = std::max(tree_->sizeHintForRow(0), hinweis_->fontMetrics().height());
    const int höchstens = hinweis_unten_ - abstand_ - tree_->y() - 3 * zeile - 2 * tree_->frameWidth();
    const int höhe = std::max(0, std::min(std::max({hinweis_mindest_, nötig, hinweis_höhe_}), höchstens));
    if (isVisible()) hinweis_höhe_ = höhe;
    hinweis_->setGeometry(hinweis_->x(), hinweis_unten_ - höhe, hinweis_->width(), höhe);
    tree_->resize(tree_->width(), hinweis_unten_ - höhe - abstand_ - tree_->y());
    if (rahmen_) rahmen_->setGeometry(tree_->geometry().adjusted(-1, -1, 1, 1));
    if (jetzt.isValid()) tree_->scrollTo(jetzt);
}

void D83_OZ_Form::Auswahl_Click()
{
    if (a_.Wählen(modell_.Knoten(tree_->currentIndex()))) hide();
}

void D83_OZ_Form::Cancel_Click()
{
    a_.Abbrechen();
    hide();
}

void D83_OZ_Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const QModelIndex jetzt = tree_->currentIndex();
    const QModelIndex knoten = jetzt.isValid() ? jetzt : modell_.index(0, 0);
    // Qt makes a node current without selecting it when the tree takes the
    // focus: only a faint focus frame would show which one the keys move from.
    if (knoten.isValid() && !tree_->selectionModel()->isSelected(knoten)) tree_->setCurrentIndex(knoten);
    hinweis_höhe_ = 0;
    Hinweis_Zeigen();
}

void D83_OZ_Form::keyPressEvent(QKeyEvent* event)
{
    // The window sees its keys before its controls.
    if (event->key() == Qt::Key_F3) {
        Auswahl_Click();
        return;
    }
    if (event->key() == Qt::Key_F2 || event->key() == Qt::Key_Escape) {
        Cancel_Click();
        return;
    }
    // Enter on a button presses it; in the tree it takes the node, as a
    // double click does. (Neither button is a default one: Enter in the tree
    // would else press "Abbruch".)
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* knopf = qobject_cast<QPushButton*>(focusWidget()))
            knopf->click();
        else
            Auswahl_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void D83_OZ_Form::closeEvent(QCloseEvent* event)
{
    a_.Abbrechen();
    event->ignore();
    hide();
}
