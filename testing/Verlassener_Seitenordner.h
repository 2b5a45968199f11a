#pragma once
// A page folder its run made and left when its process ended (no destructor
// ran), as a print run killed part-way leaves it: the page files 1 to seiten
// with inhalt in them. Returns the folder's path, empty where no process
// could be started.
#include "common/Seiten_Ordner.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

inline QString Verlassener_Seitenordner(const QString& temp, int32_t seiten, const QByteArray& inhalt)
{
    int rohr[2];
    if (::pipe(rohr) != 0) return QString();
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        auto* ordner = new Seiten_Ordner(temp);
        for (int32_t n = 1; n <= seiten; ++n) {
            QFile seite(Seiten_Datei_Name(ordner->Pfad(), 4711, n));
            if (seite.open(QIODevice::WriteOnly)) seite.write(inhalt);
        }
        const QByteArray pfad = QFile::encodeName(ordner->Pfad());
        (void)!::write(rohr[1], pfad.constData(), static_cast<size_t>(pfad.size()));
        ::_exit(0);
    }
    ::close(rohr[1]);
    QByteArray pfad;
    char puffer[512];
    ssize_t n;
    while ((n = ::read(rohr[0], puffer, sizeof puffer)) > 0) pfad.append(puffer, n);
    ::close(rohr[0]);
    int status = 0;
    while (kind > 0 && ::waitpid(kind, &status, 0) < 0) {}
    return QFile::decodeName(pfad);
}
