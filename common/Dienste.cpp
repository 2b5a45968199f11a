#include "common/Dienste.h"

#include "platform/Prozesse.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QUuid>

void Wait_Events(int16_t n)
{
    if (!QCoreApplication::instance()) return;
    const int passes = n < 5 ? 1 : n;
    for (int i = 0; i < passes; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool Shell_And_Wait(const QString& program, const QStringList& arguments, int16_t window_style, float timeout_seconds,
                    const QString& title)
{
    Q_UNUSED(window_style);
    Q_UNUSED(title);
    QElapsedTimer clock;
    clock.start();
    const double limit_ms = timeout_seconds > 0 ? static_cast<double>(timeout_seconds) * 1000.0 : 0.0;

    // Detached, so that a time-out leaves the program running; whether it
    // still runs is asked of the system by its process id.
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, QString(), &pid) || pid <= 0) return false;

    bool finished = false;
    for (;;) {
        QThread::msleep(100);
        Wait_Events(10);
        if (!Process_Exists(pid)) {
            finished = true;
            break;
        }
        if (limit_ms > 0 && static_cast<double>(clock.elapsed()) > limit_ms) break;
    }
    Wait_Events(10);
    return finished;
}

QString New_Guid_String()
{
    const QUuid id = QUuid::createUuid();
    if (id.isNull()) return QString();
    return id.toString(QUuid::WithBraces).toUpper();
}
