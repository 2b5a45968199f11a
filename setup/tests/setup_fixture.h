#pragma once
// What the installation programs' tests share: a shell that records what it
// was asked to start, and small file helpers for temporary trees.
#include "platform/Shell_Start.h"
#include "setup/Verknuepfung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <vector>

struct Scripted_Shell : Shell_Start {
    struct Aufruf {
        QString art;  // "open" or "start"
        QString was;
        QStringList argumente;
        QString ordner;
    };
    std::vector<Aufruf> Aufrufe;
    int32_t Ergebnis = Shell_Start::Erfolg;

    int32_t Open_Document(const QString& verb, const QString& file, const QString& folder, int64_t& pid,
                          Öffner_Fehlschlag) override
    {
        Aufrufe.push_back({verb, file, {}, folder});
        pid = 0;
        return Ergebnis;
    }
    int32_t Start_Program(const QString& program, const QStringList& arguments, const QString& folder,
                          int64_t& pid) override
    {
        Aufrufe.push_back({QStringLiteral("start"), program, arguments, folder});
        pid = 0;
        return Ergebnis;
    }
};

inline void Datei_Schreiben(const QString& pfad, const QByteArray& inhalt = QByteArray("x"))
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(inhalt);
}

inline QByteArray Datei_Lesen(const QString& pfad)
{
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The folder of a second user (Run_Unprivileged) in the temporary folder
// temp, which is opened so that the user reaches what lies beside it.
inline QString Zweiter_Benutzer_Ordner(const QString& temp)
{
    const QString ordner = temp + QStringLiteral("/zweiter");
    QDir().mkpath(ordner);
    QFile::setPermissions(temp, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
    return ordner;
}

// The shortcut creator's places inside a temporary folder: the suite's SETUP
// folder, and a home with its desktop and data folder.
inline Verknüpfung_Orte Link_Orte(const QString& suite, const QString& home, const QString& system)
{
    Verknüpfung_Orte o(suite + QStringLiteral("/SETUP"));
    o.home = home;
    o.desktop = home + QStringLiteral("/Desktop");
    o.data_home = home + QStringLiteral("/.local/share");
    o.all_users_share = system;
    return o;
}

// Scripted services; the desktop's cache tools are not looked for.
inline Verknüpfung_Dienste Link_Dienste(Message_Service& messages, Shell_Start& shell)
{
    Verknüpfung_Dienste d;
    d.messages = &messages;
    d.shell = &shell;
    d.tools_suchen = false;
    return d;
}
