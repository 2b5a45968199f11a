#include "common/widgets/Message_Box.h"

#include "common/Dienste.h"
#include "common/widgets/Fenster.h"
#include "common/widgets/Fokus.h"
#include "platform/Ausgabe_Datei.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>

#include <vector>

namespace {
namespace hier {

QMessageBox::Icon Icon_Of(int32_t style)
{
    switch (style & 0xF0) {
    case Msg::Kritisch: return QMessageBox::Critical;
    case Msg::Frage: return QMessageBox::Question;
    case Msg::Ausruf: return QMessageBox::Warning;
    case Msg::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::ButtonRole Role_Of(const QString& answer)
{
    if (answer == Antwort::OK || answer == Antwort::Ja) return QMessageBox::AcceptRole;
    if (answer == Antwort::Nein) return QMessageBox::NoRole;
    if (answer == Antwort::Abbruch || answer == Antwort::Abbrechen) return QMessageBox::RejectRole;
    return QMessageBox::ActionRole;
}

// A message as the log notes it: "Meldung", a tab and its title, then each
// line of its text after a tab.
QByteArray Eintrag(const QString& title, const QString& prompt)
{
    QString text = QStringLiteral("Meldung\t") + title + u'\n';
    for (const QString& zeile : QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n'))
        text += u'\t' + zeile + u'\n';
    return text.toUtf8();
}

}  // namespace hier
}  // namespace

QString Message_Box_Service::Fragen(int32_t style, const QString& prompt, const QString& title)
{
    // Written whole, as every output is (platform/Ausgabe_Datei.h): a reader
    // of the log finds each message whole, never half of one. A log that
    // cannot be written is passed over: it serves the tests only.
    if (!log_.isEmpty()) {
        log_text_ += hier::Eintrag(title, prompt);
        Ausgabe_Schreiben(log_, log_text_);
    }
    QApplication::beep();

    // The box belongs to the window that asks: the modal window the user works
    // in, so that it stays in front of that window, not of the one below.
    QMessageBox box(Owner_Window(parent_));
    box.setWindowTitle(title);
    box.setText(prompt);
    box.setIcon(hier::Icon_Of(style));
    const QStringList words = Message_Buttons(style);
    std::vector<QPushButton*> buttons;
    for (const QString& w : words) buttons.push_back(box.addButton(Message_Button_Caption(w), hier::Role_Of(w)));
    const QString default_word = Message_Default_Answer(style);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (words[static_cast<qsizetype>(i)] == default_word) box.setDefaultButton(buttons[i]);
    // Escape closes the box as the system's boxes do: with Cancel where
    // there is one, with OK on a box that has only OK, else not at all.
    const qsizetype cancel = words.indexOf(Antwort::Abbruch);
    if (cancel >= 0)
        box.setEscapeButton(buttons[static_cast<std::size_t>(cancel)]);
    else if (words.size() == 1)
        box.setEscapeButton(buttons.front());
    if (style & Msg::Vordergrund) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);

    // The window the user worked in takes the keys and clicks back once the
    // box is gone: a window manager hands them back, an X server without one
    // does not, and the next click there would reach a window no control of
    // which holds the focus.
    Fokus_Wache_Einrichten();
    const QPointer<QWidget> aktiv = QApplication::activeWindow();
    box.exec();
    if (aktiv && aktiv->isVisible() && QApplication::activeWindow() != aktiv) aktiv->activateWindow();

    QString answer;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) answer = words[static_cast<qsizetype>(i)];
    if (answer.isEmpty()) answer = cancel >= 0 ? Antwort::Abbruch : default_word;

    // The windows below repaint before the caller goes on; what the user
    // did meanwhile waits for the caller's end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The control that had the focus has it again (the watch gives it back
    // too, once the window manager has activated the window).
    Fokus_Zurückgeben(aktiv);
    return answer;
}

// Paint, timer and posted work only: a click or key never runs inside the
// work that pumps (page composition, grid operations).
void Message_Box_Service::Pump_Events() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
