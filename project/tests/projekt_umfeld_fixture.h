#pragma once
// The surroundings the project commands work in, set up in a temporary
// folder: a project, a window of the test's choice, a message service that
// answers by rule, the INI cache, the environment and the lock.
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Umgebung.h"
#include "common/tests/watched_messages.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"
#include "project/Projekt_Fenster.h"
#include "project/Projekt_Speichern.h"
#include "testing/Dokument_Zugang.h"
#include "testing/Umfeld_Zugang.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

inline QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The steps of a save as the tests name them, and what a test makes of one:
// a failure as the system reports it, or the end of the process there (as
// when the program is killed at that point: nothing after it runs).
enum class Speicher_Schritt : uint8_t { Anlegen, Schreiben, Sperren, Sicherung, Ersetzen, Sicherung_Ersetzen, Ordner };
enum class Speicher_Eingriff : uint8_t { Keiner, Fehler, Abbruch };

// The system's steps of a save, each asked first what to make of it.
class Eingriff_Schritte : public Speicher_Schritte {
public:
    explicit Eingriff_Schritte(std::function<Speicher_Eingriff(Speicher_Schritt)> vor) : vor_(std::move(vor)) {}
    int Anlegen(const QString& ziel, QString& neu, int& fd) override
    {
        return Vor(Speicher_Schritt::Anlegen, [&] { return Speicher_Schritte::Anlegen(ziel, neu, fd); });
    }
    int Schreiben(int fd, const char* bytes, qsizetype size) override
    {
        return Vor(Speicher_Schritt::Schreiben, [&] { return Speicher_Schritte::Schreiben(fd, bytes, size); });
    }
    int Datei_Sichern(int fd) override
    {
        return Vor(Speicher_Schritt::Schreiben, [&] { return Speicher_Schritte::Datei_Sichern(fd); });
    }
    int Sperren(int fd) override
    {
        return Vor(Speicher_Schritt::Sperren, [&] { return Speicher_Schritte::Sperren(fd); });
    }
    int Sicherung(const QString& ziel, const QString& backup, QString& nachfolger) override
    {
        return Vor(Speicher_Schritt::Sicherung, [&] { return Speicher_Schritte::Sicherung(ziel, backup, nachfolger); });
    }
    int Ersetzen(const QString& neu, const QString& ziel) override
    {
        return Vor(Speicher_Schritt::Ersetzen, [&] { return Speicher_Schritte::Ersetzen(neu, ziel); });
    }
    int Sicherung_Ersetzen(const QString& nachfolger, const QString& backup) override
    {
        return Vor(Speicher_Schritt::Sicherung_Ersetzen,
                   [&] { return Speicher_Schritte::Sicherung_Ersetzen(nachfolger, backup); });
    }
    int Ordner_Sichern(const QString& datei) override
    {
        return Vor(Speicher_Schritt::Ordner, [&] { return Speicher_Schritte::Ordner_Sichern(datei); });
    }

private:
    template <typename Tun>
    int Vor(Speicher_Schritt schritt, Tun&& tun)
    {
        const Speicher_Eingriff e = vor_ ? vor_(schritt) : Speicher_Eingriff::Keiner;
        if (e == Speicher_Eingriff::Abbruch) ::kill(::getpid(), SIGKILL);
        return e == Speicher_Eingriff::Fehler ? EIO : tun();
    }
    std::function<Speicher_Eingriff(Speicher_Schritt)> vor_;
};

// Runs tun in a process of its own and tells whether it was killed there.
template <typename Tun>
bool Im_Kind_Getötet(Tun&& tun)
{
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind < 0) return false;
    if (kind == 0) {
        tun();
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0) {}
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

template <typename Fenster>
class Projekt_Umfeld_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Projekt_Dokument dokument{QStringLiteral("TESTER")};
    Fenster fenster;
    Watched_Messages messages;
    Ini_Cache cache;
    Umgebung env;
    Umfeld_Zugang zugang{dokument, fenster, messages, cache, env};
    Projekt_Umfeld& u = zugang.u;
    const Projekt& projekt = dokument.Daten();
    Projekt_Sperre& sperre = u.sperre;

    void SetUp() override
    {
        env.User_Name = QStringLiteral("TESTER");
        env.Program_Version = 2018.0f;
        env.Program_Version_Text = QStringLiteral("2018.0");
        const Bearbeitung p(dokument);
        p->Vorgabe_Parameter = Vorgabe_Eingebaut();
        p->Path_DIN_EN_1610_Ini = Pfad(QStringLiteral("DIN_EN_1610.ini"));
        p->Path_Demo_Projekt = Pfad(QStringLiteral("Demo/Demo.Massen"));
    }

    QString Pfad(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
};
