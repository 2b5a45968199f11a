#pragma once
// The framework's windows over Qt: the cover that a frozen grid shows, the
// column dialog sev_Visible_Spalten and the go-to dialog " Gehe zu", the
// dialogs with the suite's own buttons, text box and lines.
#include "grid/Dialog_Antwort.h"
#include "grid/Grid_Settings.h"
#include "grid/Spalten_Auswahl.h"
#include "hosting/Standbild.h"

#include <QDialog>
#include <QLabel>
#include <vector>

class Dialog_Fläche;
class Grid_Control;
class Grid_Model;
class UVO_2013_Button_;
class UVO_2013_Text_;

// Lies a picture of the grid over the grid while it is refilled.
class Grid_Deckel_Widget : public Standbild, public Grid_Deckel {
public:
    // control: the grid the cover stands for; the cover lies in the same container.
    explicit Grid_Deckel_Widget(Grid_Control& control);
    // Shown by Cover until Uncover, also while its window is not (yet) on
    // screen: a cover made before the window first shows must be taken away.
    bool Is_Visible() const override { return !isHidden(); }
    void Cover(Grid_Model& grid) override;
    void Uncover() override;

private:
    Grid_Control& control_;
};

// The column dialog: the offered columns with their ticks.
class Spalten_Dialog : public QDialog {
    Q_OBJECT
public:
    Spalten_Dialog(Spalten_Auswahl& auswahl, Grid_Model& list, QWidget* owner);
    Grid_Control& List() { return *list_control_; }
    UVO_2013_Button_& Sel_All() { return *sel_all_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The list takes the height the dialog gains or loses, the buttons keep the foot.
    void resizeEvent(QResizeEvent* e) override;

private:
    bool Key(QKeyEvent* e);
    void Show_Ticks();
    // The list's one column as wide as the list shows rows.
    void Spalte_Anpassen();
    void Done();

    Spalten_Auswahl& auswahl_;
    Grid_Model& list_;
    Dialog_Fläche* fläche_ = nullptr;
    Grid_Control* list_control_ = nullptr;
    UVO_2013_Button_* sel_all_ = nullptr;
    std::vector<UVO_2013_Button_*> knöpfe_;
    std::vector<double> knöpfe_oben_;
};

// Shows the column dialog modally over owner: the runner for Grid_Registry.
void Show_Spalten_Dialog(Spalten_Auswahl& auswahl, Grid_Model& list, QWidget* owner);

// The go-to dialog: one line for an expression on one column. Dialog_Value
// "Right" on loading places it with its bottom-right corner at the cursor.
class Goto_Form : public QDialog {
    Q_OBJECT
public:
    Goto_Form(Dialog_Antwort& antwort, QWidget* owner, QPoint cursor);
    QLabel* Col_Label = nullptr;
    UVO_2013_Text_* Goto_Text = nullptr;
    UVO_2013_Button_* Auswahl = nullptr;
    UVO_2013_Button_* Cancel = nullptr;
    void Auswahl_Click();
    void Cancel_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    Dialog_Antwort& antwort_;
    Dialog_Fläche* fläche_ = nullptr;
};
