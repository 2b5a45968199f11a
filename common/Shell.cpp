#include "common/Shell.h"

#include "common/Dienste.h"
#include "common/Message.h"
#include "common/Str.h"
#include "platform/Prozesse.h"
#include "platform/Shell_Start.h"

#include <QFileInfo>

namespace {
namespace hier {

// Asks nothing of the shell for a file that is not there.
int32_t Check_File(const QString& file, const QString& folder)
{
    if (file.trimmed().isEmpty()) return Shell_Start::Datei_Fehlt;
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) return Shell_Start::Pfad_Fehlt;
    const QFileInfo info(file);
    if (!info.exists())
        return QFileInfo(info.absolutePath()).isDir() ? Shell_Start::Datei_Fehlt : Shell_Start::Pfad_Fehlt;
    if (!info.isReadable()) return Shell_Start::Zugriff_Verweigert;
    return Shell_Start::Erfolg;
}

// The failure as the user reads it; the file's full path last, so that a
// file the desktop could not open (an export, say) can still be found.
void Show_Shell_Failure(Message_Service& messages, int32_t result, const QString& file, const QString& extra_text)
{
    QString prompt = QStringLiteral("Folgender Fehler ist bei der API-Funktion 'ShellExecute' aufgetreten:") + Crlf +
                     Crlf + Shell_Error_Text(result);
    if (!extra_text.isEmpty()) prompt += Crlf + Crlf + extra_text;
    const QString name = file.trimmed();
    if (!name.isEmpty())
        prompt += Crlf + Crlf + QLatin1Char('\'') + (Is_Web_Address(name) ? name : QFileInfo(name).absoluteFilePath()) +
                  QLatin1Char('\'');
    Show_Message(messages, Msg::OK + Msg::Kritisch, prompt, QStringLiteral("API-Fehler"));
}

// The desktop's failure to open the document, told with the same message
// whenever it turns out.
Shell_Start::Öffner_Fehlschlag Später_Zeigen(Message_Service& messages, const QString& file, const QString& extra_text)
{
    return [&messages, file, extra_text](int32_t result) { Show_Shell_Failure(messages, result, file, extra_text); };
}

}  // namespace hier
}  // namespace

QString Shell_Error_Text(int32_t result)
{
    switch (result) {
    case 2: return QStringLiteral("Datei wurde nicht gefunden");
    case 3: return QStringLiteral("Pfad wurde nicht gefunden");
    case 5: return QStringLiteral("Zugriff verweigert");
    case 8: return QStringLiteral("Nicht genügend Speicher");
    case 11: return QStringLiteral("Die Anwendung ist keine Win32-Anwendung");
    case 26: return QStringLiteral("Sharing-Verletzung");
    case 27: return QStringLiteral("Die Datei-Assoziation ist unvollständig");
    case 28: return QStringLiteral("DDE-Zeitlimit wurde erreicht");
    case 29: return QStringLiteral("DDE-Vorgang gescheitert");
    case 30: return QStringLiteral("DDE ist nicht bereit");
    case 31: return QStringLiteral("Datei ist nicht Assoziiert");
    case 32: return QStringLiteral("benötigte DLL wurde nicht gefunden");
    default: return QStringLiteral("Fehler ") + Str_Value(result);
    }
}

bool Shell_Execute_Wait(Shell_Start& shell, Message_Service& messages, const QString& verb, const QString& file,
                        const QStringList& parameters, const QString& folder, int32_t /*show_command*/,
                        const QString& extra_text, bool wait, int32_t max_wait_seconds, Warte_Takt& takt)
{
    int64_t process_id = 0;
    int32_t result = hier::Check_File(file, folder);
    if (result > 32) {
        result = Is_Native_Program(file) ? shell.Start_Program(file, parameters, folder, process_id)
                                         : shell.Open_Document(verb, file, folder, process_id,
                                                               hier::Später_Zeigen(messages, file, extra_text));
    }
    if (result > 32) {
        // Waits on the process this call started, never on a guess from
        // the process list; the bound keeps a process that never ends (or
        // an id taken over by another) from holding the caller for ever.
        if (wait) Programm_Abwarten(process_id, int64_t{max_wait_seconds} * 1000, takt);
        return true;
    }
    hier::Show_Shell_Failure(messages, result, file, extra_text);
    return false;
}

bool Is_Web_Address(const QString& text)
{
    const QString t = text.trimmed();
    return t.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
           t.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

bool Shell_Open_Document(Shell_Start& shell, Message_Service& messages, const QString& verb, const QString& file,
                         const QString& folder)
{
    int64_t process_id = 0;
    int32_t result = Is_Web_Address(file) ? Shell_Start::Erfolg : hier::Check_File(file, folder);
    if (result > 32)
        result = shell.Open_Document(verb, file.trimmed(), folder, process_id,
                                     hier::Später_Zeigen(messages, file, QString()));
    if (result > 32) return true;
    hier::Show_Shell_Failure(messages, result, file, QString());
    return false;
}
