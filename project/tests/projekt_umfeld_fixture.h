#pragma once
// The surroundings the project commands work in, set up in a temporary
// folder: a project, a window of the test's choice, a message service that
// answers by rule, the INI cache, the environment and the lock.
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Umgebung.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"
#include "project/Projekt_Fenster.h"
#include "project/Projekt_Speichern.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

template <typename Fenster>
class Projekt_Umfeld_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Projekt_Dokument dokument{QStringLiteral("TESTER")};
    Fenster fenster;
    Scripted_Messages messages;
    Ini_Cache cache;
    Umgebung env;
    Projekt_Umfeld u{dokument, fenster, messages, cache, env};
    Projekt& projekt = u.projekt;
    Projekt_Sperre& sperre = u.sperre;

    void SetUp() override
    {
        env.User_Name = QStringLiteral("TESTER");
        env.Program_Version = 2018.0f;
        env.Program_Version_Text = QStringLiteral("2018.0");
        projekt.Vorgabe_Parameter = Vorgabe_Eingebaut();
        projekt.Path_DIN_EN_1610_Ini = Pfad(QStringLiteral("DIN_EN_1610.ini"));
        projekt.Path_Demo_Projekt = Pfad(QStringLiteral("Demo/Demo.Massen"));
    }

    QString Pfad(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
};
