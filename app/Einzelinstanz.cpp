#include "app/Einzelinstanz.h"

#include "common/Dateien.h"
#include "common/Umgebung.h"

#include <QFile>
#include <QFileInfo>

QString Einzelinstanz::Sperrdatei()
{
    // The same per-user state folder as the environment's Path_UVO, which is
    // not known yet when the instance is checked.
    return Standard_Uvo_Ordner() + QStringLiteral("/instanz.lock");
}

bool Einzelinstanz::Anmelden()
{
    const QString datei = Sperrdatei();
    Make_Private_Dir(QFileInfo(datei).absolutePath());
    {
        QFile f(datei);
        // The user's alone, as everything in that folder.
        if (!f.exists() &&
            !f.open(QIODevice::WriteOnly | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return true;
    }
    bool gehalten = false;
    int fehler = 0;
    if (sperre_.Acquire(datei, gehalten, fehler)) return true;
    return !gehalten;
}
