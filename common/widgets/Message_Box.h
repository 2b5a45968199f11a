#pragma once
// The message service of the windowed program: a modal message box with
// German button texts, owned by the window that asks (Owner_Window: the
// modal window the user works in, else the parent given), the default beep,
// and a pause afterwards in which the windows below repaint before the
// caller goes on.
#include "common/Message.h"

class QWidget;

class Message_Box_Service : public Message_Service {
public:
    explicit Message_Box_Service(QWidget* parent = nullptr) : parent_(parent) {}
    QString Ask(int32_t style, const QString& prompt, const QString& title) override;
    void Pump_Events() override;

    void Set_Parent(QWidget* parent) { parent_ = parent; }

private:
    QWidget* parent_;
};
