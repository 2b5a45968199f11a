#pragma once
// Scripted messages that let a test look at the windows, or do what a
// message box of the desktop does to them, while a message is open.
#include "common/Message.h"

#include <functional>

class Watched_Messages : public Scripted_Messages {
public:
    std::function<void(const QString& title)> While_Open;

protected:
    QString Fragen(int32_t style, const QString& prompt, const QString& title) override
    {
        if (While_Open) While_Open(title);
        return Scripted_Messages::Fragen(style, prompt, title);
    }
};
