/*
 * Runs pending events, waits for a started process by polling it, and makes GUID texts. The wait
 * reaches process, clock and pause only through the Warte_Takt it is given; the system's pause
 * calls Wait_Events, so event handlers can run while a caller is still waiting.
 */
#include "common/Dienste.h"

#include "platform/Prozesse.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QUuid>

void Wait_Events(int16_t n)
{
    if (!QCoreApplication::instance()) return;
    const int passes = n < 5 ? 1 : n;
    for (int i = 0; i < passes; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {
namespace hier {

class System_Takt final : public Warte_Takt {
public:
    System_Takt() { uhr_.start(); }
    bool Läuft(int64_t process_id) override { return Process_Exists(process_id); }
    int64_t Jetzt_ms() override { return uhr_.elapsed(); }
    void Pause() override
    {
        QThread::msleep(100);
        Wait_Events(10);
    }

private:
    QElapsedTimer uhr_;
};

}  // namespace hier
}  // namespace

Warte_Takt& Warte_Takt::System()
{
    static hier::System_Takt takt;
    return takt;
}

bool Programm_Abwarten(int64_t process_id, int64_t max_ms, Warte_Takt& takt)
{
    if (process_id <= 0) return true;
    const int64_t beginn = takt.Jetzt_ms();
    while (takt.Läuft(process_id)) {
        // Reached only after a look found the process running, so one that ends during the last
        // pause still gives true. With max_ms 250 and a clock moving 100 per pause, the time-out
        // comes at 300.
        if (max_ms > 0 && takt.Jetzt_ms() - beginn >= max_ms) return false;
        takt.Pause();
    }
    return true;
}

QString New_Guid_String()
{
    const QUuid id = QUuid::createUuid();
    if (id.isNull()) return QString();
    return id.toString(QUuid::WithBraces).toUpper();
}
