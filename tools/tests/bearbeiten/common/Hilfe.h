#pragma once
// Helpers: what they are lent by reference they use for the length of
// their call; a service they are given they may keep.
#include <QString>
#include <algorithm>
#include <functional>

class Message_Service;
void Zeigen(Message_Service& messages, const QString& text);

inline void Trimmen(QString& text)
{
    const auto leer = [&text] { return text.trimmed().isEmpty(); };
    if (leer()) text.clear();
    std::for_each(text.begin(), text.end(), [&](QChar& c) { c = c.toUpper(); });
}

inline std::function<void()> Später_Zeigen(Message_Service& messages, QString text)
{
    return [&messages, text] { Zeigen(messages, text); };
}
