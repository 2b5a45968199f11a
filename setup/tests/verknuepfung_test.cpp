/*
 * Lets a Verknuepfung model create its desktop entry, menu entry and file type in a temporary
 * tree, then reads the files back and checks paths, permissions, messages and started programs.
 * Neu lays out the suite folder, builds the model on scripted services and loads it; a test then
 * sets the switches, queues an answer and calls Verknüpfung_erzeugen. Two small readers undo the
 * escaping of desktop entries, so the checks compare what a desktop would understand and not the
 * raw text. The last test checks the escaping functions directly.
 */
#include "common/Message.h"
#include "setup/Verknuepfung.h"
#include "setup/tests/setup_fixture.h"
#include "testing/Unprivileged.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace verknuepfung_test {

namespace {

// A desktop entry read back as the desktop reads it: string escapes first,
// then the Exec key's quoting.
QMap<QString, QString> Eintrag_Lesen(const QString& file)
{
    QMap<QString, QString> werte;
    for (const QString& zeile : QString::fromUtf8(Datei_Lesen(file)).split(QLatin1Char('\n'))) {
        // Only the first "=" divides, so a value may contain more of them. Lines without one, such
        // as the group header, are passed over.
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        if (gleich < 0) continue;
        const QString roh = zeile.mid(gleich + 1);
        QString wert;
        for (qsizetype i = 0; i < roh.size(); ++i) {
            // The backslash uses up the character after it, so two backslashes and an "s" become a
            // backslash and an "s", not a blank. A single backslash at the very end is kept.
            if (roh.at(i) == QLatin1Char('\\') && i + 1 < roh.size()) {
                const QChar c = roh.at(++i);
                wert += c == QLatin1Char('s')   ? QStringLiteral(" ")
                        : c == QLatin1Char('n') ? QStringLiteral("\n")
                        : c == QLatin1Char('t') ? QStringLiteral("\t")
                        : c == QLatin1Char('r') ? QStringLiteral("\r")
                                                : QString(c);
            } else {
                wert += roh.at(i);
            }
        }
        werte.insert(zeile.left(gleich), wert);
    }
    return werte;
}

// Takes a value whose string escapes are already undone and splits it at blanks outside quotes.
// The flag any says that an argument has begun, even an empty one: a pair of quotes gives an empty
// argument, while a run of blanks gives none.
QStringList Exec_Argumente(const QString& exec)
{
    QStringList args;
    QString current;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            // Only inside quotes does a backslash make the next character literal; outside it is
            // an ordinary character.
            if (c == QLatin1Char('\\') && i + 1 < exec.size())
                current += exec.at(++i);
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                current += c;
        } else if (c == QLatin1Char('"')) {
            quoted = any = true;
        } else if (c == QLatin1Char(' ')) {
            if (any) args << current;
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) args << current;
    // Done after splitting, and only for doubled signs: "100%%" becomes "100%", while the field
    // code "%f" stays as it is.
    for (QString& a : args) a.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return args;
}

class Verknüpfung_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // A suite folder with a blank, a quote, a dollar, a backslash and a percent in its name.
    QString suite() const { return dir.filePath(QStringLiteral("KORVAT 2018/\"Pro\" $x\\y 100%")); }
    // Not created by the fixture, so a test can prove by its absence that nothing at all was
    // written for the user.
    QString home() const { return dir.filePath(QStringLiteral("home")); }
    Scripted_Messages messages;
    Scripted_Shell shell;
    // Keeps pointers to the messages and the shell. Being declared after them, it is destroyed
    // first.
    std::unique_ptr<Verknuepfung> model;

    // Has to come after a test has prepared its folders, because loading already looks for the
    // program and tests whether the system's folder can be written.
    void Neu(bool mit_programm = true, bool kein_home = false)
    {
        if (mit_programm) Datei_Schreiben(suite() + QStringLiteral("/korvat1610"), "#!/bin/sh\n");
        QDir().mkpath(suite() + QStringLiteral("/SETUP"));
        Verknüpfung_Orte o = Link_Orte(suite(), home(), dir.filePath(QStringLiteral("usr/local/share")));
        // Differs from the "Desktop" that Link_Orte sets, so entries are found only if the model
        // uses the place it was given and not a fixed name.
        o.desktop = home() + QStringLiteral("/Schreibtisch");
        o.no_home = kein_home;
        Verknüpfung_Dienste d = Link_Dienste(messages, shell);
        // The tools are named directly because Link_Dienste turns the search for them off. Nothing
        // is run: the scripted shell only records the calls.
        d.update_mime_database = QStringLiteral("/usr/bin/update-mime-database");
        d.update_desktop_database = QStringLiteral("/usr/bin/update-desktop-database");
        model = std::make_unique<Verknuepfung>(o, d);
        model->Laden();
    }
    QStringList Titel() const
    {
        QStringList t;
        for (const auto& e : messages.Log()) t << e.title;
        return t;
    }
};

}  // namespace

TEST_F(Verknüpfung_Test, EntriesReadBackWithTheProgramPathAsOneArgument)
{
    Neu();
    EXPECT_TRUE(model->Schalter_Aktiv());
    // Loading may have switched this on, depending on the permissions; off sends the menu entry
    // and the file type to the user's data folder.
    model->Set_All_Users(false);
    messages.Queue_Answer(Antwort::Ja);
    model->Verknüpfung_erzeugen();

    const QString desktop = home() + QStringLiteral("/Schreibtisch/korvat1610.desktop");
    const QString menü = home() + QStringLiteral("/.local/share/applications/UVO_Soft/korvat1610.desktop");
    EXPECT_EQ(model->Desktop_Eintrag(), desktop);
    EXPECT_EQ(model->Menü_Eintrag(), menü);
    EXPECT_TRUE(QFileInfo(desktop).isExecutable());
    for (const QString& f : {desktop, menü}) {
        const auto e = Eintrag_Lesen(f);
        EXPECT_EQ(e.value(QStringLiteral("Name")), QStringLiteral("UVO-KORVAT 1610"));
        EXPECT_EQ(e.value(QStringLiteral("Comment")), QStringLiteral("UVO-Massenberechnung Kanal nach DIN-EN-1610"));
        // The folder's "$x\y 100%" shows why two readers are needed: quoting for Exec makes it
        // "\$x\\y 100%%", and the string escapes then double each backslash. Undone in reverse
        // order, the path is one argument again and "%f" stays a separate one.
        EXPECT_EQ(Exec_Argumente(e.value(QStringLiteral("Exec"))),
                  (QStringList{suite() + QStringLiteral("/korvat1610"), QStringLiteral("%f")}));
        // Path and Icon carry string escapes only, so they are compared without splitting.
        EXPECT_EQ(e.value(QStringLiteral("Path")), suite());
        EXPECT_EQ(e.value(QStringLiteral("Icon")), suite() + QStringLiteral("/korvat1610.svg"));
        EXPECT_EQ(e.value(QStringLiteral("MimeType")), QStringLiteral("application/x-korvat-massen;"));
    }
    // The file type beside the menu entry, with the desktop's caches brought up to date.
    const QString paket = home() + QStringLiteral("/.local/share/mime/packages/korvat1610-massen.xml");
    EXPECT_EQ(model->Mime_Paket(), paket);
    // The reader collects types, patterns and texts in document order, so the comparison below
    // also fixes the order of the elements.
    QXmlStreamReader x(Datei_Lesen(paket));
    QStringList gelesen;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QStringLiteral("mime-type")) gelesen << x.attributes().value(QStringLiteral("type")).toString();
        if (x.name() == QStringLiteral("glob")) gelesen << x.attributes().value(QStringLiteral("pattern")).toString();
        if (x.name() == QStringLiteral("comment")) gelesen << x.readElementText();
        // Known by its content as well: "[File]" at its very start.
        if (x.name() == QStringLiteral("match"))
            for (const char* a : {"type", "value", "offset"})
                gelesen << x.attributes().value(QString::fromUtf8(a)).toString();
    }
    // The loop ends at a syntax error just as it does at the end of the document, so a broken file
    // must be ruled out separately.
    EXPECT_FALSE(x.hasError());
    EXPECT_EQ(gelesen, (QStringList{QStringLiteral("application/x-korvat-massen"),
                                    QStringLiteral("Massenberechnung von UVO-KORVAT 1610"), QStringLiteral("*.massen"),
                                    QStringLiteral("string"), QStringLiteral("[File]"), QStringLiteral("0")}));
    // Both cache tools come before the program, and the first is given the mime folder, not the
    // packages folder inside it.
    ASSERT_EQ(shell.Aufrufe.size(), 3u);
    EXPECT_EQ(shell.Aufrufe[0].was, QStringLiteral("/usr/bin/update-mime-database"));
    EXPECT_EQ(shell.Aufrufe[0].argumente, QStringList{home() + QStringLiteral("/.local/share/mime")});
    EXPECT_EQ(shell.Aufrufe[1].was, QStringLiteral("/usr/bin/update-desktop-database"));
    // "Ja" starts the program.
    EXPECT_EQ(shell.Aufrufe[2].was, suite() + QStringLiteral("/korvat1610"));
    EXPECT_EQ(Titel(), QStringList{QStringLiteral("Programm-Start")});
    EXPECT_TRUE(model->Beendet());
}

TEST_F(Verknüpfung_Test, AllUsersPutsTheMenuEntryIntoTheSystemsFolder)
{
    // Must exist before Neu, since loading presets the switch for all users by whether the
    // system's folder can be written.
    QDir().mkpath(dir.filePath(QStringLiteral("usr/local/share/applications")));
    Neu();
    EXPECT_TRUE(model->All_Users());  // the system's folder is writable here
    // With this answer the two cache tools remain the only calls, hence the count of 2 at the end.
    messages.Queue_Answer(Antwort::Nein);
    model->Verknüpfung_erzeugen();
    EXPECT_EQ(model->Menü_Eintrag(),
              dir.filePath(QStringLiteral("usr/local/share/applications/UVO_Soft/korvat1610.desktop")));
    EXPECT_EQ(model->Mime_Paket(), dir.filePath(QStringLiteral("usr/local/share/mime/packages/korvat1610-massen.xml")));
    // The desktop entry stays the user's.
    EXPECT_EQ(model->Desktop_Eintrag(), home() + QStringLiteral("/Schreibtisch/korvat1610.desktop"));
    // "Nein": nothing is started.
    EXPECT_EQ(shell.Aufrufe.size(), 2u);
}

// Entries for every user are read by every user, whatever root's umask
// (hardened machines set 077): the folders made for them come out
// rwxr-xr-x, the files rw-r--r--, also one that replaces an entry an
// earlier run left readable to root alone. The user's own desktop entry
// keeps the user's umask.
TEST_F(Verknüpfung_Test, EntriesForEveryUserAreEveryUsersToReadUnderAStrictUmask)
{
    const QString share = dir.filePath(QStringLiteral("usr/local/share"));
    QDir().mkpath(share + QStringLiteral("/applications"));
    // Stands for the entry of an earlier run. Its folder UVO_Soft is made here under the test's
    // own umask, so only the mime folders, which the run itself makes, are checked for their mode.
    Datei_Schreiben(share + QStringLiteral("/applications/UVO_Soft/korvat1610.desktop"), "alt");
    QFile::setPermissions(share + QStringLiteral("/applications/UVO_Soft/korvat1610.desktop"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Neu();
    ASSERT_TRUE(model->All_Users());
    messages.Queue_Answer(Antwort::Nein);
    // Set only after the preparations. Under 077 new folders would come out as 0700 and files as
    // 0600, so the wider modes have to be given explicitly.
    const mode_t vorher = ::umask(077);
    model->Verknüpfung_erzeugen();
    // Puts the old umask back and returns the one in force until now, which shows that the run
    // left the process's umask as it found it.
    const mode_t danach = ::umask(vorher);
    EXPECT_EQ(danach, 077);
    auto modus = [](const QString& pfad) {
        struct stat st {};
        return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    };
    for (const char* o : {"/mime", "/mime/packages"}) EXPECT_EQ(modus(share + QString::fromUtf8(o)), 0755u) << o;
    EXPECT_EQ(modus(model->Menü_Eintrag()), 0644u);
    EXPECT_EQ(modus(model->Mime_Paket()), 0644u);
    // The old content "alt" is gone, so the entry was replaced and did not merely get a new mode.
    EXPECT_EQ(Datei_Lesen(model->Menü_Eintrag()).left(15), QByteArray("[Desktop Entry]"));
    // Only reading and writing by group and others are tested; the execute bits are left out of
    // the check.
    EXPECT_EQ(modus(model->Desktop_Eintrag()) & 0066, 0u);
}

TEST_F(Verknüpfung_Test, AllUsersIsOffWhereTheSystemsFolderCannotBeWritten)
{
    // Runs as another user because root could write the folder whatever its permissions. Neu
    // stands inside the block so that loading judges by that user's rights.
    Run_Unprivileged(dir.path(), [&] {
        QDir().mkpath(dir.filePath(QStringLiteral("usr/local/share")));
        QFile::setPermissions(dir.filePath(QStringLiteral("usr/local/share")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Neu();
        EXPECT_FALSE(model->All_Users());
        // Switched on anyway: the folder cannot be made (M4), the desktop entry is.
        model->Set_All_Users(true);
        model->Verknüpfung_erzeugen();
        QStringList t;
        for (const auto& e : messages.Log()) t << e.title;
        // The failure with the menu folder is told first, and the run still goes on to the start
        // question instead of breaking off.
        EXPECT_EQ(t, (QStringList{QStringLiteral("Programm-Ordner"), QStringLiteral("Programm-Start")}));
        EXPECT_FALSE(model->Desktop_Eintrag().isEmpty());
        EXPECT_TRUE(model->Menü_Eintrag().isEmpty());
    });
}

TEST_F(Verknüpfung_Test, AMissingProgramSwitchesTheBoxesOffAndCreatesNothing)
{
    // The message comes from loading, before anything is to be created. With the boxes off, the
    // later call only ends the model.
    Neu(false);
    EXPECT_EQ(Titel(), QStringList{QStringLiteral("Fehler")});
    EXPECT_FALSE(model->Schalter_Aktiv());
    EXPECT_FALSE(model->Desktop());
    EXPECT_FALSE(model->Startmenue());
    EXPECT_FALSE(model->All_Users());
    model->Verknüpfung_erzeugen();
    EXPECT_TRUE(model->Beendet());
    EXPECT_EQ(messages.Log().size(), 1u);  // no start question
    EXPECT_TRUE(shell.Aufrufe.empty());
    EXPECT_FALSE(QFileInfo::exists(home()));
}

TEST_F(Verknüpfung_Test, WithoutAHomeNothingIsMadeAndBothFailuresAreTold)
{
    // Needed for the suite folder and its program; the model it builds is not used further. Its
    // loading adds no message, or the list of titles below would be longer.
    Neu(true, true);
    // A rule tied to the title instead of a queued answer, so the two failure messages that come
    // first cannot use it up.
    messages.Set_Rule(QStringLiteral("Programm-Start"), Antwort::Nein);
    // No home: the desktop and the user's data folder are not known either.
    Verknüpfung_Orte ohne(suite() + QStringLiteral("/SETUP"));
    ohne.no_home = true;
    Verknuepfung m(ohne, Link_Dienste(messages, shell));
    m.Laden();
    m.Set_All_Users(false);
    m.Verknüpfung_erzeugen();
    // One failure for the desktop entry and one for the menu entry: the first does not keep the
    // second from being tried, nor the question from being asked.
    EXPECT_EQ(Titel(), (QStringList{QStringLiteral("Verknüpfung"), QStringLiteral("Verknüpfung"),
                                    QStringLiteral("Programm-Start")}));
    EXPECT_TRUE(m.Desktop_Eintrag().isEmpty());
    EXPECT_TRUE(m.Menü_Eintrag().isEmpty());
    EXPECT_TRUE(shell.Aufrufe.empty());
}

TEST_F(Verknüpfung_Test, NeitherBoxCheckedStillAsksToStart)
{
    Neu();
    model->Set_Desktop(false);
    model->Set_Startmenue(false);
    model->Verknüpfung_erzeugen();
    EXPECT_EQ(Titel(), QStringList{QStringLiteral("Programm-Start")});
    // Not even the home folder was made, so folders are created only when an entry needs them.
    EXPECT_FALSE(QFileInfo::exists(home()));
}

TEST(DesktopEntry, ExecAndStringEscapes)
{
    // The whole argument is put in quotes, with a backslash before each quote, dollar, backtick
    // and backslash. The percent sign is doubled instead, since a single one would begin a field
    // code.
    EXPECT_EQ(Desktop_Exec_Argument(QStringLiteral("/a b/\"c\"/$d/`e`/\\f/100%")),
              QStringLiteral("\"/a b/\\\"c\\\"/\\$d/\\`e\\`/\\\\f/100%%\""));
    // The leading blank becomes "\s" because blanks after the "=" are ignored when an entry is
    // read and it would be lost.
    EXPECT_EQ(Desktop_String(QStringLiteral(" a\\b\nc\td")), QStringLiteral("\\sa\\\\b\\nc\\td"));
}

}  // namespace verknuepfung_test
