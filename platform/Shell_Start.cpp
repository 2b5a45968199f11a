#include "platform/Shell_Start.h"

#include "platform/Prozesse.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <utility>

namespace {

bool Folder_Missing(const QString& folder) { return !folder.isEmpty() && !QFileInfo(folder).isDir(); }

}  // namespace

Öffner_Warten Öffner_Frist(int32_t limit_ms)
{
    return [limit_ms](Child_Process& opener) -> std::optional<int32_t> {
        const QDeadlineTimer frist(limit_ms);
        for (;;) {
            if (const std::optional<int32_t> code = opener.Exit_Code()) return code;
            if (frist.hasExpired()) return std::nullopt;
            if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QThread::msleep(10);
        }
    };
}

int32_t Öffner_Ergebnis(int32_t exit_code)
{
    switch (exit_code) {
    case 0: return Shell_Start::Erfolg;
    case 2: return Shell_Start::Datei_Fehlt;
    case 5: return Shell_Start::Zugriff_Verweigert;
    default: return Shell_Start::Nicht_Assoziiert;
    }
}

Desktop_Shell_Start::Desktop_Shell_Start(QString opener, Öffner_Warten wait)
    : opener_(std::move(opener)), wait_(std::move(wait))
{
}

int32_t Desktop_Shell_Start::Open_Document(const QString& /*verb*/, const QString& file, const QString& folder,
                                           int64_t& process_id)
{
    process_id = 0;
    if (Folder_Missing(folder)) return Pfad_Fehlt;
    Child_Process opener(opener_, {file}, folder);
    // Without the opener there is no application for any document.
    if (opener.Id() <= 0) return Nicht_Assoziiert;
    const std::optional<int32_t> code = wait_ ? wait_(opener) : opener.Exit_Code();
    if (!code) {
        // Still running as the wait ends: it has the document, and its end
        // is taken for the document's.
        process_id = opener.Id();
        return Erfolg;
    }
    return Öffner_Ergebnis(*code);
}

int32_t Desktop_Shell_Start::Start_Program(const QString& program, const QStringList& arguments, const QString& folder,
                                           int64_t& process_id)
{
    process_id = 0;
    if (Folder_Missing(folder)) return Pfad_Fehlt;
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, folder, &pid)) return Zugriff_Verweigert;
    process_id = pid;
    return Erfolg;
}
