#include "gridcontrol/widgets/Grid_Control.h"

#include "common/Zugriffstaste.h"
#include "hosting/Control_Environment.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QToolTip>
#include <QVBoxLayout>

// A table view that asks its control before an edit starts, and tells it
// when an editor's text is being written and when the editor has closed.
class Grid_Table : public QTableView {
public:
    Grid_Table(Grid_Control& owner, QWidget* parent) : QTableView(parent), owner_(owner) {}

    // Closes the open editor of this view (the text written or not, as hint says).
    void Editor_Schließen(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) { closeEditor(editor, hint); }
    // Opens the cell's editor as an edit key does; false where the host refuses.
    bool Bearbeiten(const QModelIndex& index, QEvent* taste) { return edit(index, EditKeyPressed, taste); }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override
    {
        if (trigger != NoEditTriggers && trigger != CurrentChanged && index.isValid() &&
            (index.flags() & Qt::ItemIsEditable) && state() != EditingState) {
            if (!owner_.Ask_Edit(index)) return false;
        }
        return QTableView::edit(index, trigger, event);
    }
    // An editor that a rebuild of the rows took away while it wrote (the
    // view hides what it lets go) has nothing left to write or close.
    void commitData(QWidget* editor) override
    {
        if (editor && editor->isHidden()) return;
        owner_.schreibt_ = true;
        QTableView::commitData(editor);
        owner_.schreibt_ = false;
    }
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        if (!editor || !editor->isHidden()) QTableView::closeEditor(editor, hint);
        owner_.Bearbeitungen_Nachreichen(wechselt_);
    }
    // A key that moves the current cell (the editor lets it through to the
    // view) ends the edit first, as Enter does: the text is written and the
    // host hears of it while the cell is still current, so the rows it
    // rebuilds show that cell again; the move then starts from it. Moved
    // first, the view would lose its target to the rebuild and no cell
    // would be current.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (state() == EditingState && Bewegt_Zelle(event->key())) {
            QWidget* editor = owner_.editor_.data();
            if (editor && editor->isVisible() && editor->parentWidget() == viewport()) {
                commitData(editor);
                closeEditor(editor, QAbstractItemDelegate::NoHint);
            }
        }
        QTableView::keyPressEvent(event);
    }
    // Another current cell closes the editor of the last one halfway
    // through the change.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        wechselt_ = true;
        QTableView::currentChanged(current, previous);
        wechselt_ = false;
    }

private:
    static bool Bewegt_Zelle(int key)
    {
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: return true;
        default: return false;
        }
    }

    Grid_Control& owner_;
    bool wechselt_ = false;
};

namespace {
namespace hier {

// A picture cell's editor carries a button (what it opens is the host's).
bool Mit_Knopf(const Grid_Model& m, int32_t c)
{
    if (c < 1 || c > m.Column_Count()) return false;
    const Grid_Model_Column& col = m.Column(c);
    return col.Type == Grid_Type::Text_Image && col.Image_Shown && col.Image > 0 && col.Image <= m.Picture_Count();
}

// F4 and Alt+Down open a drop-down's list: they press a cell's button too,
// so that a keyboard user reaches what it opens.
bool Öffnet_Knopf(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = e.modifiers() & ~Qt::KeypadModifier;
    return (e.key() == Qt::Key_F4 && m == Qt::NoModifier) || (e.key() == Qt::Key_Down && m == Qt::AltModifier);
}

// Presses the button of the open editor; false when it has none.
bool Knopf_Drücken(QWidget* editor)
{
    QAction* knopf = editor ? editor->findChild<QAction*>(QStringLiteral("Zellen_Knopf")) : nullptr;
    if (!knopf) return false;
    knopf->trigger();
    return true;
}

}  // namespace hier
}  // namespace

// The cell editor: the column's maximum length, every typed character shown
// to the host first (Key_Press), and a button for picture cells.
class Grid_Delegate : public QStyledItemDelegate {
public:
    Grid_Delegate(Grid_Control& owner, QObject* parent) : QStyledItemDelegate(parent), owner_(owner) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        const Grid_Model& m = owner_.model_;
        const int32_t c = index.column() + 1;
        if (c >= 1 && c <= m.Column_Count()) {
            const Grid_Model_Column& col = m.Column(c);
            if (col.Max_Length > 0) edit->setMaxLength(col.Max_Length);
            edit->setAlignment(col.Alignment == 1 ? Qt::AlignRight : Qt::AlignLeft);
            if (hier::Mit_Knopf(m, c)) {
                QAction* a = edit->addAction(m.Picture_Icon(col.Image), QLineEdit::TrailingPosition);
                a->setObjectName(QStringLiteral("Zellen_Knopf"));
                Grid_Control* o = &owner_;
                // The cell the editor was opened on: a dialog the button opens
                // may close the editor and move the current cell.
                const QPersistentModelIndex zelle(index);
                QObject::connect(a, &QAction::triggered, o, [o, zelle] {
                    if (zelle.isValid()) emit o->Cell_Button_Click(zelle.row() + 1, zelle.column() + 1);
                });
            }
        }
        // The view installs the delegate as the editor's event filter
        // (eventFilter below) once createEditor has returned.
        // The editor's own menu, each entry chosen by a letter as in every menu of the suite.
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(edit, &QWidget::customContextMenuRequested, edit,
                         [edit](const QPoint& pos) { Feldmenü_Zeigen(*edit, edit->mapToGlobal(pos)); });
        owner_.editor_ = edit;
        (void)option;
        return edit;
    }

    // The current cell, while the keys are in the grid, shows a frame in the
    // grid's selection border colour in place of the style's own mark: that
    // is a shade of the row's colour, which an error's fill (or any cell's
    // own colour) hides, and a keyboard user would not see where the keys
    // stand.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem ohne = option;
        ohne.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, ohne, index);
        if (!(option.state & QStyle::State_HasFocus)) return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(Qt_Farbe(owner_.model_.Look().Selection_Border_Color), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

protected:
    // The selection changes a row's background only: a cell's own text
    // colour (the grey of a row switched off) stays visible in the selected
    // row too.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant fore = index.data(Qt::ForegroundRole);
        if (fore.canConvert<QColor>()) option->palette.setColor(QPalette::HighlightedText, fore.value<QColor>());
        // A cell that shows an error keeps its colour in the current row:
        // under the row's colour the error could not be seen.
        if ((option->state & QStyle::State_Selected) && owner_.model_.Cell_Error(index.row() + 1, index.column() + 1))
            option->state &= ~QStyle::State_Selected;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Ctrl+Page Up and Down move on from the cell being edited as Page
        // Up and Down do: a shortcut of the window (its pages) leaves them
        // to the edit.
        if (event->type() == QEvent::ShortcutOverride) {
            auto* e = static_cast<QKeyEvent*>(event);
            if (((e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) &&
                 (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) ||
                (hier::Öffnet_Knopf(*e) && watched->findChild<QAction*>(QStringLiteral("Zellen_Knopf")))) {
                e->accept();
                return true;
            }
        }
        if (event->type() == QEvent::KeyPress) {
            auto* e = static_cast<QKeyEvent*>(event);
            if (hier::Öffnet_Knopf(*e) && hier::Knopf_Drücken(qobject_cast<QWidget*>(watched))) return true;
            // Ctrl+Tab leaves the grid from the editor too, where Tab alone
            // goes on to the next cell.
            if (owner_.Verlassen(*e)) return true;
            int32_t code = 0;
            if (e->key() == Qt::Key_Backspace)
                code = 8;
            else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
                code = 13;
            else if (!e->text().isEmpty() && e->text().at(0).unicode() >= 32)
                code = e->text().at(0).unicode();
            if (code != 0 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                const int32_t vorher = code;
                emit owner_.Key_Press(code);
                if (code == 0) return true;
                if (code != vorher) {
                    if (auto* edit = qobject_cast<QLineEdit*>(watched)) edit->insert(QString(QChar(code)));
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    Grid_Control& owner_;
};

// The filter row or the footer row: one cell per shown column, laid out with
// the table's header, painted from the model's column texts.
class Grid_Strip : public QWidget {
public:
    enum Kind { Filter, Footer };
    Grid_Strip(Kind kind, Grid_Model& model, QTableView& table, QWidget* parent)
        : QWidget(parent), kind_(kind), model_(model), table_(table)
    {
        setAutoFillBackground(false);
        if (kind_ == Filter) {
            editor_ = new QLineEdit(this);
            editor_->hide();
            editor_->setFrame(false);
            connect(editor_, &QLineEdit::editingFinished, this, [this] { Commit(); });
        }
    }
    std::function<void(int32_t, const QString&)> On_Filter;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const Farbe back = kind_ == Filter ? model_.Look().Filter_Back_Color : model_.Look().Footer_Back_Color;
        p.fillRect(rect(), Qt_Farbe(back));
        p.setPen(Qt_Farbe(model_.Look().Grid_Line_Color));
        p.setFont(model_.Cell_Font());
        const QHeaderView* h = table_.horizontalHeader();
        const int x0 = table_.viewport()->x() + table_.x() - x();
        for (int v = 0; v < h->count(); ++v) {
            const int logical = h->logicalIndex(v);
            if (h->isSectionHidden(logical)) continue;
            const QRect r(x0 + h->sectionViewportPosition(logical), 0, h->sectionSize(logical), height());
            if (r.right() < 0 || r.left() > width()) continue;
            const Grid_Model_Column& col = model_.Column(logical + 1);
            QString text = kind_ == Filter ? col.Filter_Text : col.Footer_Text;
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            p.setPen(Qt_Farbe(model_.Look().Grid_Line_Color));
            p.drawLine(r.topRight(), r.bottomRight());
            p.setPen(Qt::black);
            const Qt::Alignment a = col.Alignment == 1 ? Qt::AlignRight : Qt::AlignLeft;
            p.drawText(r.adjusted(4, 0, -4, 0), int(a | Qt::AlignVCenter), text);
        }
        p.setPen(Qt_Farbe(model_.Look().Grid_Line_Color));
        p.drawLine(0, height() - 1, width(), height() - 1);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (kind_ != Filter) return;
        const QHeaderView* h = table_.horizontalHeader();
        const int x0 = table_.viewport()->x() + table_.x() - x();
        const int logical = h->logicalIndexAt(e->position().toPoint().x() - x0);
        if (logical < 0) return;
        const Grid_Model_Column& col = model_.Column(logical + 1);
        if (col.Filter_Locked) return;
        column_ = logical + 1;
        editor_->setGeometry(x0 + h->sectionViewportPosition(logical), 1, h->sectionSize(logical) - 1, height() - 2);
        editor_->setText(col.Filter_Text);
        editor_->show();
        editor_->setFocus();
    }

private:
    void Commit()
    {
        if (column_ < 1 || !editor_->isVisible()) return;
        const int32_t c = column_;
        column_ = 0;
        editor_->hide();
        const QString text = editor_->text();
        model_.Edit_Filter(c, text);
        if (On_Filter) On_Filter(c, text);
        update();
    }
    Kind kind_;
    Grid_Model& model_;
    QTableView& table_;
    QLineEdit* editor_ = nullptr;
    int32_t column_ = 0;
};

namespace {
namespace hier {

// The headings' style: the desktop's, but for the heading's text, which is
// drawn as Qt's common style draws it, in the colour the table's style
// sheet gives (Header_Fore_Color). A style may draw it in a colour of its
// own whatever palette or sheet say (GNOME's draws grey, too faint on the
// table's heading colour).
class Kopf_Stil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_HeaderLabel)
            QCommonStyle::drawControl(element, option, painter, widget);
        else
            QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// One for the application, as its style is, and gone with it.
QStyle* Kopf_Stil_Der_Anwendung()
{
    static QPointer<QStyle> stil;
    if (!stil) {
        stil = new Kopf_Stil(QStyleFactory::create(Desktop_Stil_Name()));
        stil->setParent(qApp);
    }
    return stil;
}

int32_t Shift_Of(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

int32_t Button_Of(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

void Setup_Table(QTableView* t, Grid_Model& model)
{
    t->setModel(&model);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->setWordWrap(false);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setSectionsMovable(true);
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setStyle(Kopf_Stil_Der_Anwendung());
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    // The arrow keys move within the grid; Tab and Shift+Tab go on to the
    // next control, as from every other control of a window.
    t->setTabKeyNavigation(false);
}

}  // namespace hier
}  // namespace

Grid_Control::Grid_Control(Grid_Model& model, QWidget* parent) : QWidget(parent), model_(model)
{
    // Every part of the grid has a colour of its own (its look), on which
    // the classic scheme's text stays readable whatever the application's
    // palette: the program takes the classic one, a host may keep the
    // desktop's.
    if (const QPalette klassisch = Klassische_Farben();
        Desktop_Setzt_Farben() && !(QApplication::palette() == klassisch)) {
        setPalette(klassisch);
        Palette_Durchreichen(*this);
    }
    Build_Layout();
    Setup_Frozen();
    Connect_View();
    Connect_Model();
    Sync_Look();
    Sync_Columns();
    Sync_Current();
}

// Caption, filter row, table and footer from top to bottom.
void Grid_Control::Build_Layout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    caption_ = new QLabel(this);
    caption_->setMargin(4);
    table_ = new Grid_Table(*this, this);
    filter_ = new Grid_Strip(Grid_Strip::Filter, model_, *table_, this);
    footer_ = new Grid_Strip(Grid_Strip::Footer, model_, *table_, this);
    layout->addWidget(caption_);
    layout->addWidget(filter_);
    layout->addWidget(table_, 1);
    layout->addWidget(footer_);
    hier::Setup_Table(table_, model_);
}

// The frozen columns: a second table over the first, sharing its selection
// and its vertical scrolling.
void Grid_Control::Setup_Frozen()
{
    frozen_ = new Grid_Table(*this, table_);
    hier::Setup_Table(frozen_, model_);
    frozen_->setSelectionModel(table_->selectionModel());
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->horizontalHeader()->setSectionsMovable(false);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->hide();
    connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, table_->verticalScrollBar(),
            &QScrollBar::setValue);
    // The frozen columns never move sideways, whatever cell becomes current.
    connect(frozen_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (v != 0) frozen_->horizontalScrollBar()->setValue(0);
    });
}

// What the user does in the view reaches the model and the control's signals.
void Grid_Control::Connect_View()
{
    filter_->On_Filter = [this](int32_t c, const QString& t) { emit Filter_Changed(c, t); };

    for (QTableView* t : {static_cast<QTableView*>(table_), static_cast<QTableView*>(frozen_)}) {
        t->viewport()->installEventFilter(this);
        t->horizontalHeader()->viewport()->installEventFilter(this);
        connect(t, &QTableView::doubleClicked, this,
                [this](const QModelIndex& i) { emit Double_Click(i.row() + 1, i.column() + 1); });
        t->setItemDelegate(new Grid_Delegate(*this, t));
        t->installEventFilter(this);
    }

    // While the rows are rebuilt the view forgets its current cell and may
    // move; what the model keeps is what the view shows again afterwards.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                if (syncing_ || im_reset_) return;
                model_.Set_Current_Row(now.isValid() ? now.row() + 1 : 0);
            });
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                Fehler_Zeigen(true);
                if (syncing_ || im_reset_ || !now.isValid()) return;
                syncing_ = true;
                model_.Set_Current_Column(now.column() + 1);
                syncing_ = false;
            });
    connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (!syncing_ && !im_reset_) model_.Set_Horizontal_Scroll(v);
        filter_->update();
        footer_->update();
    });
    connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_ || im_reset_) return;
        syncing_ = true;
        model_.Set_Vertical_Scroll(v);
        syncing_ = false;
    });
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (!syncing_) {
            syncing_ = true;
            model_.Set_Column_Width(logical + 1, size * model_.Twips_Per_Pixel);
            syncing_ = false;
        }
        frozen_->setColumnWidth(logical, size);
        Place_Frozen();
        filter_->update();
        footer_->update();
    });
    connect(table_->horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int logical, int, int to) {
        if (syncing_) return;
        syncing_ = true;
        model_.Set_Column_Position(logical + 1, to + 1);
        syncing_ = false;
        filter_->update();
        footer_->update();
    });
}

// What changes in the model shows in the view.
void Grid_Control::Connect_Model()
{
    connect(&model_, &Grid_Model::Columns_Changed, this, [this] {
        if (!syncing_) Sync_Columns();
    });
    connect(&model_, &Grid_Model::Current_Row_Changed, this, [this](int32_t old_row, int32_t new_row) {
        Sync_Current();
        if (old_row != new_row) emit Row_Change(old_row, new_row);
    });
    connect(&model_, &Grid_Model::Current_Column_Changed, this, [this] {
        if (!syncing_) Sync_Current();
    });
    connect(&model_, &Grid_Model::Scroll_Changed, this, [this] {
        if (!syncing_) Sync_Scroll();
    });
    // Rows the filter leaves out are hidden; a reset or a sort brings them back
    // in the view, so they are hidden again after each.
    connect(&model_, &Grid_Model::Rows_Shown_Changed, this, [this] { Sync_Rows(); });
    // The rows rebuilt: an editor still open is closed first, so that none
    // outlives the rows it was opened on; afterwards the view shows the
    // model's current cell and scroll positions again.
    connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        im_reset_ = true;
        // One whose text is being written right now the reset lets go itself.
        if (!schreibt_) Cancel_Edit();
    });
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        Sync_Rows();
        Sync_Columns();
        Sync_Scroll();
        Sync_Current();
        im_reset_ = false;
        Fehler_Zeigen(true);
    });
    connect(&model_, &QAbstractItemModel::layoutChanged, this, [this] { Sync_Rows(); });
    // The current cell found wrong (or right) after the keys reached it:
    // an edit checked, the rows rebuilt.
    connect(&model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& von, const QModelIndex& bis) {
        const QModelIndex i = table_->currentIndex();
        if (i.isValid() && i.row() >= von.row() && i.row() <= bis.row()) Fehler_Zeigen(true);
    });
    connect(&model_, &Grid_Model::Display_Changed, this, [this] {
        Sync_Look();
        table_->viewport()->update();
        frozen_->viewport()->update();
        filter_->update();
        footer_->update();
    });
    // An edit reaches the host once its editor has closed: what the host
    // does then (a rebuild of the rows) finds no editor open.
    connect(&model_, &Grid_Model::Cell_Edit_Finished, this, [this](int32_t r, int32_t c) {
        if (schreibt_)
            nachzureichen_.emplace_back(r, c);
        else
            emit Edit_Finished(r, c);
    });
    connect(&model_, &Grid_Model::Cell_Checked_By_User, this,
            [this](int32_t r, int32_t c) { emit Check_Changed(r, c); });
    connect(&model_, &Grid_Model::Cell_Edited, this,
            [this](int32_t r, int32_t c, const QString& o, const QString& n, bool& cancel) {
                emit Edit_End(r, c, o, n, cancel);
            });
}

// A grid taken away while a cell is still being edited (its window deleted
// without being closed first): the editor, losing the focus as the window
// goes, would write through this grid's model and its host after they are
// gone. What it holds is dropped; a window's close has ended the edit before.
Grid_Control::~Grid_Control()
{
    if (QWidget* edit = editor_.data()) edit->removeEventFilter(table_->itemDelegate());
}

QTableView* Grid_Control::Table() { return table_; }

QPixmap Grid_Control::Grab() { return grab(); }

void Grid_Control::Edit_Cell(int32_t row, int32_t column)
{
    const QModelIndex i = model_.index(row - 1, column - 1);
    if (!i.isValid()) return;
    table_->setCurrentIndex(i);
    static_cast<QTableView*>(table_)->edit(i);
}

void Grid_Control::Cancel_Edit()
{
    QWidget* edit = editor_.data();
    if (!edit || !edit->isVisible()) return;
    // The view whose cell it edits: the table's or the frozen columns'.
    for (Grid_Table* t : {table_, frozen_})
        if (edit->parentWidget() == t->viewport()) {
            t->Editor_Schließen(edit, QAbstractItemDelegate::RevertModelCache);
            return;
        }
}

// Runs what the event loop reaches next, once however often it is asked
// until then; the caller clears the flag when it runs.
void Grid_Control::Einmal_Später(bool& geplant, std::function<void()> tun)
{
    if (geplant) return;
    geplant = true;
    QMetaObject::invokeMethod(this, std::move(tun), Qt::QueuedConnection);
}

void Grid_Control::Bearbeitungen_Nachreichen(bool später)
{
    if (nachzureichen_.empty()) return;
    // The view is changing its current cell: the host, which may rebuild
    // the rows, hears of the edit once the view is done with it.
    if (später) return Einmal_Später(nachreichen_geplant_, [this] { Bearbeitungen_Nachreichen(false); });
    nachreichen_geplant_ = false;
    std::vector<std::pair<int32_t, int32_t>> edits;
    edits.swap(nachzureichen_);
    for (const auto& [r, c] : edits) emit Edit_Finished(r, c);
}

// Ctrl+Tab and Ctrl+Shift+Tab leave the grid as Tab and Shift+Tab do from
// a cell, which the view would take for a move to the next cell; from a
// cell's editor too, whose text is written as the focus leaves it.
bool Grid_Control::Verlassen(const QKeyEvent& taste)
{
    if ((taste.key() != Qt::Key_Tab && taste.key() != Qt::Key_Backtab) || !(taste.modifiers() & Qt::ControlModifier))
        return false;
    focusNextPrevChild(taste.key() == Qt::Key_Tab && !(taste.modifiers() & Qt::ShiftModifier));
    return true;
}

void Grid_Control::Fehler_Zeigen(bool später)
{
    // The view, the model and the host finish the change first (a rebuild
    // of the rows moves the cell), and many changes at once show one tip.
    if (später) return Einmal_Später(fehler_geplant_, [this] { Fehler_Zeigen(false); });
    fehler_geplant_ = false;
    const QModelIndex i = table_->currentIndex();
    const bool tasten = table_->hasFocus() && !(editor_ && editor_->isVisible());
    const QString fehler = tasten && i.isValid() && model_.Cell_Error(i.row() + 1, i.column() + 1)
                               ? model_.Cell_Tooltip(i.row() + 1, i.column() + 1)
                               : QString();
    // The frozen columns stand over the table's first ones.
    QTableView* t = table_;
    if (frozen_->isVisible() && frozen_->viewport()->rect().intersects(frozen_->visualRect(i))) t = frozen_;
    const QRect zelle = t->visualRect(i).intersected(t->viewport()->rect());
    if (!fehler.isEmpty() && !zelle.isEmpty()) {
        QToolTip::showText(t->viewport()->mapToGlobal(zelle.bottomLeft()), fehler, t->viewport());
        fehler_gezeigt_ = true;
    } else if (fehler_gezeigt_) {
        QToolTip::hideText();
        fehler_gezeigt_ = false;
    }
}

int32_t Grid_Control::Current_Column() const
{
    const QModelIndex i = table_->currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

bool Grid_Control::Ask_Edit(const QModelIndex& index)
{
    bool cancel = false;
    emit Edit_Begin(index.row() + 1, index.column() + 1, cancel);
    return !cancel;
}

bool Grid_Control::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_->viewport() && event->type() == QEvent::Resize) Place_Frozen();
    for (QTableView* t : {static_cast<QTableView*>(table_), static_cast<QTableView*>(frozen_)}) {
        if (watched == t && event->type() == QEvent::KeyPress && Verlassen(*static_cast<QKeyEvent*>(event)))
            return true;
        if (watched == t && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            Fehler_Zeigen(true);
        // On a cell with a button that is not being edited the key opens
        // the editor first, as F2 does; where the host refuses the edit
        // the key does what it always does.
        if (watched == t && event->type() == QEvent::KeyPress && !(editor_ && editor_->isVisible()) &&
            hier::Öffnet_Knopf(*static_cast<QKeyEvent*>(event))) {
            const QModelIndex i = t->currentIndex();
            if (i.isValid() && hier::Mit_Knopf(model_, i.column() + 1) && (i.flags() & Qt::ItemIsEditable)) {
                if (static_cast<Grid_Table*>(t)->Bearbeiten(i, event) && editor_ && editor_->isVisible() &&
                    hier::Knopf_Drücken(editor_.data()))
                    return true;
            }
        }
        if (watched == t && event->type() == QEvent::KeyPress && !(editor_ && editor_->isVisible()) &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            const QModelIndex i = t->currentIndex();
            if (i.isValid()) {
                int32_t flag = 1;
                emit Delete_Request(i.row() + 1, i.column() + 1, flag);
            }
            return true;
        }
        if (watched == t->viewport() && event->type() == QEvent::ToolTip) {
            auto* e = static_cast<QHelpEvent*>(event);
            const QModelIndex i = t->indexAt(e->pos());
            if (i.isValid() && model_.Cell_Tooltip(i.row() + 1, i.column() + 1).isEmpty())
                emit Cell_Tip_Request(i.row() + 1, i.column() + 1);
        }
        // The Menu key and Shift+F10: a right click on the current cell.
        if (watched == t && event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            const QModelIndex i = t->currentIndex();
            if (i.isValid()) model_.Set_Current_Row(i.row() + 1);
            emit Mouse_Down(2, 0, i.isValid() ? i.row() + 1 : 0, i.isValid() ? i.column() + 1 : 0);
            return true;
        }
        if (watched == t->viewport() && event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint();
            const int r = t->rowAt(p.y()), c = t->columnAt(p.x());
            if (e->button() == Qt::RightButton && r >= 0) model_.Set_Current_Row(r + 1);
            emit Mouse_Down(hier::Button_Of(e->button()), hier::Shift_Of(e->modifiers()), r < 0 ? 0 : r + 1,
                            c < 0 ? 0 : c + 1);
        }
        if (watched == t->horizontalHeader()->viewport() && event->type() == QEvent::ToolTip) {
            auto* e = static_cast<QHelpEvent*>(event);
            const int c = t->horizontalHeader()->logicalIndexAt(e->pos());
            if (c >= 0) {
                QString tip, text2;
                bool flag = false;
                int32_t value = 0;
                emit Tip_Text_Request(c + 1, tip, flag, text2, value);
                if (!tip.trimmed().isEmpty())
                    QToolTip::showText(e->globalPos(), tip.trimmed(), t->horizontalHeader());
                else
                    QToolTip::hideText();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Grid_Control::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Place_Frozen();
}

void Grid_Control::Sync_Columns()
{
    syncing_ = true;
    QHeaderView* h = table_->horizontalHeader();
    const int tpp = std::max(1, model_.Twips_Per_Pixel);
    for (int32_t i = 1; i <= model_.Column_Count(); ++i) {
        const Grid_Model_Column& c = model_.Column(i);
        table_->setColumnHidden(i - 1, !c.Visible);
        const int px = (c.Width + tpp / 2) / tpp;
        table_->setColumnWidth(i - 1, px);
        frozen_->setColumnWidth(i - 1, px);
    }
    const std::vector<int32_t>& order = model_.Display_Order();
    for (std::size_t p = 0; p < order.size(); ++p) {
        const int logical = order[p] - 1;
        const int from = h->visualIndex(logical);
        if (from != static_cast<int>(p)) h->moveSection(from, static_cast<int>(p));
    }
    // The frozen view shows the leading display columns only.
    QHeaderView* fh = frozen_->horizontalHeader();
    for (std::size_t p = 0; p < order.size(); ++p) {
        const int logical = order[p] - 1;
        const int from = fh->visualIndex(logical);
        if (from != static_cast<int>(p)) fh->moveSection(from, static_cast<int>(p));
        frozen_->setColumnHidden(
            logical, static_cast<int32_t>(p) >= model_.Frozen_Columns() || !model_.Column(order[p]).Visible);
    }
    syncing_ = false;
    Place_Frozen();
    filter_->update();
    footer_->update();
}

void Grid_Control::Place_Frozen()
{
    if (model_.Frozen_Columns() <= 0) {
        frozen_->hide();
        return;
    }
    int w = 0;
    const std::vector<int32_t>& order = model_.Display_Order();
    for (int32_t p = 0; p < model_.Frozen_Columns() && p < static_cast<int32_t>(order.size()); ++p)
        if (model_.Column(order[static_cast<std::size_t>(p)]).Visible)
            w += table_->columnWidth(order[static_cast<std::size_t>(p)] - 1);
    frozen_->horizontalHeader()->setFixedHeight(table_->horizontalHeader()->height());
    frozen_->setGeometry(table_->verticalHeader()->width() + table_->frameWidth(), table_->frameWidth(), w,
                         table_->viewport()->height() + table_->horizontalHeader()->height());
    frozen_->show();
    frozen_->raise();
}

void Grid_Control::Sync_Current()
{
    syncing_ = true;
    const int32_t r = model_.Current_Row();
    if (r > 0) {
        // The model's current column, else the view's, else the first shown;
        // a hidden column gives way to the first shown.
        const QModelIndex cur = table_->currentIndex();
        int col = model_.Current_Column() >= 1 ? model_.Current_Column() - 1 : cur.isValid() ? cur.column() : -1;
        if (col < 0 || table_->isColumnHidden(col)) {
            const QHeaderView* h = table_->horizontalHeader();
            col = std::max(0, h->logicalIndex(0));
            for (int v = 0; v < h->count(); ++v)
                if (!h->isSectionHidden(h->logicalIndex(v))) {
                    col = h->logicalIndex(v);
                    break;
                }
        }
        const QModelIndex i = model_.index(r - 1, col);
        table_->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        model_.Set_Current_Column(col + 1);
        if (!model_.Drawing_Suspended()) {
            // The cell brought into sight: the model keeps where that leaves the view.
            table_->scrollTo(i);
            model_.Set_Horizontal_Scroll(table_->horizontalScrollBar()->value());
            model_.Set_Vertical_Scroll(table_->verticalScrollBar()->value());
        }
    } else {
        table_->selectionModel()->clear();
    }
    syncing_ = false;
}

void Grid_Control::Sync_Rows()
{
    for (QTableView* t : {static_cast<QTableView*>(table_), static_cast<QTableView*>(frozen_)})
        for (int32_t r = 1; r <= model_.Row_Count(); ++r) {
            const bool hide = !model_.Row_Shown(r);
            if (t->isRowHidden(r - 1) != hide) t->setRowHidden(r - 1, hide);
        }
}

void Grid_Control::Sync_Scroll()
{
    syncing_ = true;
    table_->horizontalScrollBar()->setValue(model_.Horizontal_Scroll());
    table_->verticalScrollBar()->setValue(model_.Vertical_Scroll());
    syncing_ = false;
}

void Grid_Control::Sync_Look()
{
    const Grid_Look& l = model_.Look();
    caption_->setVisible(l.Caption_Visible);
    caption_->setText(model_.Caption());
    caption_->setFixedHeight(l.Caption_Height);
    filter_->setVisible(model_.Filter_Row_Visible());
    filter_->setFixedHeight(l.Filter_Height);
    footer_->setVisible(model_.Footer_Visible());
    // The footer's lines are never cut: the row grows to hold them all.
    int lines = 1;
    for (int32_t i = 1; i <= model_.Column_Count(); ++i)
        lines = std::max<int>(lines, int(model_.Column(i).Footer_Text.count(QStringLiteral("\r\n"))) + 1);
    footer_->setFixedHeight(std::max(l.Footer_Height, lines * QFontMetrics(model_.Cell_Font()).lineSpacing() + 6));
    const auto rgb = [](Farbe c) { return Qt_Farbe(c).name(); };
    const QString sheet = QStringLiteral(
                              "QTableView { background: %1; alternate-background-color: %2; gridline-color: %3;"
                              " selection-background-color: %4; selection-color: black; border: none; }"
                              " QHeaderView::section { background: %5; color: %6; border: none;"
                              " border-right: 1px solid %3; border-bottom: 1px solid %3; padding: 2px; }")
                              .arg(rgb(l.Back_Color), rgb(l.Alternate_Back_Color), rgb(l.Grid_Line_Color),
                                   rgb(l.Selection_Back_Color), rgb(l.Header_Back_Color), rgb(l.Header_Fore_Color));
    // A style sheet set again re-polishes the whole view, even when unchanged:
    // only a changed look is set (a grid refilled keeps its look).
    for (QTableView* t : {static_cast<QTableView*>(table_), static_cast<QTableView*>(frozen_)}) {
        if (t->styleSheet() != sheet) t->setStyleSheet(sheet);
        t->setShowGrid(l.Show_Grid_Lines);
        t->verticalHeader()->setDefaultSectionSize(std::max(8, l.Row_Height));
        t->horizontalHeader()->setVisible(l.Column_Headers_Visible);
        t->horizontalHeader()->setMinimumHeight(l.Header_Height);
        t->setAlternatingRowColors(false);
        t->setFont(model_.Cell_Font());
    }
    table_->horizontalHeader()->setSectionsMovable(l.Column_Moving);
    table_->horizontalHeader()->setStretchLastSection(false);
    const QString rand = QStringLiteral("Grid_Control { background: %1; }").arg(rgb(l.Border_Color));
    if (styleSheet() != rand) setStyleSheet(rand);
    setAutoFillBackground(true);
    if (!palette().isBrushSet(QPalette::Active, QPalette::Window) ||
        palette().color(QPalette::Window) != Qt_Farbe(l.Border_Color)) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt_Farbe(l.Border_Color));
        setPalette(pal);
    }
    const bool editing = model_.Edit_Allowed() || model_.Edit_On_Key();
    table_->setEditTriggers(
        editing ? (QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                   (model_.Edit_On_Key() ? QAbstractItemView::AnyKeyPressed : QAbstractItemView::NoEditTriggers))
                : QAbstractItemView::NoEditTriggers);
    Place_Frozen();
}
