// The open, save and folder dialogs with scripted answers.
#include "common/Dateidialog.h"

#include <gtest/gtest.h>
#include <vector>

namespace dateidialog_test {

namespace {

class Scripted_Dialogs : public Datei_Dialog_Anzeige {
public:
    std::vector<std::optional<QString>> answers;
    std::vector<Datei_Dialog_Anfrage> seen;
    std::vector<QString> folder_starts;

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

TEST(Dateidialog, SaveProposesNoColons)
{
    Datei_Dialog control;
    Scripted_Dialogs shown;
    shown.answers = {std::nullopt};
    EXPECT_EQ(File_Save_Dialog(control, shown, "Speichern", "", 2, "Liste 12:30:00"), "");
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
