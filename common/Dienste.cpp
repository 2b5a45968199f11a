#include "common/Dienste.h"

#include "platform/Prozesse.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QUuid>
#include <cmath>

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
        if (max_ms > 0 && takt.Jetzt_ms() - beginn >= max_ms) return false;
        takt.Pause();
    }
    return true;
}

bool Shell_And_Wait(const QString& program, const QStringList& arguments, int16_t window_style, float timeout_seconds,
                    const QString& title, Warte_Takt& takt)
{
    Q_UNUSED(window_style);
    Q_UNUSED(title);
    // Detached, so that a time-out leaves the program running; whether it
    // still runs is asked of the system by its process id.
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, QString(), &pid) || pid <= 0) return false;
    const int64_t max_ms =
        timeout_seconds > 0 ? std::llround(static_cast<double>(timeout_seconds) * 1000.0) : 0;
    const bool beendet = Programm_Abwarten(pid, max_ms, takt);
    Wait_Events(10);
    return beendet;
}

QString New_Guid_String()
{
    const QUuid id = QUuid::createUuid();
    if (id.isNull()) return QString();
    return id.toString(QUuid::WithBraces).toUpper();
}
