// The drop-down list: its item model, the order of its events while the list
// opens and closes, keys, layout and persistence.
#include "controls/entry/list/UVO_2013_List.h"
#include "controls/entry/tests/entry_fixture.h"
#include "hosting/Ole_Variant.h"

#include <QFocusEvent>
#include <QListView>
#include <functional>
#include <vector>

namespace list_test {

namespace {

// Drives the drop-down list on a form as a host does, by calls, keys, mouse and focus changes, and
// compares the order of its events, its text, its layout and what it stores. List places a control
// and writes its events into the shared log, Fill gives it three entries, and Pick chooses a row
// of the opened list. Tests that depend on the focus or on the opened window call Show first. The
// end of a closing depends on the manual timers, so a test moves them on by 50 ms before it reads
// the Closed event or the final focus.
class Drop_List : public Entry_Fixture {
protected:
    // 120 x 21 pixels.
    UVO_2013_List_* List(const Property_Bag* bag = nullptr)
    {
        // The placement counts 15 units to the pixel: 1800 / 15 = 120 and 315 / 15 = 21.
        UVO_2013_List_* l = Place<UVO_2013_List_>(bag, 1800, 315, module);
        // Connected after Place, so events raised while the control is placed or loaded do not
        // reach the log. Qt calls slots in the order of connection, so an event is logged before a
        // test's own handler for it runs.
        QObject::connect(l, &UVO_2013_List_::OpenList, [this] { log << QStringLiteral("OpenList"); });
        QObject::connect(l, &UVO_2013_List_::Change, [this, l] { log << QStringLiteral("Change ") + l->Text(); });
        QObject::connect(l, &UVO_2013_List_::Click, [this](QString& item, int32_t& data, int32_t& index) {
            log << QStringLiteral("Click %1 %2 %3").arg(item).arg(data).arg(index);
        });
        // Records the focus at the moment of the event, before it goes back to where it was. The
        // lists' edit fields share the object name XP_Text, so the log does not tell whose field
        // it is.
        QObject::connect(l, &UVO_2013_List_::Closed, [this](QString& item, int32_t& data, int32_t& index) {
            log << QStringLiteral("Closed %1 %2 %3 focus:%4")
                       .arg(item)
                       .arg(data)
                       .arg(index)
                       .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        });
        return l;
    }
    // The order b, a, c makes the two kinds of list differ: "b" is at 0 unsorted and at 1 sorted.
    // The data follow the alphabet, so they show which entry was really met.
    void Fill(UVO_2013_List_* l)
    {
        l->AddItem(QStringLiteral("b"), 2);
        l->AddItem(QStringLiteral("a"), 1);
        l->AddItem(QStringLiteral("c"), 3);
    }
    // The list must be open. Moving the current row chooses nothing yet; the Return does.
    void Pick(UVO_2013_List_* l, int row)
    {
        QListView* v = l->Popup()->View();
        v->setCurrentIndex(v->model()->index(row, 0));
        Key(v, Qt::Key_Return, QStringLiteral("\r"));
    }

    // Handed to the lists a test places. As a member of the derived fixture it is destroyed before
    // the base's form, so the controls have to go earlier; TearDown sees to that by resetting the
    // form.
    List_Module module;
    QStringList log;
};

}  // namespace

TEST_F(Drop_List, SortedAndUnsortedEntries)
{
    UVO_2013_List_* l = List();
    Fill(l);
    // AddItem fills a sorted and an unsorted list together, and Sorted picks the one that the
    // calls work on; switching needs no refilling.
    l->Let_Sorted(true);
    EXPECT_EQ(l->Set_ListIndex(0), QStringLiteral("a"));
    EXPECT_EQ(l->ItemData(), 1);
    l->Let_Sorted(false);
    EXPECT_EQ(l->Listindex(), -1);  // each list keeps its own selection
    EXPECT_EQ(l->Set_ListIndex(0), QStringLiteral("b"));
    EXPECT_EQ(l->ItemData(), 2);
    EXPECT_EQ(l->ListCount(), 3);
    // At position 1 in both lists; index 0 means no position.
    l->AddItem(QStringLiteral("x"), 7, 1);
    l->AddItem(QStringLiteral("y"), 8, 0);
    l->Let_Sorted(true);
    EXPECT_EQ(l->Set_ListIndex(1), QStringLiteral("x"));
    // The sorted list was a, x, b, c; "y" came without a position and went to its sorted place
    // behind "c", at 4.
    EXPECT_EQ(l->Set_ListIndex(4), QStringLiteral("y"));
    l->Let_Sorted(false);
    EXPECT_EQ(l->Set_ListIndex(1), QStringLiteral("x"));
    // With five entries, position 9 lies beyond the end: the call returns the error and the count
    // stays 5.
    EXPECT_EQ(l->AddItem(QStringLiteral("z"), 0, 9), Ole_Error::Invalid_Property_Value);
    EXPECT_EQ(l->ListCount(), 5);
}

TEST_F(Drop_List, SelectingByIndexDataAndText)
{
    UVO_2013_List_* l = List();
    // The data run 0, 1, 0, 1, 0, so 1 belongs to both E1 and E3 and the search by data has to
    // decide.
    for (int i = 0; i < 5; ++i) l->AddItem(QStringLiteral("E%1").arg(i), i % 2);
    l->AddItem(QStringLiteral("ABC"), 9);
    l->Let_Text(QStringLiteral("frei"));
    // The entries have the indexes 0 to 5. An index past the end gives an empty text and leaves
    // the field as it is.
    EXPECT_EQ(l->Set_ListIndex(6), QString());
    EXPECT_EQ(l->Text(), QStringLiteral("frei"));
    Ole_Error error = Ole_Error::None;
    // Only numbers below -1 are reported as an error here; -1 itself is valid and means no
    // selection.
    l->Set_ListIndex(-2, error);
    EXPECT_EQ(error, Ole_Error::Invalid_Property_Value);
    EXPECT_EQ(l->Set_ListItemData(1), QStringLiteral("E1"));  // the first of two
    bool found = true;
    EXPECT_EQ(l->Set_ListItem(QStringLiteral("abc"), found), 5);
    EXPECT_TRUE(found);
    EXPECT_EQ(l->Text(), QStringLiteral("ABC"));
    // A miss returns 0, which is also the index of the first entry, so a caller has to look at
    // found; the search for "e0" below returns the same 0 as a hit.
    EXPECT_EQ(l->Set_ListItem(QStringLiteral("nichts"), found), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(l->Text(), QStringLiteral("ABC"));
    EXPECT_EQ(l->Listindex(), 5);
    EXPECT_EQ(l->Set_ListItem(QStringLiteral("e0"), found), 0);
    EXPECT_TRUE(found);
    // Taking the selection away empties the field too, unlike a failed search, which keeps the
    // text.
    EXPECT_EQ(l->Set_ListIndex(-1), QString());
    EXPECT_EQ(l->Text(), QString());
    EXPECT_EQ(l->Listindex(), -1);
    EXPECT_FALSE(l->Set_ListItem_Text(6, QStringLiteral("x")));
    EXPECT_TRUE(l->Set_ListItem_Text(0, QStringLiteral("x")));
    l->Clear();
    EXPECT_EQ(l->Listindex(), -1);
    EXPECT_EQ(l->ItemData(), 0);
    EXPECT_EQ(l->ListCount(), 0);
    EXPECT_TRUE(log.filter(QStringLiteral("Click")).isEmpty());  // no list open: no Click
}

// A text longer than the field shows from its start however it was set
// (the edit field alone would show its end).
TEST_F(Drop_List, ALongEntryShowsFromItsStart)
{
    UVO_2013_List_* l = List();
    const QString lang = QStringLiteral("Hauptsammler Lindenstraße zwischen Marktplatz und Bahnhof");
    l->AddItem(QStringLiteral("kurz"), 1);
    l->AddItem(lang, 2);
    l->show();
    const std::vector<std::function<void()>> wege = {[&] { l->Set_ListIndex(1); }, [&] { l->Set_ListItemData(2); },
                                                     [&] { l->Set_ListItem(lang); }, [&] { l->Let_Text(lang); }};
    for (std::size_t i = 0; i < wege.size(); ++i) {
        // Starts each way from the short entry, so that the long text is really set anew and no
        // cursor position is left over from the way before.
        l->Set_ListIndex(0);
        wege[i]();
        EXPECT_EQ(l->Text(), lang) << i;
        EXPECT_EQ(l->XP_Text()->cursorPosition(), 0) << i;
    }
}

// Passed through by Tab, which selects the whole entry and so shows its end,
// the list shows a long entry from its start again once the focus left it.
TEST_F(Drop_List, ALongEntryShowsFromItsStartAfterTheFocusPassed)
{
    UVO_2013_List_* l = List();
    l->Let_Locked(true);
    l->Let_Text(QStringLiteral("Hauptsammler Lindenstraße zwischen Marktplatz und Bahnhof"));
    form->show();
    // The focus events are sent straight to the field, so the test does not depend on the desktop
    // activating the window.
    QFocusEvent hinein(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(l->XP_Text(), &hinein);
    ASSERT_GT(l->XP_Text()->cursorPosition(), 0);  // Tab selected the whole entry
    // Its own popup taking the focus is no leaving.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(l->XP_Text(), &popup);
    EXPECT_GT(l->XP_Text()->cursorPosition(), 0);
    QFocusEvent hinaus(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(l->XP_Text(), &hinaus);
    EXPECT_EQ(l->XP_Text()->cursorPosition(), 0);
}

// Every way into the list selects its whole entry, also when its host shows
// the entry anew as the field is entered (page 1 puts the list on the angle
// it shows) or as an entry is picked. Only a click into the field that has
// the focus places the cursor where it fell.
TEST_F(Drop_List, EveryWayInSelectsTheWholeEntryAlsoWhenTheHostShowsItAnew)
{
    // Placed before and after the list under test, so that Tab from the first and Shift+Tab from
    // the last both lead into it.
    UVO_2013_List_* vorher = List();
    UVO_2013_List_* l = List();
    UVO_2013_List_* nachher = List();
    for (const char* w : {"60", "90", "120", "180"}) l->AddItem(QString::fromLatin1(w), 0);
    l->Let_Locked(false);
    // Context object of the two connections. It dies at the end of the test and ends them; the
    // application outlives the test, and its focusChanged would otherwise still call a handler
    // holding a pointer to a deleted list.
    QObject host;
    QObject::connect(qApp, &QApplication::focusChanged, &host, [l](QWidget*, QWidget* neu) {
        // Selecting the entry again sets the field's text anew, and a QLineEdit loses its
        // selection by that, so the list has to select the entry after the host is done.
        if (neu == l->XP_Text()) l->Set_ListItem(l->Text());
    });
    QObject::connect(l, &UVO_2013_List_::Click, &host, [l](QString& item, int32_t&, int32_t&) { l->Let_Text(item); });
    Show();
    Entry_Edit* e = l->XP_Text();
    // At the left edge of the text, so a click that places the cursor gives "|120", which cannot
    // be mistaken for a cursor left at the end.
    const QPoint anfang(1, e->height() / 2);
    // Goes through the field's own Down key and not through DropDown, so the field has the focus
    // before the list opens.
    auto öffnen = [&] {
        e->setFocus(Qt::OtherFocusReason);
        Key(e, Qt::Key_Down, QString());
    };
    struct Fall {
        const char* weg;
        std::function<void()> hinein;
        const char* markiert;
    };
    const std::vector<Fall> fälle = {
        {"Tab", [&] { QTest::keyClick(vorher->XP_Text(), Qt::Key_Tab); }, "[120]"},
        {"Shift+Tab",
         [&] {
             nachher->XP_Text()->setFocus(Qt::OtherFocusReason);
             QTest::keyClick(nachher->XP_Text(), Qt::Key_Backtab, Qt::ShiftModifier);
         },
         "[120]"},
        {"click into the field", [&] { Click(e, anfang); }, "[120]"},
        {"an entry picked with Return",
         [&] {
             öffnen();
             Pick(l, 1);
         },
         "[90]"},
        {"an entry picked with the mouse",
         [&] {
             öffnen();
             QListView* v = l->Popup()->View();
             // Row 3 is "180". The row is chosen by a press and a release at its centre, sent to
             // the viewport, which receives the mouse in a Qt item view.
             const QPoint zeile = v->visualRect(v->model()->index(3, 0)).center();
             Mouse(v->viewport(), QEvent::MouseButtonPress, zeile, Qt::LeftButton, Qt::LeftButton);
             Mouse(v->viewport(), QEvent::MouseButtonRelease, zeile, Qt::LeftButton, Qt::NoButton);
         },
         "[180]"},
        {"the list closed with Escape",
         [&] {
             öffnen();
             Key(l->Popup()->View(), Qt::Key_Escape, QString());
         },
         "[120]"},
        {"after a message",
         [&] {
             e->setFocus(Qt::OtherFocusReason);
             // Takes the selection away first, so the one found afterwards can only come from the
             // field getting the focus back.
             e->setCursorPosition(0);
             Message_Shown_And_Closed();
         },
         "[120]"},
        {"click into the focused field",
         [&] {
             e->setFocus(Qt::OtherFocusReason);
             // Lets the entering finish, so that the click meets a field that already has the
             // focus.
             QApplication::processEvents();
             Click(e, anfang);
         },
         "|120"},
    };
    for (const Fall& f : fälle) {
        // The opened list of the case before (a window of its own) has gone.
        QApplication::processEvents();
        form->activateWindow();
        QApplication::processEvents();
        // Each case starts with the focus in the first list and entry 2, "120", selected. "[120]"
        // therefore means that the entry is unchanged, "[90]" and "[180]" that rows 1 and 3 were
        // picked.
        vorher->XP_Text()->setFocus(Qt::OtherFocusReason);
        l->Set_ListIndex(2);
        QApplication::processEvents();
        f.hinein();
        timers->Advance(50);
        ASSERT_TRUE(e->hasFocus()) << f.weg;
        EXPECT_FALSE(l->IsDropped()) << f.weg;
        EXPECT_EQ(Marked(e), QString::fromUtf8(f.markiert)) << f.weg;
    }
}

TEST_F(Drop_List, OpeningChoosingAndClosingInOrder)
{
    UVO_2013_List_* l = List();
    UVO_2013_List_* other = List();
    Fill(l);
    Show();
    // The focus starts in another list's field, so the test can see that it returns there and does
    // not stay with the list that was opened.
    other->XP_Text()->setFocus();
    QApplication::processEvents();
    // The refill runs inside the opening, after OpenList was logged. It must add no Change or
    // Click of its own; the expected log below would show them.
    QObject::connect(l, &UVO_2013_List_::OpenList, [l] {
        // A host refills the list and selects the entry of the current text.
        l->Clear();
        l->AddItem(QStringLiteral("b"), 2);
        l->AddItem(QStringLiteral("a"), 1);
        l->AddItem(QStringLiteral("c"), 3);
        l->Set_ListItem(l->Text());
    });
    log.clear();
    l->DropDown();
    EXPECT_TRUE(l->IsDropped());
    EXPECT_TRUE(l->List_Opened());
    Pick(l, 1);
    EXPECT_FALSE(l->IsDropped());
    timers->Advance(50);
    // Row 1 of the unsorted list is "a" with data 1. The text changes before Click is raised, and
    // Closed comes last.
    EXPECT_EQ(log, (QStringList{"OpenList", "Change a", "Click a 1 1", "Closed a 1 1 focus:XP_Text"}));
    EXPECT_EQ(QApplication::focusWidget(), other->XP_Text());
    EXPECT_FALSE(l->List_Opened());
    EXPECT_EQ(timers->Running(), 0);
}

// A host whose Click moves on to another field keeps it there: the focus
// goes back to where it was only when nobody gave it elsewhere meanwhile
// (OpeningChoosingAndClosingInOrder: back where it was).
TEST_F(Drop_List, AClickHandlerThatMovesTheFocusOnKeepsItThere)
{
    UVO_2013_List_* l = List();
    UVO_2013_List_* weiter = List();
    weiter->setObjectName(QStringLiteral("Weiter"));
    Fill(l);
    Show();
    l->XP_Text()->setFocus();
    QApplication::processEvents();
    // Click comes before Closed, so the focus has already moved on when the closing would give it
    // back.
    QObject::connect(l, &UVO_2013_List_::Click,
                     [weiter](QString&, int32_t&, int32_t&) { weiter->XP_Text()->setFocus(); });
    log.clear();
    l->DropDown();
    Pick(l, 2);
    timers->Advance(50);
    // Compared by pointer, because both fields carry the name XP_Text and the log line below would
    // look the same for either.
    EXPECT_EQ(QApplication::focusWidget(), weiter->XP_Text());
    EXPECT_EQ(log.last(), QStringLiteral("Closed c 3 2 focus:XP_Text"));
    EXPECT_FALSE(l->List_Opened());
}

TEST_F(Drop_List, AnEmptyListOpensAndClosesWithMinusOne)
{
    UVO_2013_List_* l = List();
    Show();
    l->DropDown();
    EXPECT_TRUE(l->IsDropped());
    Key(l->Popup()->View(), Qt::Key_Escape, QString());
    timers->Advance(50);
    // The empty item leaves two blanks in the line, followed by data 0 and index -1. The focus was
    // on the form when the list opened.
    EXPECT_EQ(log, (QStringList{"OpenList", "Closed  0 -1 focus:Form1"}));
}

TEST_F(Drop_List, OpeningSelectsTheFirstEntryWithoutAClick)
{
    UVO_2013_List_* l = List();
    Fill(l);
    Show();
    l->DropDown();
    // Opening selects row 0 but leaves the field's text empty. Closed then reports this entry
    // although nobody chose it, and neither Change nor Click is logged.
    EXPECT_EQ(l->Listindex(), 0);
    EXPECT_EQ(l->Text(), QString());
    // Hiding the window closes the list without a choice.
    l->Popup()->hide();
    timers->Advance(50);
    EXPECT_EQ(log, (QStringList{"OpenList", "Closed b 2 0 focus:Form1"}));
}

TEST_F(Drop_List, ADisabledListRaisesOpenListButOpensNothing)
{
    UVO_2013_List_* l = List();
    Fill(l);
    l->Let_Enabled(false);
    Show();
    l->DropDown();
    // The first entry is selected just as for an enabled list; only the window and the timer are
    // left out.
    EXPECT_EQ(l->Listindex(), 0);
    EXPECT_FALSE(l->IsDropped());
    EXPECT_EQ(timers->Running(), 0);
    EXPECT_EQ(log, (QStringList{"OpenList"}));
}

TEST_F(Drop_List, AChoiceInTheClosedHandlerStillRaisesClick)
{
    UVO_2013_List_* l = List();
    Fill(l);
    Show();
    // Selecting by index raises Click only while the list counts as open, and it still does inside
    // the Closed handler. Index 2 is "c" with data 3, and its Click is logged after Closed.
    QObject::connect(l, &UVO_2013_List_::Closed, [l](QString&, int32_t&, int32_t&) { l->Set_ListIndex(2); });
    l->DropDown();
    l->Popup()->hide();
    timers->Advance(50);
    EXPECT_EQ(log.last(), QStringLiteral("Click c 3 2"));
    EXPECT_FALSE(l->List_Opened());
}

TEST_F(Drop_List, KeysOfTheEditField)
{
    UVO_2013_List_* l = List();
    Fill(l);
    // Unlocked, so that the typed letter reaches the text.
    l->Let_Locked(false);
    Show();
    l->XP_Text()->setFocus();
    QStringList keys;
    QObject::connect(l, &UVO_2013_List_::KeyDown,
                     [&](int16_t& k, int16_t&) { keys << QStringLiteral("down %1").arg(k); });
    QObject::connect(l, &UVO_2013_List_::KeyPress, [&](int16_t& k) { keys << QStringLiteral("press %1").arg(k); });
    QObject::connect(l, &UVO_2013_List_::KeyUp, [&](int16_t& k, int16_t&) { keys << QStringLiteral("up %1").arg(k); });
    int returns = 0;
    QObject::connect(l, &UVO_2013_List_::ReturnPress, [&] { ++returns; });
    Key(l->XP_Text(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(returns, 1);
    Type(l->XP_Text(), QStringLiteral("q"));
    EXPECT_EQ(l->Text(), QStringLiteral("q"));
    EXPECT_EQ(l->Listindex(), -1);  // typed text selects nothing
    Key(l->XP_Text(), Qt::Key_Down, QString());
    EXPECT_TRUE(l->IsDropped());
    // Return gives KeyDown and KeyUp but no KeyPress; ReturnPress is raised for it. The letter
    // gives all three, 81 for the key and 113 for the character "q". Of the Down key that opens
    // the list the host hears only KeyUp.
    EXPECT_EQ(keys, (QStringList{"down 13", "up 13", "down 81", "press 113", "up 81", "up 40"}));
    l->Popup()->hide();
    timers->Advance(50);
}

TEST_F(Drop_List, KeyboardInTheOpenList)
{
    UVO_2013_List_* l = List();
    for (const char* t : {"Beton", "Guss", "PVC", "Steinzeug", "Stahl"}) l->AddItem(QString::fromLatin1(t), 0);
    Show();
    l->DropDown();
    QListView* v = l->Popup()->View();
    // Opening has selected row 0, so two steps down lead to row 2.
    Key(v, Qt::Key_Down, QString());
    Key(v, Qt::Key_Down, QString());
    EXPECT_EQ(v->currentIndex().row(), 2);
    Key(v, Qt::Key_End, QString());
    EXPECT_EQ(v->currentIndex().row(), 4);
    // The search by letter starts from the last row and goes round to the beginning, where "Guss"
    // is row 1.
    Key(v, Qt::Key_G, QStringLiteral("g"));  // first letter
    EXPECT_EQ(v->currentIndex().row(), 1);
    Key(v, Qt::Key_Escape, QString());
    EXPECT_FALSE(l->IsDropped());
    EXPECT_EQ(l->Text(), QString());  // Escape chooses nothing
    // Opened again without the timers having moved since Escape, so a reopening must not depend on
    // them.
    l->DropDown();
    QApplication::processEvents();  // the open list laid out: a page is twelve rows
    Key(l->Popup()->View(), Qt::Key_PageDown, QString());
    // A page is longer than the five entries, so the step stops at the last one, row 4.
    EXPECT_EQ(l->Popup()->View()->currentIndex().row(), 4);
    Key(l->Popup()->View(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(l->Text(), QStringLiteral("Stahl"));
    timers->Advance(50);
}

TEST_F(Drop_List, ThePopupOpensBelowAndIsWiderByListAddWidth)
{
    UVO_2013_List_* l = List();
    Fill(l);
    l->Let_List_Add_Width(100);
    Show();
    l->DropDown();
    const QRect popup = l->Popup()->geometry();
    const QPoint below = l->mapToGlobal(QPoint(0, l->height()));
    EXPECT_EQ(popup.left(), below.x());
    EXPECT_GE(popup.top(), below.y());
    // The added width counts in pixels: 120 of the control plus 100.
    EXPECT_EQ(popup.width(), 220);
    l->Popup()->hide();
    timers->Advance(50);
}

TEST_F(Drop_List, LayoutOfButtonEditAndBorder)
{
    UVO_2013_List_* l = List();
    Show();
    // The button is 11 pixels wide and ends at the right edge: 120 - 11 = 109.
    EXPECT_EQ(l->Down_Button()->geometry(), QRect(109, 0, 11, 21));
    // The field runs from 2 to 112 and so reaches 3 pixels into the area of the button, which
    // starts at 109.
    EXPECT_EQ(l->XP_Text()->geometry(), QRect(2, 0, 110, 21));
    // The lines are one pixel longer than the control, 22 for a height of 21 and 121 for a width
    // of 120.
    EXPECT_EQ(l->Lines()[0]->geometry(), QRect(0, 0, 1, 22));
    EXPECT_EQ(l->Lines()[1]->geometry(), QRect(0, 0, 121, 1));
    EXPECT_EQ(l->Lines()[2]->geometry(), QRect(0, 20, 121, 1));
    EXPECT_FALSE(l->Lines()[3]->isVisible());  // the right line is never used
    l->Let_BorderDraw(false);
    // Without the drawn border the field is one pixel narrower.
    EXPECT_EQ(l->XP_Text()->width(), 109);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(l->Lines()[static_cast<size_t>(i)]->isVisible());
    l->Let_BorderStyle(Entry_Enums::Border_Enum::Fest_Einfach);
    EXPECT_EQ(l->add_TextLeft(), 0);
    l->Let_BorderDraw(true);
    // Drawing the lines sets BorderStyle back to Kein, so the two kinds of border do not stand
    // together.
    EXPECT_EQ(l->BorderStyle(), Entry_Enums::Border_Enum::Kein);
    EXPECT_TRUE(l->Lines()[0]->isVisible());
}

TEST_F(Drop_List, NewAndLoadedDefaultsDifferAsPlacedAndStored)
{
    // Without a bag the control gets the values of a newly placed one. With a bag, even an empty
    // one, it is loaded, and missing keys take the stored defaults, which are different:
    // Auto_LockedColor is false here and true for the second list.
    UVO_2013_List_* l = List();
    EXPECT_FALSE(l->Auto_LockedColor());
    EXPECT_EQ(l->ForeColor_Text(), 0u);
    // This colour and the font below match those the fixture gave the form, not fixed values of
    // the control.
    EXPECT_EQ(l->BackColor_Down(), Ole_RGB(240, 240, 240));
    ASSERT_TRUE(l->Font());
    EXPECT_EQ(l->Font()->Name, QStringLiteral("Segoe UI"));
    Property_Bag empty;
    UVO_2013_List_* m = List(&empty);
    EXPECT_TRUE(m->Auto_LockedColor());
    // An OLE system colour: the high bit marks it, and the 8 is the index of the window text
    // colour.
    EXPECT_EQ(m->ForeColor_Text(), 0x80000008u);
    EXPECT_TRUE(m->Locked());
    // Locked and automatic colour: the text in the locked colour.
    EXPECT_EQ(m->XP_Text()->palette().color(QPalette::Active, QPalette::Text), QColor(77, 97, 133));
}

TEST_F(Drop_List, PersistenceRoundTrip)
{
    UVO_2013_List_* l = List();
    l->Let_Sorted(true);
    l->Let_List_Add_Width(300);
    l->Let_Text(QStringLiteral("DN 300"));
    l->Let_Enabled(false);
    l->Let_ToolTipText(QStringLiteral("Nennweite"));
    const Property_Bag bag = site->Save();
    const QStringList keys = bag.Keys();
    // The number of keys and both ends of their order are fixed, so a key added, dropped or moved
    // to an end shows up here.
    EXPECT_EQ(keys.size(), 26);
    EXPECT_EQ(keys.front(), QStringLiteral("AutoHeight"));
    EXPECT_EQ(keys.back(), QStringLiteral("Font"));
    // A truth value is stored as a 16-bit number in the OLE manner, where True is -1 and not 1.
    EXPECT_EQ(bag.Read_Property(QStringLiteral("Sorted")), QVariant::fromValue<int16_t>(-1));
    UVO_2013_List_* m = List(&bag);
    EXPECT_TRUE(m->Sorted());
    EXPECT_EQ(m->List_Add_Width(), 300);
    EXPECT_EQ(m->Text(), QStringLiteral("DN 300"));
    EXPECT_EQ(m->ToolTipText(), QStringLiteral("Nennweite"));
    // Stored disabled: the whole control is disabled, the surface included.
    EXPECT_FALSE(m->Enabled());
    EXPECT_FALSE(m->isEnabled());
}

TEST(List_Members, NumbersOfTheInterface)
{
    // COM clients bound early call a member by its number and not by its name, so these numbers
    // must stay as they are even when members are added or reordered.
    const Member_Table& table = UVO_2013_List_::Members();
    EXPECT_EQ(table.Member(QStringLiteral("Auto_LockedColor"))->Dispid, 0x68030024);
    EXPECT_EQ(table.Member(QStringLiteral("Enabled"))->Dispid, 0x6803001B);
    EXPECT_EQ(table.Member(QStringLiteral("Text"))->Dispid, 0x68030019);
    EXPECT_EQ(table.Member(QStringLiteral("IsDropped"))->Dispid, 0x68030017);
    EXPECT_TRUE(table.Member(QStringLiteral("IsDropped"))->Read_Only);
    EXPECT_EQ(table.Member(QStringLiteral("hWnd"))->Dispid, 0x6803000C);
    EXPECT_EQ(table.Member(QStringLiteral("ListCount"))->Dispid, 0x68030008);
    EXPECT_EQ(table.Member(QStringLiteral("Listindex"))->Dispid, 0x68030002);
    EXPECT_EQ(table.Member(QStringLiteral("ItemData"))->Dispid, 0x68030001);
    EXPECT_EQ(table.Member(QStringLiteral("BackColor_Auto_Change"))->Dispid, 0x68030000);
    // The method has its number in another block, 0x6003, than the properties checked above,
    // 0x6803.
    EXPECT_EQ(table.Member(QStringLiteral("AddItem"))->Dispid, 0x60030039);
    EXPECT_EQ(table.Event(QStringLiteral("Click"))->Dispid, 1);
    EXPECT_EQ(table.Event(QStringLiteral("Closed"))->Dispid, 2);
    EXPECT_EQ(table.Event(QStringLiteral("ReturnPress"))->Dispid, 12);
    EXPECT_EQ(table.Members().size(), 49u);
    // The events are numbered from 1 without a gap in this order, Click as 1 to ReturnPress as 12;
    // a handler is found by that number.
    int e = 1;
    for (const char* name : {"Click", "Closed", "OpenList", "KeyDown", "KeyPress", "KeyUp", "MouseDown", "MouseMove",
                             "MouseUp", "Resize", "Change", "ReturnPress"})
        EXPECT_EQ(table.Event(QString::fromLatin1(name))->Dispid, e++) << name;
    EXPECT_EQ(table.Events().size(), 12u);
}

TEST_F(Drop_List, ADisabledListTakesTheGreyOfADisabledButton)
{
    UVO_2013_List_* l = List();
    Show();
    // Sets the alpha bits, because qRgb gives an opaque colour and the comparison must not depend
    // on the alpha of the grabbed image.
    const auto pixel = [l](int x, int y) { return l->grab().toImage().pixel(x, y) | 0xFF000000u; };
    // (50, 10) lies inside the field, (50, 0) on the top line and (0, 10) on the left line.
    ASSERT_EQ(pixel(50, 10), qRgb(255, 255, 255));
    ASSERT_EQ(pixel(50, 0), qRgb(106, 140, 203));
    l->Let_Enabled(false);
    EXPECT_EQ(pixel(50, 10), qRgb(242, 242, 242));
    EXPECT_EQ(pixel(50, 0), qRgb(217, 217, 217));
    EXPECT_EQ(pixel(0, 10), qRgb(217, 217, 217));
    l->Let_Enabled(true);
    // Enabling the list must bring back the colours from before, so the grey may not replace the
    // stored ones.
    EXPECT_EQ(pixel(50, 10), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(50, 0), qRgb(106, 140, 203));
}

}  // namespace list_test
