// A second program instance for the lock tests: locks the project file named by
// its argument, says "GESPERRT" (or "ABGEWIESEN" with the message it got) and
// holds the lock until its standard input says "ENDE" or closes.
#include "common/Aufruf.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Zahlenformat.h"
#include "platform/Prozesse.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    const Aufruf aufruf = Aufruf_Lesen(
        argc, argv,
        QStringLiteral("Aufruf: korvat_lock_holder PROJEKT.Massen\n"
                       "Sperrt die Projektdatei wie eine zweite Programminstanz, bis auf der Standardeingabe\n"
                       "ENDE steht."),
        1, 1);
    if (aufruf.Ende) return *aufruf.Ende == 0 ? 0 : 3;
    QCoreApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    const QString file = aufruf.Namen.first();
    Scripted_Messages messages;
    Projekt_Sperre lock(Get_User_Name().trimmed().toUpper());
    if (!Lock_File(lock, file, messages)) {
        std::printf("ABGEWIESEN\n");
        for (const auto& entry : messages.Log())
            std::printf("%s|%s\n", entry.title.toUtf8().constData(), entry.prompt.toUtf8().constData());
        std::fflush(stdout);
        return 2;
    }
    std::printf("GESPERRT\n");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "ENDE") break;
    }
    Unlock_File(lock);
    return 0;
}
