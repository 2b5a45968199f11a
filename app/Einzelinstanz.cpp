#include "app/Einzelinstanz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString Einzelinstanz::Sperrdatei()
{
    QString basis = qEnvironmentVariable("XDG_STATE_HOME");
    if (basis.isEmpty() || !QDir::isAbsolutePath(basis)) basis = QDir::homePath() + QStringLiteral("/.local/state");
    return basis + QStringLiteral("/korvat1610/instanz.lock");
}

bool Einzelinstanz::Anmelden()
{
    const QString datei = Sperrdatei();
    QDir().mkpath(QFileInfo(datei).absolutePath());
    {
        QFile f(datei);
        if (!f.exists() && !f.open(QIODevice::WriteOnly | QIODevice::Append)) return true;
    }
    bool gehalten = false;
    int fehler = 0;
    if (sperre_.Acquire(datei, gehalten, fehler)) return true;
    return !gehalten;
}
