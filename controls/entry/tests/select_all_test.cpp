// Ctrl+A in the three entry controls: it selects the whole text wherever the
// cursor stood, reaches no host as a character, and what is typed next
// replaces the text, through the number filter where it is on.
#include "controls/entry/list/UVO_2013_List.h"
#include "controls/entry/spin/UVO_2013_TextSpin.h"
#include "controls/entry/tests/entry_fixture.h"
#include "controls/entry/text/UVO_2013_Text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <vector>

namespace select_all_test {

namespace {

class Select_All : public Entry_Fixture {
protected:
    // A number field as the section page sets up its length: the filter on,
    // three decimals.
    template <typename Box>
    Box* Number(Box* b, const char* text)
    {
        b->Let_RangeFlag(true);
        b->Let_Round(true);
        b->Let_NachKomma(3);
        b->Let_Text(QString::fromLatin1(text));
        return b;
    }

    Entry_Module text_module;
    Spin_Module spin_module;
    List_Module list_module;
};

}  // namespace

TEST_F(Select_All, CtrlASelectsTheWholeTextAndWhatIsTypedNextReplacesIt)
{
    auto* zahl = Number(Place<UVO_2013_Text_>(nullptr, 1800, 315, text_module), "0.000");
    auto* länge = Number(Place<UVO_2013_Text_>(nullptr, 1800, 315, text_module), "42.500");
    auto* spin = Number(Place<UVO_2013_TextSpin_>(nullptr, 1200, 315, spin_module), "7.250");
    auto* text = Place<UVO_2013_Text_>(nullptr, 1800, 315, text_module);
    text->Let_Text(QStringLiteral("Schacht 12"));
    auto* liste = Place<UVO_2013_List_>(nullptr, 1800, 315, list_module);
    liste->Let_Locked(false);
    liste->Let_Text(QStringLiteral("Beton"));
    Show();

    struct Fall {
        const char* was;
        Entry_Body* control;
        Entry_Edit* feld;
        int32_t cursor;  // where a click left the cursor before Ctrl+A
        const char* tippen;
        const char* danach;
        std::vector<int16_t> beim_host;  // the characters the host's KeyPress saw
    };
    const std::vector<Fall> fälle = {
        // Without Ctrl+A the digits would join "0.000" in front (the comma
        // refused beside its point): 12340.000.
        {"number field at its start", zahl, zahl->XP_Text(), 0, "12,34", "12.34", {'1', '2', '.', '3', '4'}},
        {"number field at its end", länge, länge->XP_Text(), 6, "40,5", "40.5", {'4', '0', '.', '5'}},
        {"spin field", spin, spin->XP_Text(), 2, "3", "3", {'3'}},
        {"text field without filter", text, text->XP_Text(), 3, "S 7", "S 7", {'S', ' ', '7'}},
        {"editable drop-down", liste, liste->XP_Text(), 1, "PVC", "PVC", {'P', 'V', 'C'}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        std::vector<int16_t> gesehen;
        const auto verbindung =
            QObject::connect(f.control, &Entry_Body::KeyPress, [&](int16_t& k) { gesehen.push_back(k); });
        f.feld->setFocus(Qt::OtherFocusReason);
        f.feld->Set_Selection(f.cursor, 0);
        const QString vorher = f.feld->text();
        Key(f.feld, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        EXPECT_EQ(Marked(f.feld), u'[' + vorher + u']');
        Type(f.feld, QString::fromUtf8(f.tippen));
        EXPECT_EQ(f.feld->text(), QString::fromLatin1(f.danach));
        EXPECT_EQ(gesehen, f.beim_host);
        QObject::disconnect(verbindung);
    }
    // Enter formats what replaced the length: 12.340, not 12340.000.
    zahl->XP_Text()->setFocus(Qt::OtherFocusReason);
    Key(zahl->XP_Text(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(zahl->Text(), QStringLiteral("12.340"));
}

// The other control characters stay swallowed by the number filter: with the
// text wholly selected by Ctrl+A, Ctrl+Shift+A, Ctrl+V and Escape change
// nothing and reach no host.
TEST_F(Select_All, TheOtherControlCharactersStaySwallowed)
{
    auto* zahl = Number(Place<UVO_2013_Text_>(nullptr, 1800, 315, text_module), "42.500");
    Show();
    std::vector<int16_t> gesehen;
    QObject::connect(zahl, &Entry_Body::KeyPress, [&](int16_t& k) { gesehen.push_back(k); });
    Entry_Edit* e = zahl->XP_Text();
    e->setFocus(Qt::OtherFocusReason);
    e->Set_Selection(6, 0);
    Key(e, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Marked(e), QStringLiteral("42.500|"));
    Key(e, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    Key(e, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    Key(e, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(Marked(e), QStringLiteral("[42.500]"));
    EXPECT_TRUE(gesehen.empty());
}

}  // namespace select_all_test
