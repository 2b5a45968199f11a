#pragma once
// An installation of the program in a temporary folder, as the windows'
// tests, the window gallery and the benchmarks need it: the data root
// "KORVAT" (with what they copy from data/), the program folder KORVAT/bin,
// the per-user state folder beside it and the environment made from them;
// and a shell that records what it is asked to open or start, never doing it.
#include "common/Umgebung.h"
#include "platform/Shell_Start.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

// A file's bytes; empty when it cannot be read.
inline QByteArray Datei_Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes a file, making its folder first; false when it cannot.
inline bool Datei_Schreiben(const QString& pfad, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

class Aufzeichnende_Shell : public Shell_Start {
public:
    int32_t Open_Document(const QString&, const QString& file, const QString&, int64_t& pid, Öffner_Fehlschlag) override
    {
        geöffnet << file;
        pid = 0;
        return Erfolg;
    }
    int32_t Start_Program(const QString& program, const QStringList&, const QString&, int64_t& pid) override
    {
        gestartet << program;
        pid = 0;
        return Erfolg;
    }
    QStringList geöffnet, gestartet;
};

class Test_Installation {
public:
    QTemporaryDir tmp;
    Umgebung env;

    // A path below the data root.
    QString Daten(const QString& name = QString()) const
    {
        return tmp.filePath(QStringLiteral("KORVAT")) + (name.isEmpty() ? QString() : QLatin1Char('/') + name);
    }

    // Copies the files of data/ named (relative paths; empty: all of data/)
    // into the data root.
    bool Daten_Kopieren(const QString& quelle, const QStringList& dateien = {}) const
    {
        QStringList liste = dateien;
        if (liste.isEmpty()) {
            QDirIterator it(quelle, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) liste << QDir(quelle).relativeFilePath(it.next());
        }
        for (const QString& d : liste) {
            const QString ziel = Daten(d);
            QDir().mkpath(QFileInfo(ziel).absolutePath());
            QFile::remove(ziel);
            if (!QFile::copy(quelle + QLatin1Char('/') + d, ziel)) return false;
        }
        return true;
    }

    // Makes the program folder and the environment (user folder included);
    // false when the start-up would end.
    bool Umgebung_Anlegen(Message_Service& messages, const QString& user = QStringLiteral("TEST"))
    {
        QDir().mkpath(Daten(QStringLiteral("bin")));
        QDir().mkpath(Daten(QStringLiteral("Projekte")));
        Umgebung_Start start;
        start.program_folder = Daten(QStringLiteral("bin"));
        start.program_file = QStringLiteral("korvat1610");
        start.uvo_folder = tmp.filePath(QStringLiteral("uvo"));
        start.user_name = user;
        env = Init_Environment(true, true, messages, start);
        return !env.End_Program_Flag;
    }

    // The installation the main window's tests start from: the catalogue,
    // UVO.INI, the list's standard view and the sample project of quelle
    // (data/), the environment, and a copy of the sample in Projekte/ with
    // its list layout beside it (an open without one counts as a change).
    // The copy's path; empty when something failed.
    QString Beispiel_Anlegen(const QString& quelle, Message_Service& messages)
    {
        const QString massen = QStringLiteral("Demo/Demo.Massen"), def = QStringLiteral("Demo/Demo.Def");
        if (!Daten_Kopieren(quelle, {QStringLiteral("UVO.INI"), QStringLiteral("Material.txt"), massen, def,
                                     QStringLiteral("Users/Standard/Standard.lst")}) ||
            !Umgebung_Anlegen(messages))
            return QString();
        const QString projekt = Daten(QStringLiteral("Projekte/Demo.Massen"));
        if (!Datei_Schreiben(projekt, Datei_Inhalt(Daten(massen))) ||
            !Datei_Schreiben(Daten(QStringLiteral("Projekte/Demo.Def")), Datei_Inhalt(Daten(def))))
            return QString();
        return projekt;
    }
};
