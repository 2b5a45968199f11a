#include "app/Einzelinstanz.h"

#include "common/Umgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString Einzelinstanz::Sperrdatei()
{
    // The same per-user state folder as the environment's Path_UVO, which is
    // not known yet when the instance is checked.
    QString ordner = qEnvironmentVariable(Uvo_Ordner_Variable);
    if (ordner.isEmpty() || !QDir::isAbsolutePath(ordner)) {
        QString basis = qEnvironmentVariable("XDG_STATE_HOME");
        if (basis.isEmpty() || !QDir::isAbsolutePath(basis)) basis = QDir::homePath() + QStringLiteral("/.local/state");
        ordner = basis + QStringLiteral("/korvat1610");
    }
    return ordner + QStringLiteral("/instanz.lock");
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
