#pragma once
// The grid on screen: a table view over a Grid_Model with frozen leading
// columns, the caption row, the filter row and the footer row, and the events
// the hosts handle. It paints from the model and writes back only what the
// user changes (current row, sideways scroll, column widths and order).
#include "gridcontrol/Grid_Model.h"

#include <QPointer>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QKeyEvent;
class QLabel;
class Grid_Strip;
class Grid_Table;

class Grid_Control : public QWidget {
    Q_OBJECT
public:
    explicit Grid_Control(Grid_Model& model, QWidget* parent = nullptr);
    ~Grid_Control() override;

    Grid_Model& Model() { return model_; }
    QTableView* Table();
    // A picture of the grid as it stands on screen.
    QPixmap Grab();
    // Starts editing the cell, when the model lets it be edited.
    void Edit_Cell(int32_t row, int32_t column);
    // Closes an open cell editor without writing its text into the cell.
    void Cancel_Edit();
    // The column of the current cell (1-based; 0 none).
    int32_t Current_Column() const;

signals:
    // Mouse button pressed over the cells: button 1 left, 2 right, 4 middle;
    // shift 1 Shift, 2 Ctrl, 4 Alt; the cell under the cursor (0 when none).
    void Mouse_Down(int32_t button, int32_t shift, int32_t row, int32_t column);
    void Row_Change(int32_t old_row, int32_t new_row);
    // The grid asks for a column header's tip text.
    void Tip_Text_Request(int32_t column, QString& tip, bool& flag, QString& text2, int32_t& value);
    void Double_Click(int32_t row, int32_t column);
    void Edit_Begin(int32_t row, int32_t column, bool& cancel);
    void Edit_End(int32_t row, int32_t column, const QString& old_text, const QString& new_text, bool& cancel);
    // The user typed into the filter row of a column.
    void Filter_Changed(int32_t column, const QString& text);
    // An edit has been written into the cell.
    void Edit_Finished(int32_t row, int32_t column);
    // The user ticked or cleared a check box.
    void Check_Changed(int32_t row, int32_t column);
    // Delete pressed on a cell that is not being edited; flag 0 ignores it.
    void Delete_Request(int32_t row, int32_t column, int32_t& flag);
    // A key typed into a cell's editor: its character code; 0 swallows it,
    // another code is typed in its place.
    void Key_Press(int32_t& key);
    // The button inside the edited picture cell (row, column) was pressed:
    // clicked, or F4 or Alt+Down on the cell (its editor opened first).
    void Cell_Button_Click(int32_t row, int32_t column);
    // A cell's tooltip is wanted (the host may give the cell one).
    void Cell_Tip_Request(int32_t row, int32_t column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Grid_Table;
    friend class Grid_Delegate;
    void Build_Layout();
    void Setup_Frozen();
    void Connect_View();
    void Connect_Model();
    void Sync_Columns();
    void Sync_Look();
    void Sync_Current();
    void Sync_Scroll();
    void Sync_Rows();
    void Place_Frozen();
    bool Ask_Edit(const QModelIndex& index);
    // Ctrl+Tab or Ctrl+Shift+Tab: the focus goes on to the next or the
    // previous control of the window (true); any other key: false.
    bool Verlassen(const QKeyEvent& taste);
    // The current cell's error (Grid_Model::Set_Cell_Error) shown as its
    // tooltip while the grid has the keys, for a user without a mouse;
    // später: from the event loop.
    void Fehler_Zeigen(bool später);

    Grid_Model& model_;
    QLabel* caption_ = nullptr;
    Grid_Strip* filter_ = nullptr;
    Grid_Table* table_ = nullptr;
    Grid_Table* frozen_ = nullptr;
    Grid_Strip* footer_ = nullptr;
    // Edits written while their editor was still open, reported to the
    // host once it has closed (row, column); später: from the event loop.
    void Bearbeitungen_Nachreichen(bool später);
    void Einmal_Später(bool& geplant, std::function<void()> tun);

    bool syncing_ = false;
    bool im_reset_ = false;  // the model's rows are being rebuilt
    bool schreibt_ = false;  // an editor's text is being written into its cell
    bool nachreichen_geplant_ = false;
    bool fehler_geplant_ = false;
    bool fehler_gezeigt_ = false;  // the tooltip shown is the current cell's error
    std::vector<std::pair<int32_t, int32_t>> nachzureichen_;
    QPointer<QWidget> editor_;  // the open cell editor
};
