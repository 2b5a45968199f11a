#pragma once
// The message service of the windowed program: a modal message box with
// German button texts, each pressed by its letter too, owned by the window
// that asks (Owner_Window: the modal window the user works in, else the
// parent given), the default beep, and a pause afterwards in which the
// windows below repaint before the caller goes on.
#include "common/Message.h"

#include <QByteArray>
#include <QString>

class QWidget;

class Message_Box_Service : public Message_Service {
public:
    explicit Message_Box_Service(QWidget* parent = nullptr) : parent_(parent) {}
    void Pump_Events() override;

    void Set_Parent(QWidget* parent) { parent_ = parent; }

    // For tests that drive the real program: every message is noted in the
    // file log (empty: none) before it is shown, a line "Meldung", a tab and
    // its title, then each line of its text after a tab. The log holds what
    // this service noted since it was set.
    void Set_Log(const QString& log)
    {
        log_ = log;
        log_text_.clear();
    }

protected:
    QString Fragen(int32_t style, const QString& prompt, const QString& title) override;

private:
    QWidget* parent_;
    QString log_;
    QByteArray log_text_;
};
