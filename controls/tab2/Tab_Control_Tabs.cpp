// The methods on the tab list: adding and clearing tabs (a taken foreign
// page given back), finding and activating a tab with its events, and every
// tab's geometry, caption, key, state and page.
#include "controls/tab2/Tab_Control_Intern.h"

#include "hosting/Ole_Form.h"
#include "hosting/Standbild.h"

#include <utility>

namespace {
namespace hier {

// An Ole_Form answers with its own Name(); any other widget falls back to its Qt object name, and
// a null form gives an empty string.
QString Form_Name(QWidget* form)
{
    if (auto* f = qobject_cast<Ole_Form*>(form)) return f->Name();
    return form ? form->objectName() : QString();
}

}  // namespace hier
}  // namespace

// The first call on a control empties the list before it adds, so tabs put in earlier through
// Add_Tab() are dropped. Later calls only append, even after Clear(), because that leaves
// first_add_done_ set.
void Tab_Control::Add(const QString& Text, QObject* Frame, const QString& Key, const QString& ToolTipText,
                      bool selected, bool sizeable, bool draw_Border)
{
    if (!first_add_done_) {
        first_add_done_ = true;
        Clear();
    }
    Add_Tab(Text, Frame, Key, ToolTipText, selected, sizeable, draw_Border);
}

void Tab_Control::Add_Tab(const QString& Text, QObject* Frame, const QString& Key, const QString& ToolTipText,
                          bool selected, bool sizeable, bool draw_Border)
{
    // The key is looked up before the count moves, so a refused duplicate leaves the list as it
    // was.
    if (find_Tab_by_Key(s_, Key) != 0) {
        Report_Error(Duplicate_Key_Message(Key, Text));
        return;
    }
    ++s_.Tab_Count;
    // Tabs count from 1 and element 0 is kept for the sample tab, so three tabs need four records.
    const size_t n = static_cast<size_t>(s_.Tab_Count) + 1;
    // The record is new unless the list held more records than tabs.
    const bool neu = s_.Tabs.size() < n;
    s_.Tabs.resize(n);
    Tab_Record& t = s_.Tab(s_.Tab_Count);
    // resize() keeps the contents of a record that already exists, so a reused one is wiped here;
    // otherwise the page and the measured sizes of an earlier tab would carry over.
    if (!neu) t = Tab_Record{};
    t.Text = Text;
    t.Key = Key.trimmed();
    t.ToolTipText = ToolTipText;
    QWidget* frame = As_Widget(Frame);
    if (!frame) {
        t.Enabled = t.Visible = variant_.Frameless_Tab_Enabled;
    } else {
        t.Has_Frame = true;
        t.Frame = frame;
        frame->installEventFilter(this);
        // The window has to be read before setParent() below. Afterwards window() would lead to
        // this control's own window, and the test for a foreign page could no longer succeed.
        QWidget* form = frame->window();
        t.Frame_Form = form;
        t.Enabled = t.Visible = true;
        frame->hide();
        t.draw_Border = draw_Border;
        if (qobject_cast<Ole_Frame*>(frame)) {
            t.Frame_Scale_X = static_cast<float>(Environment().Scale.Twips_Per_Pixel_X);
            t.Frame_Scale_Y = static_cast<float>(Environment().Scale.Twips_Per_Pixel_Y);
            t.Frame_not_Picture = false;
        } else {
            t.Frame_Scale_X = t.Frame_Scale_Y = 1;
            t.Frame_not_Picture = true;
        }
        // A page is foreign when it comes from another window than the one this control sits in.
        // Remove_all_Tabs() hands back only foreign pages.
        t.Frame_Foreign = form != window();
        t.Frame_Width = t.Placed_Width = frame->width();
        t.Frame_Height = t.Placed_Height = frame->height();
        t.sizeable = sizeable;
        if (auto* c = qobject_cast<Ole_Control*>(frame)) t.Frame_hwnd = c->Hwnd();
        t.Frame_Parent_Name = hier::Form_Name(form);
        if (s_.P.Can_SetParent) {
            // A marker rather than a handle: 1 when the page had a parent before it was taken
            // over. It is read before setParent(), after which the parent would be this control.
            // Records with 0 are passed over by Remove_all_Tabs().
            t.Frame_Old_Parent = frame->parentWidget() ? 1 : 0;
            frame->setParent(this);
            frame->hide();
            // A newly parented child lies on top of its siblings, so decker_ is raised over it
            // again.
            decker_->raise();
        } else {
            t.Frame_Old_Parent = 0;
        }
        frame->lower();
    }
    // While no tab is active the new one is selected, even when the caller passed false.
    if (s_.Active_Tab == 0) selected = true;
    if (selected) {
        for (int32_t i = 1; i < s_.Tab_Count; ++i) s_.Tab(i).selected = false;
        t.selected = true;
        s_.Active_Tab = s_.Tab_Count;
    }
    Clear_Mouse_Over(s_);
    // An unselected tab without a page only lengthens the strip, so the shorter append path will
    // do. A new selection or a page calls for the full redraw.
    if (selected || t.Has_Frame)
        Tab_Redraw(false);
    else
        Tab_Appended();
}

void Tab_Control::Clear() { Remove_all_Tabs(); }

// Only foreign pages that had a parent are handled one by one: each goes back to the window it
// came from, and that window is then closed. Reset_Tabs() runs last because the loop still needs
// the records.
void Tab_Control::Remove_all_Tabs()
{
    for (int32_t i = 0; i <= s_.Upper(); ++i) {
        Tab_Record& t = s_.Tab(i);
        if (!t.Frame_Foreign || t.Frame_Old_Parent == 0) continue;
        QWidget* frame = As_Widget(t.Frame);
        QWidget* form = As_Widget(t.Frame_Form);
        // The page or its window may be gone by now. Reparenting needs both, closing only the
        // window.
        if (frame && form) frame->setParent(form);
        t.Frame = nullptr;
        if (form) form->close();
    }
    Reset_Tabs(s_);
}

// The other methods look tabs up through here. A failed search is reported once, at this place,
// and gives 0, so callers just return their neutral value without a message of their own.
int32_t Tab_Control::find_Tab_Index(int32_t Index, const QString& Key, const QString& TabText)
{
    QString message;
    const int32_t i = Resolve_Tab_Index(s_, Index, Key, TabText, &message);
    if (i == 0) Report_Error(message);
    return i;
}

// The selection is changed before either event goes out, so handlers of both already find the new
// tab active. Going from tab 2 to tab 5 raises TabBeforeChange(2, 5), redraws, then raises
// TabChange(5). Choosing the active tab again runs the same course, with 5 as both old and new
// tab.
int32_t Tab_Control::activate_Tab(int32_t Index, const QString& Key, const QString& TabText)
{
    s_.Previous_Tab = s_.Active_Tab;
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return 0;
    for (int32_t k = 1; k <= s_.Tab_Count; ++k) s_.Tab(k).selected = k == i;
    s_.Active_Tab = i;
    // The former value is restored at the end, not a plain false, so an activation started inside
    // an event handler does not end the mark of the outer one.
    const bool vorher = std::exchange(seitenwechsel_, true);
    if (s_.Active_Tab > 0)
        Raise([this] {
            const int32_t old_tab = s_.Previous_Tab, new_tab = s_.Active_Tab;
            With_Tab_Names(s_, new_tab, [&](QString& k, QString& t) { emit TabBeforeChange(old_tab, new_tab, k, t); });
        });
    Clear_Mouse_Over(s_);
    Tab_Redraw(false);
    // Tested again because a handler of TabBeforeChange may have cleared the list or moved on. The
    // event names the tab that is active at this moment, which need not be i.
    if (s_.Active_Tab > 0)
        Raise([this] {
            const int32_t tab = s_.Active_Tab;
            With_Tab_Names(s_, tab, [&](QString& k, QString& t) { emit TabChange(tab, k, t); });
        });
    seitenwechsel_ = vorher;
    return i;
}

int32_t Tab_Control::set_Tab_Index(int32_t Index, const QString& Key, const QString& TabText)
{
    return activate_Tab(Index, Key, TabText);
}

// The mark holds for the whole activation, its events included, and then returns to its former
// value so that nested calls keep the outer one.
int32_t Tab_Control::set_Tab_Index_Tasten(int32_t Index)
{
    const bool vorher = std::exchange(tasten_wechsel_, true);
    const int32_t i = activate_Tab(Index, QString(), QString());
    tasten_wechsel_ = vorher;
    return i;
}

// Both outputs are optional and stay untouched when no tab is active, so the caller should give
// them a value beforehand.
int32_t Tab_Control::get_Tab_Index(QString* Key, QString* TabText) const
{
    if (s_.Active_Tab > 0 && s_.Active_Tab <= s_.Tab_Count) {
        if (Key) *Key = s_.Tab(s_.Active_Tab).Key;
        if (TabText) *TabText = s_.Tab(s_.Active_Tab).Text;
    }
    return s_.Active_Tab;
}

Tab_Rect Tab_Control::get_Tab_Client_on_Screen() const
{
    const QWidget* form = window();
    const QPoint a = form->mapToGlobal(QPoint(s_.Tab_Client.Left, s_.Tab_Client.Top));
    const QPoint b = form->mapToGlobal(QPoint(s_.Tab_Client.Right, s_.Tab_Client.Bottom));
    return Tab_Rect{a.x(), a.y(), b.x(), b.y()};
}

// These are strip coordinates without the sideways shift: with Scroll_X at 120, a tab laid out at
// 150 is still reported at 150.
Tab_Rect Tab_Control::get_Tab_RECT(int32_t Index, const QString& Key, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return Tab_Rect{};
    const Tab_Record& t = s_.Tab(i);
    return Tab_Rect{t.Tab_Left, t.Tab_Top, t.Tab_Right, t.Tab_Bottom};
}

Tab_Rect Tab_Control::get_Tab_RECT_to_Screen(int32_t Index, const QString& Key, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return Tab_Rect{};
    const Tab_Record& t = s_.Tab(i);
    const QWidget* form = window();
    const QPoint a = form->mapToGlobal(QPoint(t.Tab_Left, t.Tab_Top));
    const QPoint b = form->mapToGlobal(QPoint(t.Tab_Right, t.Tab_Bottom));
    return Tab_Rect{a.x(), a.y(), b.x(), b.y()};
}

// The member pointer picks the flag. An unknown tab also reads as false, after find_Tab_Index()
// has reported it, so the result alone does not tell the two cases apart.
bool Tab_Control::Tab_Flag(bool Tab_Record::*flag, int32_t Index, const QString& Key, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    return i ? s_.Tab(i).*flag : false;
}

int32_t Tab_Control::Set_Tab_Flag(bool Tab_Record::*flag, bool value, int32_t Index, const QString& Key,
                                  const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return 0;
    s_.Tab(i).*flag = value;
    Tab_Redraw(false);
    return i;
}

int16_t Tab_Control::get_Tab_sizeable(int32_t Index, const QString& Key, const QString& TabText)
{
    return Ole_Bool(Tab_Flag(&Tab_Record::sizeable, Index, Key, TabText));
}

// Written out instead of using Set_Tab_Flag(), which would leave Frame_Placed alone.
int32_t Tab_Control::set_Tab_sizeable(bool sizeable, int32_t Index, const QString& Key, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return 0;
    // Only this page is placed anew, and only when its flag turns: the
    // others stay where the user left them (a host sets the flag of its
    // widest page whenever that page is chosen).
    Tab_Record& t = s_.Tab(i);
    if (t.sizeable != sizeable) t.Frame_Placed = false;
    t.sizeable = sizeable;
    Tab_Redraw(false);
    return i;
}

// Only notes the control in the tab's record; nothing is focused or redrawn here.
void Tab_Control::Seitenfokus_Setzen(int32_t Index, QWidget* control)
{
    if (const int32_t i = find_Tab_Index(Index, QString(), QString())) s_.Tab(i).Seitenfokus = control;
}

int16_t Tab_Control::get_Tab_draw_Border(int32_t Index, const QString& Key, const QString& TabText)
{
    return Ole_Bool(Tab_Flag(&Tab_Record::draw_Border, Index, Key, TabText));
}

int32_t Tab_Control::set_Tab_draw_Border(bool draw_Border, int32_t Index, const QString& Key, const QString& TabText)
{
    return Set_Tab_Flag(&Tab_Record::draw_Border, draw_Border, Index, Key, TabText);
}

// Outputs passed as null are skipped. A tab without a page still returns its index but fills
// nothing, so a nonzero result does not prove that the outputs were set.
int32_t Tab_Control::get_Tab_Picture(QString* Picture_Name, int32_t* Picture_hwnd, QString* Picture_Parent_Name,
                                     int32_t* Picture_Parent_hwnd, int32_t Index, const QString& Key,
                                     const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return 0;
    const Tab_Record& t = s_.Tab(i);
    QWidget* frame = As_Widget(t.Frame);
    if (!frame) return i;
    if (Picture_Name) {
        auto* f = qobject_cast<Ole_Frame*>(frame);
        *Picture_Name = f ? f->Name() : frame->objectName();
    }
    // Add_Tab() fills this only for an Ole_Control; other pages give the record's default.
    if (Picture_hwnd) *Picture_hwnd = t.Frame_hwnd;
    if (Picture_Parent_Name) *Picture_Parent_Name = t.Frame_Parent_Name;
    if (Picture_Parent_hwnd) *Picture_Parent_hwnd = t.Frame_Old_Parent;
    return i;
}

int32_t Tab_Control::set_Tab_Text(const QString& new_TabText, int32_t Index, const QString& Key, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, Key, TabText);
    if (i == 0) return 0;
    // The width needs no reset here: the next measuring sees that Text differs from Measured_Text.
    s_.Tab(i).Text = new_TabText;
    Tab_Redraw(false);
    return i;
}

QString Tab_Control::get_Tab_Text(int32_t Index, const QString& Key)
{
    const int32_t i = find_Tab_Index(Index, Key, QString());
    return i ? s_.Tab(i).Text : QString();
}

QString Tab_Control::get_Tab_Key(int32_t Index, const QString& TabText)
{
    const int32_t i = find_Tab_Index(Index, QString(), TabText);
    return i ? s_.Tab(i).Key : QString();
}

bool Tab_Control::get_Tab_Enabled(int32_t Index, const QString& Key)
{
    return Tab_Flag(&Tab_Record::Enabled, Index, Key, QString());
}

bool Tab_Control::get_Tab_Visible(int32_t Index, const QString& Key)
{
    return Tab_Flag(&Tab_Record::Visible, Index, Key, QString());
}

int32_t Tab_Control::set_Tab_Enabled(bool Enabled, int32_t Index, const QString& Key, const QString& TabText)
{
    return Set_Tab_Flag(&Tab_Record::Enabled, Enabled, Index, Key, TabText);
}

int32_t Tab_Control::set_Tab_Visible(bool Visible, int32_t Index, const QString& Key, const QString& TabText)
{
    return Set_Tab_Flag(&Tab_Record::Visible, Visible, Index, Key, TabText);
}

// With ReCalc each page is marked to be placed anew, which gives up the position the user left it
// in. Without it the pages keep their places.
void Tab_Control::Refresh(bool ReCalc)
{
    if (ReCalc && s_.Tab_Count > 0)
        for (Tab_Record& t : s_.Tabs) t.Frame_Placed = false;
    Tab_Redraw(false);
}

// Gives the window the page belonged to when it was added, as noted before the page was
// reparented, and null when no valid tab is active.
QObject* Tab_Control::ActiveForm() const
{
    if (s_.Active_Tab <= 0 || s_.Active_Tab > s_.Tab_Count) return nullptr;
    return s_.Tab(s_.Active_Tab).Frame_Form;
}
