// The open, save and folder dialogs with scripted answers.
#include "common/Dateidialog.h"
#include "common/Message.h"
#include "testing/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace dateidialog_test {

namespace {

class Scripted_Dialogs : public Datei_Dialog_Anzeige {
public:
    std::vector<std::optional<QString>> answers;
    std::vector<Datei_Dialog_Anfrage> seen;
    std::vector<QString> folder_starts;
    QString type;  // the file type the user picks in every dialog

    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage& r) override
    {
        seen.push_back(r);
        return Next();
    }
    std::optional<QString> Choose_Folder(const QString& start, const QString&) override
    {
        folder_starts.push_back(start);
        return Next();
    }
    QString Chosen_Type() const override { return type; }
    bool Fragt_Selbst() const override { return asks; }
    bool asks = true;  // as the desktop's dialogs can; the program's own does not

private:
    std::optional<QString> Next()
    {
        if (answers.empty()) return std::nullopt;
        const bool given = answers.front().has_value();
        const QString text = answers.front().value_or(QString());
        answers.erase(answers.begin());
        if (!given) return std::nullopt;
        return text;
    }
};

}  // namespace

TEST(Dateidialog, FilterInTheDesktopsForm)
{
    EXPECT_EQ(Qt_Filter("Massenberechnung (*.Massen)|*.Massen|Alle Dateien|*.*"),
              "Massenberechnung (*.Massen);;Alle Dateien (*.*)");
    EXPECT_EQ(Qt_Filter("Projekte|*.Massen;*.XXX"), "Projekte (*.Massen *.XXX)");
    EXPECT_EQ(Qt_Filter(""), "");
}

// The extension a save dialog gives a name typed under a file type.
TEST(Dateidialog, FileTypesAndTheirExtensions)
{
    EXPECT_EQ(Filter_Endung("Text-Dateien (*.TXT)"), "TXT");
    EXPECT_EQ(Filter_Endung("UVO-Massen-Datei (*.Massen)"), "Massen");
    EXPECT_EQ(Filter_Endung("Alle Dateien (*.*)"), "");
    EXPECT_EQ(Filter_Endung("Projekte (*.Massen *.XXX)"), "");
    EXPECT_EQ(Filter_Endung("Alles (*)"), "");
}

TEST(Dateidialog, AChoiceIsRememberedForTheNextDialog)
{
    Datei_Dialog control;
    Scripted_Dialogs shown;
    shown.answers = {QString("/home/p/Projekte/Kanal Nord.v2.Massen"), std::nullopt};
    const QString first = File_Open_Dialog(control, shown, "Projekt öffnen", "Projekte|*.Massen", 0x1000, "");
    EXPECT_EQ(first, "/home/p/Projekte/Kanal Nord.v2.Massen");
    EXPECT_EQ(shown.seen[0].Title, "Projekt öffnen");
    EXPECT_EQ(shown.seen[0].Filter, "Projekte (*.Massen)");
    EXPECT_FALSE(shown.seen[0].Save);
    EXPECT_EQ(control.Flags, 0x1000 | 4);
    EXPECT_EQ(control.MaxFileSize, 32000);
    EXPECT_EQ(control.InitDir, "/home/p/Projekte");
    EXPECT_EQ(control.FileName, "Kanal Nord");

    // The next dialog opens there, with that name; empty title and filter
    // keep the control's. Cancel: empty text, folder and name unchanged.
    const QString second = File_Open_Dialog(control, shown, "", "", 0, "Kanal Nord");
    EXPECT_EQ(second, "");
    EXPECT_EQ(shown.seen[1].Start_Folder, "/home/p/Projekte");
    EXPECT_EQ(shown.seen[1].Proposed_Name, "Kanal Nord");
    EXPECT_EQ(shown.seen[1].Title, "Projekt öffnen");
    EXPECT_EQ(shown.seen[1].Filter, "Projekte (*.Massen)");
    EXPECT_EQ(control.InitDir, "/home/p/Projekte");
    EXPECT_EQ(control.FileName, "Kanal Nord");
}

// The file a save dialog's answer comes to, and whether the program asks
// before replacing it: the desktop's dialog (GTK's as Qt's) asked, when told
// to, about the very name it gave back and only when that existed.
TEST(Dateidialog, TheFileWrittenAndWhetherToAsk)
{
    const QString pdf = "PDF-Datei (*.PDF)", d11 = "Datenart 11 (REB-VB 23.003 - Ausgabe 2009) (*.D11)";
    const QString alle = "Alle Dateien (*.*)", projekte = "Projekte (*.Massen *.XXX)";
    const struct {
        const char* was;
        QString gewählt, typ, endung;
        bool confirm;
        QSet<QString> vorhanden;
        QString datei;
        bool fragen;
    } fälle[] = {
        {"no extension", "/p/Protokoll150", pdf, "", true, {}, "/p/Protokoll150.PDF", false},
        {"no extension, that file exists",
         "/p/Protokoll150",
         pdf,
         "",
         true,
         {"/p/Protokoll150.PDF"},
         "/p/Protokoll150.PDF",
         true},
        {"the dialog asked about the name typed, which is not written",
         "/p/Protokoll150",
         pdf,
         "",
         true,
         {"/p/Protokoll150"},
         "/p/Protokoll150.PDF",
         false},
        {"both exist: asked once about each",
         "/p/Protokoll150",
         pdf,
         "",
         true,
         {"/p/Protokoll150", "/p/Protokoll150.PDF"},
         "/p/Protokoll150.PDF",
         true},
        {"the type's extension: the dialog already asked",
         "/p/Protokoll150.PDF",
         pdf,
         "",
         true,
         {"/p/Protokoll150.PDF"},
         "/p/Protokoll150.PDF",
         false},
        {"the type's extension in small letters",
         "/p/bericht.pdf",
         pdf,
         "",
         true,
         {"/p/bericht.pdf"},
         "/p/bericht.pdf",
         false},
        {"capitals without extension", "/p/BERICHT", pdf, "", true, {}, "/p/BERICHT.PDF", false},
        {"another extension is kept", "/p/Bericht.v2", pdf, "", true, {"/p/Bericht.v2.PDF"}, "/p/Bericht.v2", false},
        {"a dot in a folder",
         "/p/Export.2024/D11/Export150",
         d11,
         "",
         true,
         {"/p/Export.2024/D11/Export150.D11"},
         "/p/Export.2024/D11/Export150.D11",
         true},
        {"a type of several patterns adds none", "/p/Neu", projekte, "", true, {}, "/p/Neu", false},
        {"all files add none", "/p/Neu", alle, "", true, {}, "/p/Neu", false},
        {"the caller's extension before the type's",
         "/p/Neu",
         alle,
         "Massen",
         true,
         {"/p/Neu.Massen"},
         "/p/Neu.Massen",
         true},
        {"no question asked for",
         "/p/Protokoll150",
         pdf,
         "",
         false,
         {"/p/Protokoll150.PDF"},
         "/p/Protokoll150.PDF",
         false},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        const Speicherziel ziel = Speicherziel_Bestimmen(
            f.gewählt, f.typ, f.endung, f.confirm, [&f](const QString& pfad) { return f.vorhanden.contains(pfad); });
        EXPECT_EQ(ziel.Datei.toStdString(), f.datei.toStdString());
        EXPECT_EQ(ziel.Fragen, f.fragen);
    }
}

// The save dialog completes the name with the type the user picked and asks
// through the message service about the file it completed; "Nein" shows the
// dialog again on that name and type, where the user may cancel.
TEST(Dateidialog, SaveAsksAboutTheFileItWrites)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ordner = dir.path();
    for (const char* name : {"Bericht.RTF", "Alt.RTF"}) {
        QFile f(ordner + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString filter = "Text-Dateien (*.TXT)|*.TXT|Rich-Text-Format-Dateien (*.RTF)|*.RTF";
    const QString rtf = "Rich-Text-Format-Dateien (*.RTF)";
    Scripted_Dialogs shown;
    shown.type = rtf;
    Scripted_Messages messages;

    // "Nein", then cancelled in the dialog shown again.
    Datei_Dialog control;
    control.InitDir = "/anderswo";
    shown.answers = {ordner + "/Bericht", std::nullopt};
    messages.Queue_Answer(Antwort::Nein);
    EXPECT_EQ(File_Save_Dialog(control, shown, messages, "Speichern", filter, 2, "Protokoll"), "");
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, "Speichern");
    EXPECT_EQ(messages.Log()[0].prompt, "Die Datei Bericht.RTF existiert bereits.\r\nSoll sie überschrieben werden?");
    EXPECT_EQ(messages.Log()[0].style & 0xFFFF, Msg::Ja_Nein + Msg::Ausruf + Msg::Zweiter);
    ASSERT_EQ(shown.seen.size(), 2u);
    EXPECT_EQ(shown.seen[1].Start_Folder, ordner);
    EXPECT_EQ(shown.seen[1].Proposed_Name, "Bericht.RTF");
    EXPECT_EQ(shown.seen[1].Type, rtf);
    EXPECT_TRUE(shown.seen[1].Confirm_Overwrite);
    EXPECT_EQ(control.InitDir, "/anderswo");

    // "Nein", another name that exists with its extension typed (the dialog
    // asked about it), then "Ja" to the first name completed.
    messages.Clear_Log();
    shown.seen.clear();
    shown.answers = {ordner + "/Bericht", ordner + "/Alt.RTF"};
    messages.Queue_Answer(Antwort::Nein);
    EXPECT_EQ(File_Save_Dialog(control, shown, messages, "Speichern", filter, 2, "Protokoll"), ordner + "/Alt.RTF");
    EXPECT_EQ(messages.Log().size(), 1u);
    messages.Clear_Log();
    shown.answers = {ordner + "/Bericht"};
    messages.Queue_Answer(Antwort::Ja);
    EXPECT_EQ(File_Save_Dialog(control, shown, messages, "Speichern", filter, 2, "Protokoll"), ordner + "/Bericht.RTF");
    EXPECT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(control.InitDir, ordner);
    EXPECT_EQ(control.FileName, "Bericht");

    // A dialog that tells no type: the one it showed first.
    shown.type.clear();
    shown.answers = {ordner + "/Neu"};
    EXPECT_EQ(File_Save_Dialog(control, shown, messages, "Speichern", filter, 2, ""), ordner + "/Neu.TXT");
}

// "Ordner" typed beside a folder "Ordner.Massen" comes to the folder's name:
// no file to be replaced, so no question about one; the user is told it is
// a folder and chooses again where he was, on the name he typed.
TEST(Dateidialog, ANameThatComesToAFoldersIsNoFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ordner = dir.path();
    ASSERT_TRUE(QDir(ordner).mkdir("Ordner.Massen"));
    const QString filter = "UVO-Massen-Datei (*.Massen)|*.Massen";
    Scripted_Dialogs shown;
    Scripted_Messages messages;
    Datei_Dialog control;
    control.DefaultExt = "Massen";
    shown.answers = {ordner + "/Ordner", ordner + "/Ordner.Massen/Neu"};
    EXPECT_EQ(File_Save_Dialog(control, shown, messages, "Speichern unter", filter, 2, ""),
              ordner + "/Ordner.Massen/Neu.Massen");
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt,
              "'Ordner.Massen' ist ein Ordner, keine Datei.\r\nBitte wählen Sie einen anderen Namen.");
    EXPECT_EQ(messages.Log()[0].title, "Speichern unter");
    ASSERT_EQ(shown.seen.size(), 2u);
    EXPECT_EQ(shown.seen[1].Start_Folder, ordner);
    EXPECT_EQ(shown.seen[1].Proposed_Name, "Ordner");
}

// Under a dialog that does not ask itself (the program's own) the program
// asks before an existing file is replaced, and first tells one that may
// not be written there, whose "Ja" could change nothing: a write-protected
// file (a read-only project chosen in "Speichern unter"), a file in a
// folder that takes no new file. The dialog shows again on the name chosen.
TEST(Dateidialog, WhatCannotBeReplacedIsToldBeforeTheQuestion)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString offen = dir.filePath("offen"), zu = dir.filePath("zu");
    ASSERT_TRUE(QDir().mkpath(offen));
    ASSERT_TRUE(QDir().mkpath(zu));
    for (const QString& pfad : {offen + "/Alt.Massen", offen + "/Frei.Massen", zu + "/Alt.Massen"}) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Run_Unprivileged(dir.path(), [&] {
        QFile::setPermissions(offen + "/Alt.Massen", QFileDevice::ReadOwner);
        QFile::setPermissions(zu, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Scripted_Dialogs shown;
        shown.asks = false;
        Scripted_Messages messages;
        messages.Queue_Answer(Antwort::OK);
        messages.Queue_Answer(Antwort::OK);
        messages.Queue_Answer(Antwort::Ja);
        Datei_Dialog control;
        shown.answers = {offen + "/Alt.Massen", zu + "/Alt.Massen", offen + "/Frei.Massen"};
        EXPECT_EQ(File_Save_Dialog(control, shown, messages, "Speichern unter", "Projekte|*.Massen", 2, ""),
                  offen + "/Frei.Massen");
        ASSERT_EQ(messages.Log().size(), 3u);
        EXPECT_TRUE(messages.Log()[0].prompt.startsWith(
            "'Alt.Massen' kann dort nicht gespeichert werden:\r\nDie Datei ist schreibgeschützt."))
            << messages.Log()[0].prompt.toStdString();
        EXPECT_EQ(messages.Log()[1].prompt, "'Alt.Massen' kann dort nicht gespeichert werden:\r\nDer Ordner '" + zu +
                                                "' ist schreibgeschützt: Sie dürfen darin keine Dateien anlegen.\r\n"
                                                "Bitte wählen Sie einen anderen Namen oder Ordner.");
        EXPECT_EQ(messages.Log()[0].style & 0xFFFF, Msg::OK + Msg::Ausruf);
        EXPECT_EQ(messages.Log()[2].prompt,
                  "Die Datei Frei.Massen existiert bereits.\r\nSoll sie überschrieben werden?");
        ASSERT_EQ(shown.seen.size(), 3u);
        EXPECT_EQ(shown.seen[1].Start_Folder, offen);
        EXPECT_EQ(shown.seen[1].Proposed_Name, "Alt.Massen");
        QFile::setPermissions(zu, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
}

TEST(Dateidialog, SaveProposesNoColons)
{
    Datei_Dialog control;
    Scripted_Dialogs shown;
    Scripted_Messages messages;
    shown.answers = {std::nullopt};
    EXPECT_EQ(File_Save_Dialog(control, shown, messages, "Speichern", "", 2, "Liste 12:30:00"), "");
    EXPECT_TRUE(shown.seen[0].Save);
    EXPECT_TRUE(shown.seen[0].Confirm_Overwrite);
    EXPECT_EQ(shown.seen[0].Proposed_Name, "Liste 12=30=00");
}

TEST(Dateidialog, BrowseFolder)
{
    Scripted_Dialogs shown;
    shown.answers = {QString("/daten/ingrada"), std::nullopt};
    EXPECT_EQ(Browse_Folder(shown, "/daten", "INGRADA-Verzeichnis"), "/daten/ingrada");
    EXPECT_EQ(Browse_Folder(shown, "/daten", "INGRADA-Verzeichnis"), "");
    EXPECT_EQ(shown.folder_starts, (std::vector<QString>{"/daten", "/daten"}));
}

}  // namespace dateidialog_test
