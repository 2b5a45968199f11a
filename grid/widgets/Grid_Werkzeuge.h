#pragma once
// The toolbar over a Coolbar model, the grids' context menu in the suite's
// menu colours, and the search dialog " Suchen".
#include "common/widgets/Rahmen.h"
#include "grid/Coolbar.h"
#include "grid/Dialog_Antwort.h"
#include "grid/Grid_Menu.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <vector>

class QToolButton;
class UVO_2013_Button_;
class UVO_2013_Text_;

// Shows a Coolbar: one action (or a text, a separator, a placeholder) per
// visible tool, following the model as it changes. A click on a tool reports
// its key.
//
// The keyboard reaches the bar as one stop of its window's tab order (none
// while no tool can be run): Tab and Shift+Tab enter it on the tool last
// used, else on the first that can be run, and leave it again; Left and
// Right (on an upright bar also Up and Down) go to the next and previous
// such tool, Home and End to the first and last; Space and Return run the
// tool as a click does. Separators, disabled tools and placeholders are
// passed over: a control laid over a placeholder's place is a stop of its
// own. A bar too short for its tools shows the rest in its "»" menu: the
// tools there are no stops, the "»" is one after the tools shown, and Space
// and Return open its menu. While the bar has the focus, a dotted frame
// marks the tool the keys stand on. A click never gives the bar the focus. A
// bar that stands on rows takes the keys through its first row, for the
// tools of every row.
class Coolbar_Widget : public QToolBar {
    Q_OBJECT
public:
    // erste_zeile: the row that shows the bar's first tools, when this one
    // shows further tools of the same bar.
    Coolbar_Widget(Coolbar& bar, QWidget* parent = nullptr, Coolbar_Widget* erste_zeile = nullptr);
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

    // The key of the tool the keys stand on while the bar has the focus
    // (on a "»": Weitere_Name); empty otherwise.
    QString Fokus_Werkzeug() const;
    // The "»" of this row, while the bar shows one; its name as a stop:
    // the name of its row and ".Weitere".
    QToolButton* Weitere_Knopf() const;
    QString Weitere_Name(int32_t zeile = 0) const;
    // Where the keys stand: the tool they stand on, so that the Menu key
    // acts on it as a right click does.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void Tool_Click(const QString& key);
    // The keys went to another tool of the bar.
    void Fokus_Werkzeug_Gewechselt();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // A shown tool with the state its action last took.
    struct Gezeigt {
        int32_t nummer = 0;
        QAction* action = nullptr;
        Coolbar_Tool stand;
    };
    class Fokus_Rahmen;
    bool Gleiche_Tools(const std::vector<int32_t>& nummern) const;
    void Angleichen(Gezeigt& g, const Coolbar_Tool& t);
    void Neu_Aufbauen(const std::vector<int32_t>& nummern);

    // The keyboard, kept by the first row for all rows of the bar.
    Coolbar_Widget& Erste() { return erste_ ? *erste_ : *this; }
    // The rows of the bar, this one first, writable where the bar is.
    template <class Selbst>
    static std::vector<Selbst*> Zeilen(Selbst& selbst)
    {
        std::vector<Selbst*> zeilen{&selbst};
        for (const QPointer<Coolbar_Widget>& z : selbst.weitere_)
            if (z) zeilen.push_back(z.data());
        return zeilen;
    }
    // The button of tool nummer on this row, nullptr when it shows none.
    QToolButton* Knopf(int32_t nummer) const;
    // The button of tool nummer on a row of the bar that is not hidden.
    QToolButton* Knopf_Der_Leiste(int32_t nummer) const;
    // The tools the keys can go to, in the bar's order.
    std::vector<int32_t> Erreichbar() const;
    // After a change of the tools: a stop of the tab order while a tool can
    // be run, the keys on one that can, the frame where they stand.
    void Tastatur_Folgen();
    void Gehen(int32_t nummer);
    void Ausführen(int32_t nummer);
    void Rahmen_Zeigen();

    Coolbar& bar_;
    QPointer<Coolbar_Widget> erste_;
    std::vector<QPointer<Coolbar_Widget>> weitere_;
    int32_t first_ = 1, last_ = 0;
    std::vector<Gezeigt> gezeigt_;
    // The stops of the rows' "»": Weitere plus the row's index.
    static constexpr int32_t Weitere = 1 << 20;
    int32_t fokus_ = 0;  // the tool the keys stand on (first row)
    Fokus_Rahmen* rahmen_ = nullptr;
};

// The style that gives a QMenu the colours of the suite's menus.
QString Grid_Menu_Style();
// The menu as a QMenu; choosing an entry stores its action in chosen.
QMenu* Grid_Menu_Build(Grid_Menu& menu, const QHash<QString, QImage>& pictures, QString& chosen, QWidget* host);
// Pops the menu up at pos and returns the chosen entry's action, empty when
// it was dismissed. pictures: the menu's images by key.
QString Grid_Menu_Popup(Grid_Menu& menu, const QHash<QString, QImage>& pictures, QPoint pos, QWidget* host);

// The search dialog: the search term of the protocol window, with the
// suite's own text box, buttons and line; its shadow falls on its owner.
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
    void hideEvent(QHideEvent* e) override;

private:
    Dialog_Antwort& antwort_;
    QString& suchbegriff_;
    Dialog_Schatten schatten_;
};
