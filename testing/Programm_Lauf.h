#pragma once
// Programs of the suite run in a subprocess for their tests: the per-user
// state folder given, the exit code and both outputs.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct Programm_Lauf {
    int Code = -1;  // -1: crashed or still running after two minutes
    QByteArray Aus, Fehler;
};

inline Programm_Lauf Programm_Starten(const QString& programm, const QStringList& argumente, const QString& uvo_dir)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVAT_UVO_DIR"), uvo_dir);
    p.setProcessEnvironment(env);
    p.start(programm, argumente);
    Programm_Lauf l;
    EXPECT_TRUE(p.waitForFinished(120000)) << programm.toStdString();
    l.Code = p.exitStatus() == QProcess::NormalExit && p.state() == QProcess::NotRunning ? p.exitCode() : -1;
    l.Aus = p.readAllStandardOutput();
    l.Fehler = p.readAllStandardError();
    return l;
}

// The commands of korvat_export: a temporary folder with the pipe catalogue
// beside the files a test writes, and the last run's code and outputs. The
// including test target defines KORVAT_EXPORT_EXE and KORVAT_SOURCE_DIR.
#ifdef KORVAT_EXPORT_EXE
class Export_Lauf : public ::testing::Test {
protected:
    QTemporaryDir dir;
    int code = -1;
    QByteArray aus, fehler;

    QString Pfad(const QString& name) const { return dir.filePath(name); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(KORVAT_SOURCE_DIR "/data/Material.txt"), Pfad(QStringLiteral("Material.txt"))));
    }

    void Starten(const QStringList& argumente)
    {
        const Programm_Lauf l =
            Programm_Starten(QStringLiteral(KORVAT_EXPORT_EXE), argumente, Pfad(QStringLiteral("uvo")));
        code = l.Code;
        aus = l.Aus;
        fehler = l.Fehler;
    }
};
#endif
