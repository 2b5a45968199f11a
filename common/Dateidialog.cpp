#include "common/Dateidialog.h"

#include "common/Dateien.h"
#include "common/Dienste.h"
#include "common/Message.h"
#include "common/Str.h"
#include "platform/Ausgabe_Datei.h"
#include "platform/Dateirechte.h"

#include <QFileInfo>
#include <QStringList>

QString Qt_Filter(const QString& filter)
{
    if (filter.isEmpty()) return QString();
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QStringLiteral("*");
        QString list = patterns;
        list.replace(QLatin1Char(';'), QLatin1Char(' '));
        list = list.simplified();
        // The desktop reads the patterns from the last parentheses: drop the
        // description's own so that they are not shown twice.
        if (description.endsWith(QLatin1Char(')'))) {
            const qsizetype open = description.lastIndexOf(QLatin1Char('('));
            if (open >= 0) description = description.left(open).trimmed();
        }
        if (description.isEmpty()) description = list;
        out << description + QStringLiteral(" (") + list + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

QString Filter_Endung(const QString& type)
{
    const qsizetype open = type.lastIndexOf(QLatin1Char('('));
    const qsizetype close = type.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open) return QString();
    const QStringList patterns = type.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (patterns.size() != 1 || !patterns[0].startsWith(QStringLiteral("*."))) return QString();
    const QString endung = patterns[0].mid(2);
    for (const QChar c : {QLatin1Char('*'), QLatin1Char('?'), QLatin1Char('[')})
        if (endung.contains(c)) return QString();
    return endung;
}

Speicherziel Speicherziel_Bestimmen(const QString& gewählt, const QString& typ, const QString& endung, bool confirm,
                                    const std::function<bool(const QString&)>& vorhanden, bool dialog_fragt)
{
    Speicherziel ziel{gewählt, false};
    const QString ergänzt = !endung.isEmpty() ? endung : Filter_Endung(typ);
    if (!ergänzt.isEmpty() && !Get_File_Name(gewählt, true).contains(QLatin1Char('.')))
        ziel.Datei += QLatin1Char('.') + ergänzt;
    ziel.Fragen = confirm && (!dialog_fragt || ziel.Datei != gewählt) && vorhanden(ziel.Datei);
    return ziel;
}

namespace {
namespace hier {

// Why the file at pfad cannot be saved: it is a file the user may not write,
// or its folder takes no new file (a save writes its new file beside the
// old one); empty where only the write can tell.
QString Speicherort_Grund(const QString& pfad)
{
    const QString datei = QFileInfo::exists(pfad) ? Schreibschutz_Grund(pfad) : QString();
    return datei.isEmpty() ? Ausgabe_Ordner_Grund(pfad) : datei;
}

// messages: null for the open dialog, which asks nothing itself.
QString Run_Dialog(Datei_Dialog& dialog, Datei_Dialog_Anzeige& shown, Message_Service* messages, const QString& title,
                   const QString& filter, int32_t flags, const QString& name)
{
    const bool save = messages != nullptr;
    if (!title.isEmpty()) dialog.DialogTitle = title;
    if (!filter.isEmpty()) dialog.Filter = filter;
    dialog.MaxFileSize = 32000;
    dialog.Flags = flags | Dialog_Flag::Hide_Read_Only;
    const QString kept_name = dialog.FileName;
    dialog.FileName = name;

    Datei_Dialog_Anfrage request;
    request.Save = save;
    request.Title = dialog.DialogTitle;
    request.Filter = Qt_Filter(dialog.Filter);
    request.Start_Folder = dialog.InitDir;
    request.Proposed_Name = dialog.FileName;
    request.Confirm_Overwrite = (dialog.Flags & Dialog_Flag::Overwrite_Prompt) != 0;
    std::optional<QString> chosen;
    for (;;) {
        chosen = shown.Choose_File(request);
        if (!chosen || chosen->isEmpty()) {
            dialog.FileName = kept_name;
            return QString();
        }
        if (!save) break;
        QString typ = shown.Chosen_Type();
        if (typ.isEmpty())
            typ = !request.Type.isEmpty() ? request.Type : request.Filter.section(QStringLiteral(";;"), 0, 0);
        const Speicherziel ziel = Speicherziel_Bestimmen(
            *chosen, typ, dialog.DefaultExt, request.Confirm_Overwrite,
            [](const QString& pfad) { return QFileInfo::exists(pfad); }, shown.Fragt_Selbst());
        const QString getippt = Get_File_Name(*chosen, true);
        *chosen = ziel.Datei;
        // A name completed to that of a folder ("Ordner" beside a folder
        // "Ordner.Massen") names no file that could be written or replaced,
        // and a file that would be asked about but may not be written there
        // would only be refused after a "Ja": the user is told so now and
        // chooses again where he was.
        const QString name = QStringLiteral("'") + Get_File_Name(ziel.Datei, true);
        const QString kein = [&] {
            if (QFileInfo(ziel.Datei).isDir())
                return name + QStringLiteral("' ist ein Ordner, keine Datei.\r\nBitte wählen Sie einen anderen Namen.");
            const QString grund = ziel.Fragen ? Speicherort_Grund(ziel.Datei) : QString();
            return grund.isEmpty() ? grund
                                   : name + QStringLiteral("' kann dort nicht gespeichert werden:\r\n") + grund +
                                         QStringLiteral("\r\nBitte wählen Sie einen anderen Namen oder Ordner.");
        }();
        if (!kein.isEmpty()) {
            Show_Message(*messages, Msg::OK + Msg::Ausruf, kein, request.Title);
            request.Start_Folder = Get_Parent_Path(ziel.Datei);
            request.Proposed_Name = getippt;
            request.Type = typ;
            continue;
        }
        // Qt's German words of its own file dialog's question.
        if (!ziel.Fragen || Show_Message(*messages, Msg::Ja_Nein + Msg::Ausruf + Msg::Zweiter,
                                         QStringLiteral("Die Datei ") + Get_File_Name(ziel.Datei, true) +
                                             QStringLiteral(" existiert bereits.\r\nSoll sie überschrieben werden?"),
                                         request.Title) == Antwort::Ja)
            break;
        // Not that one: the dialog again, where the user was.
        request.Start_Folder = Get_Parent_Path(ziel.Datei);
        request.Proposed_Name = Get_File_Name(ziel.Datei, true);
        request.Type = typ;
    }
    dialog.InitDir = Get_Parent_Path(*chosen);
    dialog.FileName = Str_Field(Get_File_Name(*chosen, true), 1, QStringLiteral("."));
    Wait_Events(1000);
    return *chosen;
}

}  // namespace hier
}  // namespace

QString File_Open_Dialog(Datei_Dialog& dialog, Datei_Dialog_Anzeige& shown, const QString& title, const QString& filter,
                         int32_t flags, const QString& file_name)
{
    return hier::Run_Dialog(dialog, shown, nullptr, title, filter, flags, file_name);
}

QString File_Save_Dialog(Datei_Dialog& dialog, Datei_Dialog_Anzeige& shown, Message_Service& messages,
                         const QString& title, const QString& filter, int32_t flags, const QString& proposed_name)
{
    return hier::Run_Dialog(dialog, shown, &messages, title, filter, flags,
                            Str_Replace(proposed_name, QStringLiteral(":"), QStringLiteral("=")));
}

QString Browse_Folder(Datei_Dialog_Anzeige& shown, const QString& start_folder, const QString& title)
{
    const std::optional<QString> chosen = shown.Choose_Folder(start_folder, title);
    return chosen ? *chosen : QString();
}
