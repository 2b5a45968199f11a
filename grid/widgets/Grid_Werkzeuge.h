#pragma once
// The toolbar over a Coolbar model, the grids' context menu in the suite's
// menu colours, and the search dialog " Suchen".
#include "grid/Coolbar.h"
#include "grid/Dialog_Antwort.h"
#include "grid/Grid_Menu.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QToolBar>
#include <vector>

class UVO_2013_Button_;
class UVO_2013_Text_;

// Shows a Coolbar: one action (or a text, a separator, a placeholder) per
// visible tool, following the model as it changes. A click on a tool reports
// its key.
class Coolbar_Widget : public QToolBar {
    Q_OBJECT
public:
    Coolbar_Widget(Coolbar& bar, QWidget* parent = nullptr);
    // While the same tools are visible, their buttons stay and take the
    // model's state (a click meanwhile is not lost); else made anew.
    void Rebuild();
    // Only the bar's tools first..last (1-based; last 0: to the end) stand
    // here: a bar too wide for its place shows its tools on two such rows.
    void Set_Range(int32_t first, int32_t last);

    // What each tool needs on a row (index 0: tool 1; a hidden tool 0) and
    // what the bar adds around them, measured with every tool shown here.
    struct Maße {
        std::vector<int32_t> breiten;
        int32_t rand = 0;
        // What tools first..last need on one row.
        int32_t Reihe(int32_t first, int32_t last) const;
    };
    Maße Messen();

signals:
    void Tool_Click(const QString& key);

private:
    // A shown tool with the state its action last took.
    struct Gezeigt {
        int32_t nummer = 0;
        QAction* action = nullptr;
        Coolbar_Tool stand;
    };
    bool Gleiche_Tools(const std::vector<int32_t>& nummern) const;
    void Angleichen(Gezeigt& g, const Coolbar_Tool& t);
    void Neu_Aufbauen(const std::vector<int32_t>& nummern);

    Coolbar& bar_;
    int32_t first_ = 1, last_ = 0;
    std::vector<Gezeigt> gezeigt_;
};

// The style that gives a QMenu the colours of the suite's menus.
QString Grid_Menu_Style();
// The menu as a QMenu; choosing an entry stores its action in chosen.
QMenu* Grid_Menu_Build(Grid_Menu& menu, const QHash<QString, QImage>& pictures, QString& chosen, QWidget* host);
// Pops the menu up at pos and returns the chosen entry's action, empty when
// it was dismissed. pictures: the menu's images by key.
QString Grid_Menu_Popup(Grid_Menu& menu, const QHash<QString, QImage>& pictures, QPoint pos, QWidget* host);

// The search dialog: the search term of the protocol window, with the
// suite's own text box, buttons and line.
class Suchen_Form : public QDialog {
    Q_OBJECT
public:
    Suchen_Form(Dialog_Antwort& antwort, QString& suchbegriff, QWidget* owner);
    UVO_2013_Text_* Suchbegriff_Text = nullptr;
    UVO_2013_Button_* OK = nullptr;
    UVO_2013_Button_* Cancel = nullptr;
    void OK_Click();
    void Cancel_Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Dialog_Antwort& antwort_;
    QString& suchbegriff_;
};
