#pragma once
// The number rules of the text box and the spin box: the key filter driven by
// a string of allowed characters, the formatter that writes a number with a
// fixed count of decimals and a decimal point, and the range check that can
// warn, puts the bound into the field and keeps the focus there. They work on
// a small edit-field interface, so they run without any widget.
#include <QString>
#include <QStringView>
#include <Qt>
#include <cstdint>
#include <functional>
#include <optional>

class Message_Service;

// What the rules read and write of an edit field. The field's text is the
// only store of the value.
class Edit_Field {
public:
    virtual ~Edit_Field() = default;
    virtual QString Text() const = 0;
    virtual void Set_Text(const QString& text) = 0;
    virtual int32_t Sel_Start() const = 0;
    virtual int32_t Sel_Length() const = 0;
    virtual void Set_Selection(int32_t start, int32_t length) = 0;
    virtual bool Field_Enabled() const = 0;
    virtual void Take_Focus() = 0;
    // Shows text on the field's screen in place of its own text until
    // Show_Own; its text, as everyone reads it, stays its own. A field
    // without a screen shows nothing.
    virtual void Show_Instead(const QString& text) { (void)text; }
    virtual void Show_Own() {}
};

// The rule settings of one box; every member is persisted under its own name.
struct Entry_Rules {
    int16_t NachKomma = 0;
    bool Round = false;
    double min = 0;
    double max = 0;
    bool min_Range = false;
    bool max_Range = false;
    bool min_ShowMSG = false;
    bool max_ShowMSG = false;
    bool HoldFocusAfterRange = false;
    QString Range;
    bool RangeFlag = false;
};

// The allowed characters a key filter gets when it is switched on without any.
QString Default_Range();

// The number at the start of a text: blanks, tabs and line feeds anywhere are
// skipped; a sign, digits with at most one point, an exponent ("E", sign,
// digits); "&H" hexadecimal and "&O" octal. Reading stops at the first
// character that cannot continue the number (a comma stops it). No number,
// or one too large for a double, gives 0.
double Text_Value(QStringView text);

// The value of Text_ written with D decimals (an integer when D <= 0), rounded
// half away from zero in decimal, at least one integer digit, no grouping,
// a point as separator whatever the locale.
QString Round_Input(const QString& Text_, int16_t D);

// Filters one typed character code against the allowed characters and the
// field's text and selection: KeyAscii stays (accepted), becomes 0 (refused)
// or becomes the decimal separator ("." or, with ":" allowed, ":").
void Range_Input(const Edit_Field& field, const QString& Range, int16_t& KeyAscii);

// The character code of a key as a typed character arrives: one 16-bit
// character; Ctrl with a letter gives 1 to 26 (Ctrl+C is 3), Enter 13,
// Escape 27, Backspace 8; keys that type nothing give 0, and so does Ctrl+A,
// which selects the whole text.
int16_t Key_Ascii(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// The text a bound is put into the field as.
QString Bound_Text(double bound, const Entry_Rules& rules);

// Checks the field's text against the bounds. When a bound applies: the
// message (when asked for; after_message runs when it was shown), the bound
// into the field, and with HoldFocusAfterRange the focus and the whole text
// selected. True when no bound was applied.
bool Grenzbereich_Input(Edit_Field& field, const Entry_Rules& rules, Message_Service* messages,
                        const std::function<void()>& after_message = {});

// What Enter does before its event, and what leaving the box does: the text
// formatted when Round is set, then the range check. True when no bound applied.
bool Commit_Input(Edit_Field& field, const Entry_Rules& rules, Message_Service* messages,
                  const std::function<void()>& after_message = {});

// Which bounds a check put into the field, and the text the first of them
// replaced.
struct Bounds_Applied {
    bool min = false;
    bool max = false;
    QString Replaced;
    bool Any() const { return min || max; }
};

// What leaving the box does to its text, before anyone is told the focus
// moved, so every host's commit reads the value the field ends with: the
// text formatted when Round is set, then a value beyond an enforced bound
// replaced by the bound. Neither message nor focus: After_Leave brings them
// once the focus has moved, and a host has taken the bound as typed.
Bounds_Applied Leave_Input(Edit_Field& field, const Entry_Rules& rules);
// The messages of the bounds Leave_Input applied (when asked for), each over
// the text its bound replaced, as Enter shows them; the bound once they are
// closed; then with HoldFocusAfterRange the focus back into the field and its
// whole text selected.
void After_Leave(Edit_Field& field, const Entry_Rules& rules, Message_Service* messages, Bounds_Applied applied,
                 const std::function<void()>& after_message = {});

// Input that did not come through the key filter (pasted, dropped, composed):
// the characters inserted into old_text in place of [start, start + removed)
// are put through the filter one by one as if typed. The insertion as the
// filter leaves it (a comma turned into the separator), or nothing when the
// filter refuses a character.
std::optional<QString> Filter_Insertion(const QString& old_text, int32_t start, int32_t removed,
                                        const QString& inserted, const QString& Range);

// The change from old_text (with its selection) to new_text as one
// replacement: start, count of characters removed, and the inserted text.
struct Text_Change {
    int32_t Start = 0;
    int32_t Removed = 0;
    QString Inserted;
};
Text_Change Change_Between(const QString& old_text, int32_t sel_start, int32_t sel_length, const QString& new_text);
