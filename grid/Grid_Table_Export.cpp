// A registered grid's table exported (Excel, CSV, text, XML, HTML, the
// clipboard): where it goes, written beside and renamed, opened after.
#include "grid/Grid_Registry.h"

#include "platform/Ausgabe_Datei.h"
#include "common/Codepage.h"
#include "common/Dateien.h"
#include "common/Fremde_Zeichen.h"
#include "common/Message.h"
#include "common/Rueckmeldung.h"
#include "common/Shell.h"
#include "common/Str.h"
#include "grid/Grid_Export.h"
#include "gridcontrol/Grid_Model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

QString Grid_Registry::Grid_Export_Path(int32_t format, const QString& title)
{
    if (!Str_Trim(title).isEmpty()) Grid_Export_Title = Str_Trim(title);
    const QString extension = Grid_Export_Extension(format);
    const QString project = Str_Trim(host_.Massen_Datei());
    if (!project.isEmpty()) {
        Grid_Export_Dir = Add_Backslash(Get_Parent_Path(project)) + QStringLiteral("Export");
        Make_Project_Dir(Grid_Export_Dir, project);
        if (!Dir_Exists(Grid_Export_Dir)) Grid_Export_Dir.clear();
    }
    if (Grid_Export_Dir.isEmpty()) Grid_Export_Dir = host_.Path_Temp();
    // The stamp has a fixed pattern: a date written by the locale could hold "/".
    const QString stamp = Grid_Export_Stamp(host_.Now());
    const QString name =
        Grid_Export_Safe_Name((Grid_Export_Title.isEmpty() ? QStringLiteral("Tabellen Export (")
                                                           : Grid_Export_Title + QStringLiteral("-Export (")) +
                              stamp + QStringLiteral(").") + extension);
    QString folder = Grid_Export_Dir;
    if (format == Grid_Export_Format::HTML) {
        folder = Add_Backslash(Grid_Export_Dir) + name;
        Make_Project_Dir(folder, project);
    }
    return Add_Backslash(folder) + name;
}

namespace {
namespace hier {

// Written as every output (platform/Ausgabe_Datei.h): beside the target and
// renamed onto it, a link at the target refused, never followed; in the
// project's export folder the project group's. error: why it failed.
bool Save_Bytes(const QString& path, const QString& project, const QByteArray& bytes, QString& error)
{
    Ausgabe_Art art;
    art.projekt = project;
    QString grund;
    Ausgabe_Fehler fehler = Ausgabe_Fehler::Keiner;
    if (Ausgabe_Schreiben(path, art, bytes, &grund, &fehler)) return true;
    error = fehler == Ausgabe_Fehler::Verweigert ? QStringLiteral("Sie ") + grund : grund;
    return false;
}

}  // namespace hier
}  // namespace

void Grid_Registry::Grid_Export(Grid_Model& grid, int32_t format)
{
    if (!Settings(grid) || grid.Row_Count() == 0) return;
    grid.Report_Title = QStringLiteral("DIN-EN-1600");
    const Grid_Sanduhr sanduhr(host_);
    Rückmeldung& feedback = host_.Feedback();
    const QString project = Str_Trim(host_.Massen_Datei());
    // The export folder beside the project is made for the file: where
    // nothing is written it goes again (rmdir takes only an empty one).
    const QString export_folder =
        project.isEmpty() ? QString() : Add_Backslash(Get_Parent_Path(project)) + QStringLiteral("Export");
    const bool export_folder_stood = export_folder.isEmpty() || Dir_Exists(export_folder);
    const auto nothing_written = [&] {
        if (!export_folder_stood) QDir().rmdir(export_folder);
    };
    const QString path = format == Grid_Export_Format::Clipboard ? QString() : Grid_Export_Path(format, QString());
    QString error;
    const auto failure = [&](const QString& p) {
        Show_Message(messages_, Msg::OK + Msg::Information,
                     QStringLiteral("Die Datei\r\n\r\n'") + p +
                         QStringLiteral("'\r\n\r\nkonnte nicht erzeugt werden!") +
                         (error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error),
                     QStringLiteral("Export"));
    };
    const auto open = [&](const QString& p) {
        Shell_Execute_Wait(host_.Shell(), messages_, QStringLiteral("open"), p, {}, QString(), 1, QString(), false);
    };
    Status_Für_Dauer status(feedback, QStringLiteral("Tabelle wird exportiert ..."));
    // A target that cannot take the file is told first: before the rows
    // are written out, and before the character question, which would ask
    // for nothing.
    if (format != Grid_Export_Format::Clipboard) {
        Ausgabe_Art art;
        art.projekt = project;
        const Ausgabe_Fehler vorab = Ausgabe_Vorab(path, art, error);
        if (vorab != Ausgabe_Fehler::Keiner) {
            if (vorab == Ausgabe_Fehler::Verweigert) error = QStringLiteral("Sie ") + error;
            nothing_written();
            failure(path);
            return;
        }
    }

    if (format == Grid_Export_Format::HTML) {
        if (!Grid_Export_Title.isEmpty()) {
            grid.Report_Caption = Grid_Export_Title;
            grid.Report_Title = grid.Report_Title + QStringLiteral(" (") + grid.Report_Caption + u')';
        }
        grid.Report_Setting = 250;
        if (grid.Report_Setting < 10) grid.Report_Setting = 10;
        grid.Report_Option_1 = grid.Report_Option_2 = true;
        if (!hier::Save_Bytes(path, project, Grid_Export_Html(grid), error)) failure(path);
        return;
    }
    if (format == Grid_Export_Format::Clipboard) {
        const QString text = Grid_Export_Text(grid, Grid_Export_Separator(format), &feedback);
        if (feedback.Cancel_Requested()) return;
        // Nothing copied is a failure, not a success.
        if (!text.isEmpty() && host_.Set_Clipboard(text))
            Show_Message(messages_, Msg::OK + Msg::Information,
                         QStringLiteral("Die Tabelle wurde erfolgreich in die Zwischenablage kopiert!"),
                         QStringLiteral("Zwischenablage"));
        else
            Show_Message(messages_, Msg::OK + Msg::Information,
                         QStringLiteral("Die Tabelle konnte nicht in die Zwischenablage kopiert werden!"),
                         QStringLiteral("Zwischenablage"));
        return;
    }
    bool ok = false;
    if (format == Grid_Export_Format::Excel) {
        // The workbook writer takes a file name: it gets the output's own
        // open file, which no name swapped beside the target can redirect.
        Ausgabe_Art art;
        art.projekt = project;
        Ausgabe_Datei out(path, art);
        QString workbook_error;
        ok = out.Öffnen() &&
             Grid_Export_Xlsx(grid, out.Geräte_Pfad(), Grid_Export_Title, workbook_error, &feedback,
                              QFileInfo(path).absolutePath()) &&
             out.Übernehmen();
        if (!ok) {
            out.Verwerfen();
            error = out.Fehler() == Ausgabe_Fehler::Keiner       ? workbook_error
                    : out.Fehler() == Ausgabe_Fehler::Verweigert ? QStringLiteral("Sie ") + out.Grund()
                                                                 : out.Grund();
        }
    } else if (format == Grid_Export_Format::XML) {
        ok = hier::Save_Bytes(path, project, Grid_Export_Xml(grid, Grid_Export_Title), error);
    } else {
        const QString text = Grid_Export_Text(grid, Grid_Export_Separator(format), &feedback);
        if (feedback.Cancel_Requested()) return nothing_written();
        // Nothing becomes "?" without a word, and a file the user did not
        // want written as it is is neither written nor opened.
        qsizetype alle = 0;
        const std::vector<Fremdes_Zeichen> fremde = Grid_Export_Ansi_Fremde(grid, Fremde_Zeichen_Gezeigt, alle);
        if (!Fremde_Zeichen_Bestätigt(messages_,
                                      QStringLiteral("Die ") + Grid_Export_Extension(format) + QStringLiteral("-Datei"),
                                      path, QStringLiteral("Windows-1252"), fremde, alle,
                                      QStringLiteral("Möchten Sie trotzdem exportieren?"), QStringLiteral("Export")))
            return nothing_written();
        ok = hier::Save_Bytes(path, project, Ansi_Encode(text), error);
    }
    if (feedback.Cancel_Requested()) return;
    if (ok)
        open(path);
    else
        failure(path);
}
