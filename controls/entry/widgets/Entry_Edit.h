#pragma once
// The edit field of the entry controls (XP_Text): a single-line edit whose
// keys, mouse and focus go to the control that owns it first. Input that does
// not come through the owner's key handling (paste by shortcut or menu,
// middle-click paste, drag and drop, input methods) is put through the same
// key filter, so a number field never holds a text the filter would refuse.
#include "controls/entry/Entry_Rules.h"

#include <QLineEdit>
#include <functional>

class Entry_Edit : public QLineEdit, public Edit_Field {
    Q_OBJECT
public:
    explicit Entry_Edit(QWidget* parent = nullptr);

    // Hooks of the owner. On_Key_Press returns true when it took the key;
    // otherwise the edit field handles it as usual.
    std::function<bool(QKeyEvent*)> On_Key_Press;
    std::function<void(QKeyEvent*)> On_Key_Release;
    enum class Mouse { Down, Up, Move, Click, DblClick };
    std::function<void(QMouseEvent*, Mouse)> On_Mouse;
    std::function<void()> On_Focus_In;
    // The focus left the edit field (QApplication::focusWidget() is the new one).
    std::function<void(QFocusEvent*)> On_Focus_Out;
    // The key filter for input from elsewhere: null or RangeFlag off lets all through.
    std::function<const Entry_Rules*()> Rules;

    // Lets the edit field handle a key the owner passed on (typed, not filtered again).
    void Type_Key(QKeyEvent* event);
    // The owner is going away: the field, a child it outlives for a moment,
    // loses its focus while it is destroyed and must call no hook then.
    void Hooks_Lösen();
    // Inserts typed text at the cursor as if typed.
    void Type_Text(const QString& text);

    // Selects the whole text, as the field does whenever it gets the focus.
    void Select_Whole();
    // Whether a text of blanks alone is selected then (the list leaves it).
    bool Select_Blanks = true;

    // Edit_Field: writes by the program are never filtered. A text written
    // while the field has the focus and its whole text selected comes in
    // selected: what a host shows as the field is entered, or an entry
    // picked, is replaced by what is typed next.
    QString Text() const override { return showing_instead_ ? own_text_ : text(); }
    void Set_Text(const QString& text) override;
    void Show_Instead(const QString& text) override;
    void Show_Own() override;
    int32_t Sel_Start() const override;
    int32_t Sel_Length() const override;
    void Set_Selection(int32_t start, int32_t length) override;
    bool Field_Enabled() const override { return isEnabled(); }
    void Take_Focus() override { setFocus(Qt::OtherFocusReason); }

    // The most characters the user can put in (0: no limit). A number the
    // program writes (formatted or set back to a bound) is never cut.
    void Set_Max_Length(int32_t n) { max_length_ = n; }

    // The filter's verdict on a change to new_text (used by the validator).
    bool Accept_Change(QString& new_text) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The field's own menu, each entry chosen by a letter as in every menu of the suite.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Remember();

    bool typing_ = false;   // the owner's own insertion: not filtered again
    bool setting_ = false;  // the program's text: neither filtered nor limited
    int32_t max_length_ = 0;
    bool left_down_ = false;
    // The focus came by a mouse press not yet delivered; that press.
    bool focus_by_mouse_ = false;
    bool focus_click_ = false;
    // Show_Instead's text is on the screen; the field's own text meanwhile.
    bool showing_instead_ = false;
    QString own_text_;
    QString last_text_;
    int32_t last_start_ = 0, last_length_ = 0;
};
