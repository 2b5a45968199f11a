#include "common/Message.h"
#include "common/Zugriffstaste.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace message_test {

namespace {

struct Default_Case {
    int32_t style;
    const char* answer;
};

TEST(Message, DefaultButtonOfEachStyle)
{
    const Default_Case cases[] = {
        {Msg::OK, "OK"},
        {Msg::OK_Abbruch, "OK"},
        {Msg::OK_Abbruch + Msg::Zweiter, "Abbruch"},
        {Msg::Abbrechen_Wiederholen_Ignorieren, "Abbrechen"},
        {Msg::Abbrechen_Wiederholen_Ignorieren + Msg::Dritter, "Ignorieren"},
        {Msg::Ja_Nein_Abbruch + Msg::Frage, "Ja"},
        {Msg::Ja_Nein_Abbruch + Msg::Dritter, "Abbruch"},
        {Msg::Ja_Nein + Msg::Zweiter + Msg::Frage, "Nein"},
        {Msg::Wiederholen_Abbruch, "Wiederholen"},
        {Msg::Ja_Nein + Msg::Dritter, "Ja"},  // no third button: the first
        {Msg::OK + Msg::Information + Msg::Vordergrund, "OK"},
    };
    for (const auto& c : cases) EXPECT_EQ(Message_Default_Answer(c.style), c.answer) << c.style;
    EXPECT_EQ(Message_Buttons(Msg::Ja_Nein_Abbruch), (QStringList{"Ja", "Nein", "Abbruch"}));
}

// Each button's caption is its answer word with one marked letter, none
// shared within a box, so a letter answers the question as on any desktop.
TEST(Message, EveryButtonCarriesAnAccessKeyOfItsOwnInItsBox)
{
    for (const int32_t style : {Msg::OK, Msg::OK_Abbruch, Msg::Abbrechen_Wiederholen_Ignorieren, Msg::Ja_Nein_Abbruch,
                                Msg::Ja_Nein, Msg::Wiederholen_Abbruch}) {
        QStringList tasten;
        for (const QString& wort : Message_Buttons(style)) {
            const QString caption = Message_Button_Caption(wort);
            EXPECT_EQ(Ohne_Zugriffstaste(caption), wort) << style;
            EXPECT_FALSE(Zugriffstaste(caption).isNull()) << caption.toStdString();
            tasten << QString(Zugriffstaste(caption));
        }
        tasten.removeDuplicates();
        EXPECT_EQ(tasten.size(), Message_Buttons(style).size()) << style;
    }
    // The save question: J, N and A.
    QStringList captions;
    for (const QString& wort : Message_Buttons(Msg::Ja_Nein_Abbruch)) captions << Message_Button_Caption(wort);
    EXPECT_EQ(captions, (QStringList{"&Ja", "&Nein", "&Abbruch"}));
    EXPECT_EQ(Message_Button_Caption(Antwort::OK), "&OK");
}

TEST(Message, ShowMessageSetsTheForegroundFlag)
{
    Scripted_Messages msgs;
    int32_t style = Msg::Ja_Nein + Msg::Frage;
    QString answer = "alt";
    Show_Message(msgs, style, "Weiter?", "Frage", answer);
    EXPECT_EQ(style, 65572);
    EXPECT_EQ(answer, "Ja");
    // Passing the variable again keeps the style as it is.
    Show_Message(msgs, style, "Weiter?", "Frage", answer);
    EXPECT_EQ(style, 65572);
    ASSERT_EQ(msgs.Log().size(), 2u);
    EXPECT_EQ(msgs.Log()[0].style, 65572);
    EXPECT_EQ(msgs.Log()[0].prompt, "Weiter?");
    EXPECT_EQ(msgs.Log()[0].title, "Frage");
}

TEST(Message, QueueThenRuleThenDefault)
{
    Scripted_Messages msgs;
    msgs.Set_Rule("Löschen", "Nein");
    msgs.Queue_Answer("Abbruch");
    const int32_t style = Msg::Ja_Nein_Abbruch;
    EXPECT_EQ(Show_Message(msgs, style, "a", "Löschen"), "Abbruch");
    EXPECT_EQ(Show_Message(msgs, style, "b", "Löschen"), "Nein");
    EXPECT_EQ(Show_Message(msgs, style, "c", "Anderes"), "Ja");
    msgs.Set_Rule("Löschen", "Ja");
    EXPECT_EQ(Show_Message(msgs, style, "d", "Löschen"), "Ja");
    EXPECT_EQ(msgs.Log().size(), 4u);
    EXPECT_EQ(msgs.Log()[1].answer, "Nein");
    msgs.Clear_Log();
    EXPECT_TRUE(msgs.Log().empty());
}

// Held (an edit runs), a message with OK alone waits, answered OK, and is
// shown when the service is let go; a question is shown at once, after what
// waits, as its asker needs the answer.
TEST(Message, AHeldServiceShowsWhatNeedsNoAnswerWhenLetGo)
{
    Scripted_Messages msgs;
    msgs.Halten();
    EXPECT_EQ(Show_Message(msgs, Msg::OK + Msg::Information, "a", "Hinweis"), "OK");
    EXPECT_EQ(Show_Message(msgs, Msg::Ausruf, "b", "Hinweis"), "OK");
    EXPECT_TRUE(msgs.Log().empty());
    msgs.Set_Rule("Frage", "Nein");
    EXPECT_EQ(Show_Message(msgs, Msg::Ja_Nein + Msg::Frage, "c", "Frage"), "Nein");
    EXPECT_EQ(Show_Message(msgs, Msg::Kritisch, "d", "Fehler"), "OK");
    ASSERT_EQ(msgs.Log().size(), 3u);
    msgs.Loslassen();
    std::vector<std::string> gezeigt;
    for (const Scripted_Messages::Eintrag& e : msgs.Log()) gezeigt.push_back(e.prompt.toStdString());
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(msgs.Log()[3].style, Msg::Kritisch | Msg::Vordergrund);
    // Let go, each is shown at once.
    Show_Message(msgs, Msg::OK, "e", "Hinweis");
    EXPECT_EQ(msgs.Log().size(), 5u);
}

TEST(Message, EchoWritesToStandardError)
{
    Scripted_Messages msgs(true);
    testing::internal::CaptureStderr();
    Show_Message(msgs, Msg::OK, "Datei fehlt", "Öffnen");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Öffnen: Datei fehlt -> OK\n");
}

}  // namespace

}  // namespace message_test
