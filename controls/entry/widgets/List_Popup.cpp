/*
 * Shows a control's entries in a popup window and reports the row the user picks. Open points the
 * model at the caller's list, sizes the window to its rows, places it by the control and gives the
 * view the focus. A click or the Enter key goes through Pick, which closes the popup and calls
 * On_Pick; Escape and F4 close it without a pick. The entries are read from the caller's list
 * whenever the view asks, so Reset_Items must follow a change to them.
 */
#include "controls/entry/widgets/List_Popup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

// Holds a pointer to the list, not a copy. The pointer stays set after the popup closes, so the
// list must outlive the popup or be replaced by another Open.
class List_Popup::Items_Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    void Set_Items(const List_Items* items)
    {
        beginResetModel();
        items_ = items;
        endResetModel();
    }
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A valid parent means the view asks for children of a row; a flat list has none.
        return parent.isValid() || !items_ ? 0 : items_->Count();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!items_ || role != Qt::DisplayRole) return QVariant();
        return items_->Text(index.row());
    }

private:
    const List_Items* items_ = nullptr;
};

List_Popup::List_Popup(QWidget* owner) : QFrame(owner, Qt::Popup)
{
    setObjectName(QStringLiteral("Liste"));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    model_ = new Items_Model(this);
    view_ = new QListView(this);
    view_->setModel(model_);
    // Lets the view measure one row for all of them, which keeps long lists quick to open.
    view_->setUniformItemSizes(true);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setMouseTracking(true);
    view_->viewport()->installEventFilter(this);
    view_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    // The highlight follows the mouse, as in the system's lists.
    connect(view_, &QListView::entered, this, [this](const QModelIndex& i) { view_->setCurrentIndex(i); });
    connect(view_, &QListView::clicked, this, [this](const QModelIndex& i) { Pick(i.row()); });
}

void List_Popup::Open(const List_Items& items, const QRect& owner_global, int width, const QFont& font,
                      const QColor& back, const QColor& fore)
{
    // List and font come first, since the row height below is measured from both.
    model_->Set_Items(&items);
    view_->setFont(font);
    QPalette p = view_->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, fore);
    view_->setPalette(p);
    // An empty list has no row to measure, so the font's height plus 2 stands in.
    const int row_height = std::max(items.Count() > 0 ? view_->sizeHintForRow(0) : QFontMetrics(font).height() + 2, 1);
    const int rows = std::clamp(items.Count(), 1, Visible_Rows);
    // The 2 are the frame's one-pixel lines above and below: 3 rows of 18 give 56. An empty list
    // still gets the height of one row.
    const int height = rows * row_height + 2;
    // With nothing selected the highlight starts on the first row, so Enter picks that one.
    if (items.Count() > 0) view_->setCurrentIndex(model_->index(std::max(items.Selected(), 0)));
    // Below the control; above it when the screen ends first.
    QPoint at = owner_global.bottomLeft() + QPoint(0, 1);
    if (const QScreen* screen = QGuiApplication::screenAt(owner_global.center())) {
        const QRect avail = screen->availableGeometry();
        // QRect::bottom() is the last row inside, hence the + 1. With the screen ending at 1080, a
        // popup of 100 at y 1000 would reach 1100 and goes above, but only if it fits there;
        // otherwise it stays below.
        if (at.y() + height > avail.bottom() + 1 && owner_global.top() - height >= avail.top())
            at.setY(owner_global.top() - height);
    }
    setGeometry(QRect(at, QSize(std::max(width, 10), height)));
    show();
    // Scrolled only after show(), when the view has its final size.
    if (items.Selected() >= 0) view_->scrollTo(model_->index(items.Selected()), QAbstractItemView::PositionAtTop);
    view_->setFocus(Qt::PopupFocusReason);
}

void List_Popup::Reset_Items() { model_->Reset(); }

void List_Popup::Pick(int row)
{
    // Closed before the hook runs, so the owner handles the pick with the popup already gone. Row
    // -1, from Enter without a current row, only closes.
    hide();
    if (On_Pick && row >= 0) On_Pick(row);
}

bool List_Popup::eventFilter(QObject* watched, QEvent* event)
{
    // The view has the focus, so its keys are caught here before it handles them; true stops them
    // from going further.
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: Pick(view_->currentIndex().isValid() ? view_->currentIndex().row() : -1); return true;
        case Qt::Key_Escape:
        case Qt::Key_F4: hide(); return true;
        default: break;
        }
    }
    return QFrame::eventFilter(watched, event);
}
