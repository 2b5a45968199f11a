/*
 * Turns a style number into buttons, a default answer and captions, and carries a message from its
 * caller to the service. Show_Message calls Ask, which either leaves the message in wartend_ or
 * passes it to Fragen, the step a concrete service supplies. Whatever waits goes out before a
 * newer message is shown. The scripted service takes its answer from the queue, the rules or the
 * default, in that order.
 */
#include "common/Message.h"

#include "common/Zugriffstaste.h"

#include <cstdio>

QStringList Message_Buttons(int32_t style)
{
    // The low four bits choose the buttons; icon, default button and foreground flag lie above
    // them. Style 292 (4 + 32 + 256) gives Ja and Nein.
    switch (style & 0xF) {
    case Msg::OK_Abbruch: return {Antwort::OK, Antwort::Abbruch};
    case Msg::Abbrechen_Wiederholen_Ignorieren: return {Antwort::Abbrechen, Antwort::Wiederholen, Antwort::Ignorieren};
    case Msg::Ja_Nein_Abbruch: return {Antwort::Ja, Antwort::Nein, Antwort::Abbruch};
    case Msg::Ja_Nein: return {Antwort::Ja, Antwort::Nein};
    case Msg::Wiederholen_Abbruch: return {Antwort::Wiederholen, Antwort::Abbruch};
    default: return {Antwort::OK};
    }
}

QString Message_Default_Answer(int32_t style)
{
    const QStringList buttons = Message_Buttons(style);
    // 256 gives index 1 and 512 index 2: style 260 answers Nein, while 516 asks for a third button
    // and answers Ja.
    const int index = (style & 0xF00) >> 8;
    // A default button the box does not have falls back to the first.
    return index < buttons.size() ? buttons[index] : buttons.front();
}

QString Message_Button_Caption(const QString& answer)
{
    // The first letter of each word; Cancel and Abort never stand in one box.
    static const std::pair<QString, QChar> tasten[] = {
        {Antwort::OK, u'O'},         {Antwort::Abbruch, u'A'}, {Antwort::Abbrechen, u'A'}, {Antwort::Wiederholen, u'W'},
        {Antwort::Ignorieren, u'I'}, {Antwort::Ja, u'J'},      {Antwort::Nein, u'N'},
    };
    for (const auto& [wort, taste] : tasten)
        if (wort == answer) return Mit_Zugriffstaste(answer, taste);
    return Mit_Zugriffstaste(answer, QChar());
}

void Show_Message(Message_Service& service, int32_t& style, const QString& prompt, const QString& title,
                  QString& answer)
{
    // Cleared before prompt and title are read, so answer must not be the same string as either.
    answer.clear();
    // Set as a bit so that a caller passing its variable again does not
    // carry the flag over into the next style bit.
    style |= Msg::Vordergrund;
    answer = service.Ask(style, prompt, title);
}

QString Show_Message(Message_Service& service, int32_t style, const QString& prompt, const QString& title)
{
    QString answer;
    Show_Message(service, style, prompt, title, answer);
    return answer;
}

void Scripted_Messages::Set_Rule(const QString& title, const QString& answer)
{
    // A title is kept once, so a later rule replaces the earlier one.
    for (auto& rule : rules_) {
        if (rule.first == title) {
            rule.second = answer;
            return;
        }
    }
    rules_.emplace_back(title, answer);
}

QString Message_Service::Ask(int32_t style, const QString& prompt, const QString& title)
{
    if (gehalten_ && (style & 0xF) == Msg::OK) {
        wartend_.push_back({style, prompt, title});
        return Antwort::OK;
    }
    Wartende_Zeigen();
    return Fragen(style, prompt, title);
}

void Message_Service::Loslassen()
{
    // Cleared before the boxes are shown: an OK message raised while one is open would otherwise
    // be left waiting again.
    gehalten_ = false;
    Wartende_Zeigen();
}

void Message_Service::Wartende_Zeigen()
{
    // Taken first: what a box lets run may hold the service and leave
    // messages waiting anew.
    const std::vector<Wartend> liste = std::exchange(wartend_, {});
    // Fragen rather than Ask, which would put OK messages back in the list while the service is
    // held. The answers are dropped, as the callers already have their OK.
    for (const Wartend& w : liste) Fragen(w.style, w.prompt, w.title);
}

QString Scripted_Messages::Fragen(int32_t style, const QString& prompt, const QString& title)
{
    QString answer;
    // A flag of its own, since an empty queued or scripted answer counts as well.
    bool decided = false;
    if (!queued_.empty()) {
        answer = queued_.front();
        queued_.erase(queued_.begin());
        decided = true;
    }
    for (auto it = rules_.begin(); !decided && it != rules_.end(); ++it) {
        if (it->first == title) {
            answer = it->second;
            decided = true;
        }
    }
    if (!decided) answer = Message_Default_Answer(style);
    log_.push_back({style, prompt, title, answer});
    if (echo_) {
        const QByteArray line = (title + QStringLiteral(": ") + prompt + QStringLiteral(" -> ") + answer).toUtf8();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
    }
    return answer;
}
