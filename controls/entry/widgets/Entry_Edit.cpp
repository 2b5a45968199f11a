/*
 * Runs a line edit whose keys, mouse and focus events are offered to its owner through hooks, and
 * whose user input passes a validator. The validator sees only the complete new text, so Remember
 * keeps the last text and selection, from which Accept_Change works out what was inserted. Two
 * flags tell it where a change comes from: setting_ lets the program's text through untouched,
 * typing_ skips the number filter but not the length limit. While Show_Instead has a substitute on
 * the screen, the field's own text waits in own_text_.
 */
#include "controls/entry/widgets/Entry_Edit.h"

#include "common/Zugriffstaste.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QValidator>

namespace {
namespace hier {
// QLineEdit asks this before it takes a change by the user: Invalid drops the change, and since
// input is a reference, a text the filter has altered is what goes in.
class Filter_Validator final : public QValidator {
public:
    explicit Filter_Validator(Entry_Edit* edit) : QValidator(edit), edit_(edit) {}
    State validate(QString& input, int&) const override { return edit_->Accept_Change(input) ? Acceptable : Invalid; }

private:
    Entry_Edit* edit_;
};

// Restores a flag when the scope ends, also on an early return.
class Flag_Scope {
public:
    explicit Flag_Scope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~Flag_Scope() { flag_ = old_; }

private:
    bool& flag_;
    bool old_;
};
}  // namespace hier
}  // namespace

Entry_Edit::Entry_Edit(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("XP_Text"));
    setValidator(new hier::Filter_Validator(this));
    setMouseTracking(true);
    connect(this, &QLineEdit::textChanged, this, &Entry_Edit::Remember);
    connect(this, &QLineEdit::selectionChanged, this, &Entry_Edit::Remember);
    connect(this, &QLineEdit::cursorPositionChanged, this, &Entry_Edit::Remember);
}

// Must run after each change of text, selection or cursor. With a stale snapshot Accept_Change
// would compare against the wrong text and take the wrong characters for the inserted ones.
void Entry_Edit::Remember()
{
    last_text_ = text();
    last_start_ = Sel_Start();
    last_length_ = Sel_Length();
}

bool Entry_Edit::Accept_Change(QString& new_text) const
{
    if (setting_) return true;
    // Only growth is refused, so a number longer than the limit can still be shortened. With a
    // limit of 5 and 8 characters shown, deleting one leaves 7 and passes, while a ninth is
    // refused.
    if (max_length_ > 0 && new_text.size() > max_length_ && new_text.size() > last_text_.size()) return false;
    if (typing_) return true;
    const Entry_Rules* rules = Rules ? Rules() : nullptr;
    if (!rules || !rules->RangeFlag) return true;
    const Text_Change c = Change_Between(last_text_, last_start_, last_length_, new_text);
    if (c.Inserted.isEmpty()) return true;  // only removed: backspace always passes
    const std::optional<QString> typed = Filter_Insertion(last_text_, c.Start, c.Removed, c.Inserted, rules->Range);
    if (!typed) return false;
    // Only the inserted stretch is exchanged for what the filter returned; the text around it
    // stays as the user left it.
    new_text.replace(c.Start, c.Inserted.size(), *typed);
    return true;
}

void Entry_Edit::Select_Whole()
{
    if (!Select_Blanks && text().trimmed().isEmpty()) return;
    selectAll();
}

void Entry_Edit::Set_Text(const QString& t)
{
    // Cleared before setText, whose textChanged signal runs at once: a listener that calls Text()
    // must get the new text, not own_text_.
    showing_instead_ = false;
    // Measured before setText drops the selection. An empty field with the focus counts as wholly
    // selected (0 >= 0), so the text written into it comes in selected.
    const bool whole = hasFocus() && Sel_Length() >= text().size();
    hier::Flag_Scope scope(setting_);
    // A number the box formats (or sets back to a bound) stays whole; a
    // plain text is held to the length as before.
    const Entry_Rules* rules = Rules ? Rules() : nullptr;
    const bool zahl = rules && rules->Round;
    setText(max_length_ > 0 && !zahl ? t.left(max_length_) : t);
    if (whole) Select_Whole();
    Remember();
}

void Entry_Edit::Show_Instead(const QString& t)
{
    // Saved only on the first call; a second one in a row would otherwise store the substitute as
    // the field's own text.
    if (!showing_instead_) own_text_ = text();
    showing_instead_ = true;
    // Nobody is told: the field's text has not changed.
    const QSignalBlocker still(this);
    hier::Flag_Scope scope(setting_);
    setText(t);
}

void Entry_Edit::Show_Own()
{
    if (!showing_instead_) return;
    showing_instead_ = false;
    {
        const QSignalBlocker still(this);
        hier::Flag_Scope scope(setting_);
        setText(own_text_);
    }
    // The blocked signals did not reach Remember, so the snapshot is renewed by hand.
    Remember();
}

int32_t Entry_Edit::Sel_Start() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

int32_t Entry_Edit::Sel_Length() const { return hasSelectedText() ? static_cast<int32_t>(selectionLength()) : 0; }

void Entry_Edit::Set_Selection(int32_t start, int32_t length)
{
    const int32_t n = static_cast<int32_t>(text().size());
    // Both values are cut to the text. With 5 characters, start 3 and length 9 select the last 2;
    // start 8 puts the cursor at the end.
    start = std::clamp(start, 0, n);
    length = std::clamp(length, 0, n - start);
    if (length == 0)
        setCursorPosition(start);
    else
        setSelection(start, length);
    Remember();
}

void Entry_Edit::Type_Key(QKeyEvent* event)
{
    hier::Flag_Scope scope(typing_);
    // Calls the base class directly, not this class's keyPressEvent, so the key is not offered to
    // On_Key_Press a second time.
    QLineEdit::keyPressEvent(event);
}

void Entry_Edit::Type_Text(const QString& t)
{
    hier::Flag_Scope scope(typing_);
    insert(t);
}

void Entry_Edit::keyPressEvent(QKeyEvent* event)
{
    if (On_Key_Press && On_Key_Press(event)) return;
    QLineEdit::keyPressEvent(event);
}

void Entry_Edit::keyReleaseEvent(QKeyEvent* event)
{
    if (On_Key_Release) On_Key_Release(event);
    QLineEdit::keyReleaseEvent(event);
}

void Entry_Edit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) left_down_ = true;
    // Only the first press after the focus arrived can count as the one that brought it, and only
    // with the left button; the next line uses the mark up for any button.
    focus_click_ = focus_by_mouse_ && event->button() == Qt::LeftButton;
    focus_by_mouse_ = false;
    if (On_Mouse) On_Mouse(event, Mouse::Down);
    QLineEdit::mousePressEvent(event);
}

void Entry_Edit::mouseReleaseEvent(QMouseEvent* event)
{
    if (On_Mouse) On_Mouse(event, Mouse::Up);
    QLineEdit::mouseReleaseEvent(event);
    // The click that brought the focus selects the whole text, as every
    // other way in does; its press placed the cursor. A drag over a part
    // keeps that part.
    if (event->button() == Qt::LeftButton && focus_click_) {
        focus_click_ = false;
        if (!hasSelectedText()) Select_Whole();
    }
    if (event->button() == Qt::LeftButton && left_down_) {
        left_down_ = false;
        // Reported last, so the owner finds the selection already settled. A double click does not
        // set left_down_, so its second release raises no further Click.
        if (rect().contains(event->position().toPoint()) && On_Mouse) On_Mouse(event, Mouse::Click);
    }
}

void Entry_Edit::mouseMoveEvent(QMouseEvent* event)
{
    if (On_Mouse) On_Mouse(event, Mouse::Move);
    QLineEdit::mouseMoveEvent(event);
}

void Entry_Edit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (On_Mouse) On_Mouse(event, Mouse::DblClick);
    QLineEdit::mouseDoubleClickEvent(event);
}

void Entry_Edit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Comes before On_Focus_In, so that a text the owner writes there with Set_Text finds the old
    // one selected and is selected in turn.
    Select_Whole();
    // A press gives the focus before it is delivered: the press that comes
    // next, in this same turn of the event loop, is the one that brought it.
    if (event->reason() == Qt::MouseFocusReason) {
        focus_by_mouse_ = true;
        // The queued call drops the mark if no press follows; a later click in the field then only
        // places the cursor.
        QMetaObject::invokeMethod(
            this, [this] { focus_by_mouse_ = false; }, Qt::QueuedConnection);
    }
    if (On_Focus_In) On_Focus_In();
    Remember();
}

void Entry_Edit::focusOutEvent(QFocusEvent* event)
{
    focus_by_mouse_ = focus_click_ = false;
    QLineEdit::focusOutEvent(event);
    if (On_Focus_Out) On_Focus_Out(event);
}

// Every hook is tested before it is called, so empty ones simply leave the plain edit behaviour.
// Without Rules the number filter lets all input through.
void Entry_Edit::Hooks_Lösen()
{
    On_Key_Press = nullptr;
    On_Key_Release = nullptr;
    On_Mouse = nullptr;
    On_Focus_In = nullptr;
    On_Focus_Out = nullptr;
    Rules = nullptr;
}

void Entry_Edit::contextMenuEvent(QContextMenuEvent* event) { Feldmenü_Zeigen(*this, event->globalPos()); }
