#pragma once
// The quantity page on screen: the list toolbar "DN_Liste_Leiste" with the
// switch button "DN_Sel_All" and the grouping list "Gruppierung" laid over
// their tools, the grid "DN" below it, the cover "Decker" the framework shows
// while the list is refilled, and the notice "Vorschau_Button". Everything it
// does is the model's; the widget only reports the controls' events to it.
#include "controls/entry/list/UVO_2013_List.h"
#include "controls/switch/Switch_Module.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Form.h"
#include "grid/widgets/Grid_Werkzeuge.h"

#include <optional>
#include <vector>

class Coolbar_Widget;
class Grid_Control;
class Grid_Deckel_Widget;
class Mengen_Seite_Modell;
class QLabel;
class UVO_2013_Button_;

class Mengen_Seite_Widget : public Ole_Form {
    Q_OBJECT
public:
    Mengen_Seite_Widget(Mengen_Seite_Modell& modell, Control_Environment env, QWidget* parent = nullptr);
    ~Mengen_Seite_Widget() override;

    Grid_Control* Grid() const { return grid_; }
    Coolbar_Widget* Leiste() const { return leisten_.front(); }
    Grid_Deckel_Widget* Decker() const { return decker_; }
    UVO_2013_Button_* Sel_All() const { return sel_all_; }
    UVO_2013_List_* Gruppierung() const { return gruppierung_; }
    QLabel* Hinweis_Knopf() const { return hinweis_; }

    // The notice over the list, with its shadow.
    void Hinweis(bool zeigen);
    // The grouping list and the switch button as the model has them.
    void Anzeigen();
    // The width the toolbar needs on as many rows as it takes (the widest
    // run of tools between two separators, its right edge + 1); on one row
    // it needs Breite_Eine_Zeile.
    int32_t Mindestbreite() const;
    int32_t Breite_Eine_Zeile() const;
    // The toolbar's rows now (1, or more on a page narrower than one row),
    // and row n (1-based) of them.
    int32_t Leisten_Zeilen() const { return zeilen_; }
    Coolbar_Widget* Leiste_Zeile(int32_t n) const;

    // The grouping the user picked in the list (index 0..8).
    std::function<void(int32_t)> Gruppierung_Gewählt;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Platzieren();
    Coolbar_Widget* Leiste_Anlegen(const QString& name);
    // Width of each tool on the bar, and what a bar adds around its tools.
    int32_t Reihe_Breite(int32_t first, int32_t last) const;
    // The last tool of each row but the last on a page of this width (none:
    // one row).
    std::vector<int32_t> Umbrüche(int32_t breite) const;

    Mengen_Seite_Modell& modell_;
    Switch_Module switch_module_;
    List_Module list_module_;
    std::vector<Coolbar_Widget*> leisten_;  // one per row it can take
    int32_t zeilen_ = 1;
    mutable std::optional<Coolbar_Widget::Maße> maße_;
    Grid_Control* grid_ = nullptr;
    Grid_Deckel_Widget* decker_ = nullptr;
    QLabel* hinweis_ = nullptr;
    UVO_2013_Button_* sel_all_ = nullptr;
    UVO_2013_List_* gruppierung_ = nullptr;
    bool füllt_ = false;
};
