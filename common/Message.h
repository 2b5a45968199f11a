#pragma once
// The one message service. A GUI shows a message box; tests and batch runs
// answer by rule and log. Callers test the German answer word, never a number.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Msg {
// Buttons
constexpr int32_t OK = 0, OK_Abbruch = 1, Abbrechen_Wiederholen_Ignorieren = 2, Ja_Nein_Abbruch = 3, Ja_Nein = 4,
                  Wiederholen_Abbruch = 5;
// Icons
constexpr int32_t Kritisch = 16, Frage = 32, Ausruf = 48, Information = 64;
// Default button
constexpr int32_t Zweiter = 256, Dritter = 512;
// Set-foreground flag added to every style shown.
constexpr int32_t Vordergrund = 65536;
}  // namespace Msg

// Answer words
namespace Antwort {
inline const QString OK = QStringLiteral("OK");
inline const QString Abbruch = QStringLiteral("Abbruch");      // Cancel
inline const QString Abbrechen = QStringLiteral("Abbrechen");  // Abort
inline const QString Wiederholen = QStringLiteral("Wiederholen");
inline const QString Ignorieren = QStringLiteral("Ignorieren");
inline const QString Ja = QStringLiteral("Ja");
inline const QString Nein = QStringLiteral("Nein");
}  // namespace Antwort

// The line break inside a message's text.
inline const QString Crlf = QStringLiteral("\r\n");

class Message_Service {
public:
    virtual ~Message_Service() = default;
    // Shows the message and returns the answer word of the pressed button.
    // While the service is held, a message with OK alone waits, answered
    // OK, until it is let go; a question is shown at once, after what waits,
    // as its asker needs the answer.
    QString Ask(int32_t style, const QString& prompt, const QString& title);
    // Lets pending events run (GUI); nothing in headless runs.
    virtual void Pump_Events() {}

    // A message box runs an event loop, and none may run inside an edit of
    // the records: the session holds its service while an edit runs
    // (calc/Projekt_Sitzung.h) and lets it go, showing what waits, once the
    // edit has ended.
    void Halten() { gehalten_ = true; }
    void Loslassen();

protected:
    // How the service shows a message and takes its answer.
    virtual QString Fragen(int32_t style, const QString& prompt, const QString& title) = 0;

private:
    struct Wartend {
        int32_t style;
        QString prompt;
        QString title;
    };
    void Wartende_Zeigen();

    bool gehalten_ = false;
    std::vector<Wartend> wartend_;
};

// The answer words a style's buttons can give, in button order.
QStringList Message_Buttons(int32_t style);
// The word of the style's default button (first, second with 256, third with 512).
QString Message_Default_Answer(int32_t style);
// The caption of the button that gives an answer word: the word with its
// access key marked ("&Nein"), so that the letter, alone or with Alt, presses
// it. No two buttons of one style share a letter.
QString Message_Button_Caption(const QString& answer);

// Adds the set-foreground flag to style (the caller's variable keeps it),
// asks the service and lets the windows below repaint.
void Show_Message(Message_Service& service, int32_t& style, const QString& prompt, const QString& title,
                  QString& answer);
// Convenience form for callers that do not keep the style.
QString Show_Message(Message_Service& service, int32_t style, const QString& prompt, const QString& title);

// Answers by rule and keeps a log: the default button unless a scripted answer
// is queued for the title. Batch runs write every message to standard error.
class Scripted_Messages : public Message_Service {
public:
    struct Eintrag {
        int32_t style;
        QString prompt;
        QString title;
        QString answer;
    };

    explicit Scripted_Messages(bool echo_to_stderr = false) : echo_(echo_to_stderr) {}

    // The next message (whatever its title) gets this answer.
    void Queue_Answer(const QString& answer) { queued_.push_back(answer); }
    // Every message with this title gets this answer (after the queue is used up).
    void Set_Rule(const QString& title, const QString& answer);

    const std::vector<Eintrag>& Log() const { return log_; }
    void Clear_Log() { log_.clear(); }

protected:
    QString Fragen(int32_t style, const QString& prompt, const QString& title) override;

private:
    bool echo_;
    std::vector<QString> queued_;
    std::vector<std::pair<QString, QString>> rules_;
    std::vector<Eintrag> log_;
};
