#include "platform/Shell_Start.h"

#include <QFileInfo>
#include <QProcess>

namespace {

int32_t Start_Detached(const QString& program, const QStringList& arguments, const QString& folder, int64_t& process_id,
                       int32_t code_when_not_started)
{
    process_id = 0;
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) return Shell_Start::Pfad_Fehlt;
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, folder, &pid)) return code_when_not_started;
    process_id = pid;
    return Shell_Start::Erfolg;
}

}  // namespace

int32_t Desktop_Shell_Start::Open_Document(const QString& /*verb*/, const QString& file, const QString& folder,
                                           int64_t& process_id)
{
    process_id = 0;
    // Without the opener there is no application for any document.
    return Start_Detached(QStringLiteral("xdg-open"), {file}, folder, process_id, Nicht_Assoziiert);
}

int32_t Desktop_Shell_Start::Start_Program(const QString& program, const QStringList& arguments, const QString& folder,
                                           int64_t& process_id)
{
    return Start_Detached(program, arguments, folder, process_id, Zugriff_Verweigert);
}
