#pragma once
// The opened list of the drop-down list: a popup window below the control
// (above it where the screen ends) that shows the entries of one item list
// in the lists' colours and font. Arrows, Page keys, Home and End move the
// highlight, a letter jumps to the next entry starting with it, Enter or a
// click picks the highlighted entry, Escape or a click elsewhere closes the
// list without a choice.
#include "controls/entry/List_Items.h"

#include <QAbstractListModel>
#include <QFrame>
#include <functional>

class QListView;

class List_Popup : public QFrame {
    Q_OBJECT
public:
    explicit List_Popup(QWidget* owner);

    // Shows the list's entries with its selection highlighted: width pixels
    // wide, under (or over) the owner's rectangle in global coordinates.
    void Open(const List_Items& items, const QRect& owner_global, int width, const QFont& font, const QColor& back,
              const QColor& fore);
    // The entries changed while the list is open.
    void Reset_Items();
    QListView* View() const { return view_; }
    // At most this many rows show at once.
    static constexpr int Visible_Rows = 12;

    // An entry was picked (by Enter or a click); the popup is closed by then.
    std::function<void(int32_t)> On_Pick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Items_Model;
    void Pick(int row);

    Items_Model* model_;
    QListView* view_;
};
