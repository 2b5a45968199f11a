#include "platform/Shell_Start.h"

#include "platform/Prozesse.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <list>
#include <optional>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace {
namespace hier {

bool Folder_Missing(const QString& folder) { return !folder.isEmpty() && !QFileInfo(folder).isDir(); }

// A descriptor that becomes readable when the process ends; -1 where the
// system has none to give.
int Prozess_Deskriptor(int64_t id)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(id), 0));
#else
    (void)id;
    return -1;
#endif
}

// Where the system gives no descriptor for a process, its end is asked for
// at this pace.
constexpr int Abfrage_Ms = 200;

}  // namespace hier
}  // namespace

// The openers started and not yet ended, each watched on the event loop: by
// a descriptor of its process where the system has one, else by asking at a
// steady pace. Nothing here waits.
class Desktop_Shell_Start::Wache {
public:
    ~Wache()
    {
        // The notifiers and timers go with their parent below; the openers'
        // handles then leave them to run on and to be reaped as they end.
        for (Öffner& o : offen_)
            if (o.deskriptor >= 0) ::close(o.deskriptor);
    }

    void Beobachten(std::unique_ptr<Child_Process> prozess, Öffner_Fehlschlag failed)
    {
        // Without an event loop nothing could be told; the opener runs on.
        if (!QCoreApplication::instance()) return;
        Öffner& o = offen_.emplace_back();
        o.prozess = std::move(prozess);
        o.failed = std::move(failed);
        o.deskriptor = hier::Prozess_Deskriptor(o.prozess->Id());
        Öffner* const p = &o;
        if (o.deskriptor >= 0) {
            o.melder = new QSocketNotifier(o.deskriptor, QSocketNotifier::Read, &eltern_);
            QObject::connect(o.melder, &QSocketNotifier::activated, o.melder, [this, p] { Nachsehen(p); });
        } else {
            o.uhr = new QTimer(&eltern_);
            QObject::connect(o.uhr, &QTimer::timeout, o.uhr, [this, p] { Nachsehen(p); });
            o.uhr->start(hier::Abfrage_Ms);
        }
    }

    int Anzahl() const { return static_cast<int>(offen_.size()); }

private:
    struct Öffner {
        std::unique_ptr<Child_Process> prozess;
        Öffner_Fehlschlag failed;
        int deskriptor = -1;
        QSocketNotifier* melder = nullptr;
        QTimer* uhr = nullptr;
    };

    void Nachsehen(Öffner* o)
    {
        const std::optional<int32_t> code = o->prozess->Exit_Code();
        // Still running (asked at a pace); one that someone else reaped has
        // ended without a code to tell.
        if (!code && Process_Exists(o->prozess->Id())) return;
        // The notifier or timer is the sender of this call: it is let go
        // once the call has returned.
        if (o->melder) {
            o->melder->setEnabled(false);
            o->melder->deleteLater();
        }
        if (o->uhr) {
            o->uhr->stop();
            o->uhr->deleteLater();
        }
        if (o->deskriptor >= 0) ::close(o->deskriptor);
        Öffner_Fehlschlag failed = std::move(o->failed);
        offen_.remove_if([o](const Öffner& x) { return &x == o; });
        // Told last: the message may run events, and whoever owns this watch
        // may end meanwhile.
        if (!code) return;
        const int32_t result = Öffner_Ergebnis(*code);
        if (result <= 32 && failed) failed(result);
    }

    std::list<Öffner> offen_;  // addresses stay while others come and go
    QObject eltern_;
};

int32_t Öffner_Ergebnis(int32_t exit_code)
{
    switch (exit_code) {
    case 0: return Shell_Start::Erfolg;
    case 2: return Shell_Start::Datei_Fehlt;
    case 5: return Shell_Start::Zugriff_Verweigert;
    default: return Shell_Start::Nicht_Assoziiert;
    }
}

Desktop_Shell_Start::Desktop_Shell_Start(QString opener) : opener_(std::move(opener)), wache_(std::make_unique<Wache>())
{}

Desktop_Shell_Start::~Desktop_Shell_Start() = default;

int32_t Desktop_Shell_Start::Open_Document(const QString& /*verb*/, const QString& file, const QString& folder,
                                           int64_t& process_id, Öffner_Fehlschlag failed)
{
    process_id = 0;
    if (hier::Folder_Missing(folder)) return Pfad_Fehlt;
    auto opener = std::make_unique<Child_Process>(opener_, QStringList{file}, folder);
    // Without the opener there is no application for any document.
    if (opener->Id() <= 0) return Nicht_Assoziiert;
    // Its end is taken for the document's: an opener that found the
    // application may run as long as the application does.
    process_id = opener->Id();
    wache_->Beobachten(std::move(opener), std::move(failed));
    return Erfolg;
}

int32_t Desktop_Shell_Start::Start_Program(const QString& program, const QStringList& arguments, const QString& folder,
                                           int64_t& process_id)
{
    process_id = 0;
    if (hier::Folder_Missing(folder)) return Pfad_Fehlt;
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, folder, &pid)) return Zugriff_Verweigert;
    process_id = pid;
    return Erfolg;
}

int Desktop_Shell_Start::Watched_Openers() const { return wache_->Anzahl(); }
