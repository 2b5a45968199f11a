#include "common/Dienste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QUuid>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

void Wait_Events(int16_t n)
{
    if (!QCoreApplication::instance()) return;
    const int passes = n < 5 ? 1 : n;
    for (int i = 0; i < passes; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

// The started program runs detached so that a time-out leaves it running;
// whether it still runs is asked of the system by its process id.
bool Process_Running(qint64 pid)
{
#ifdef Q_OS_UNIX
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    // An ended process that nobody has reaped yet no longer runs.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        if (close >= 0 && close + 2 < line.size()) {
            const char state = line[close + 2];
            if (state == 'Z' || state == 'X') return false;
        }
    }
    return true;
#else
    Q_UNUSED(pid);
    return false;
#endif
}

}  // namespace

bool Shell_And_Wait(const QString& program, const QStringList& arguments, int16_t window_style,
                    float timeout_seconds, const QString& title)
{
    Q_UNUSED(window_style);
    Q_UNUSED(title);
    QElapsedTimer clock;
    clock.start();
    const double limit_ms = timeout_seconds > 0 ? static_cast<double>(timeout_seconds) * 1000.0 : 0.0;

    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, QString(), &pid) || pid <= 0) return false;

    bool finished = false;
    for (;;) {
        QThread::msleep(100);
        Wait_Events(10);
        if (!Process_Running(pid)) {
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
