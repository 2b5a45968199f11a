#include "platform/Prozesse.h"

#include "platform/System_Fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <string>
#include <csignal>
#include <pwd.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

QString Get_User_Name()
{
    const QString env = qEnvironmentVariable("USER");
    if (!env.trimmed().isEmpty()) return env;
    struct passwd pw {};
    struct passwd* result = nullptr;
    char buffer[4096];
    if (getpwuid_r(geteuid(), &pw, buffer, sizeof buffer, &result) == 0 && result && result->pw_name)
        return QString::fromLocal8Bit(result->pw_name);
    return QString();
}

QString Get_Home_Folder()
{
    const QString env = qEnvironmentVariable("HOME").trimmed();
    if (!env.isEmpty()) return env;
    struct passwd pw {};
    struct passwd* result = nullptr;
    char buffer[4096];
    if (getpwuid_r(geteuid(), &pw, buffer, sizeof buffer, &result) == 0 && result && result->pw_dir && *result->pw_dir)
        return QFile::decodeName(result->pw_dir);
    return QString();
}

QString Get_Computer_Name() { return QSysInfo::machineHostName(); }

int64_t Get_Thread_Id() { return static_cast<int64_t>(::syscall(SYS_gettid)); }

namespace {
namespace hier {

// The state letter of /proc/<id>/stat: the field after the command name in
// parentheses (the name itself may hold blanks and parentheses).
char Process_State(int64_t id)
{
    QFile stat(QStringLiteral("/proc/") + QString::fromStdString(std::to_string(id)) + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0 || close + 2 >= line.size()) return 0;
    return line.at(close + 2);
}

}  // namespace hier
}  // namespace

std::vector<Process_Entry> List_Processes()
{
    std::vector<Process_Entry> list;
    const QDir proc(QStringLiteral("/proc"));
    const QStringList names = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::vector<int64_t> ids;
    ids.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names) {
        bool ok = false;
        const qlonglong id = name.toLongLong(&ok);
        if (ok && id > 0) ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    for (int64_t id : ids) {
        const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/") + QString::fromStdString(std::to_string(id)) +
                                                 QStringLiteral("/exe"));
        if (exe.isEmpty()) continue;  // kernel threads and processes of other users
        list.push_back({id, exe});
    }
    return list;
}

bool Process_Exists(int64_t id)
{
    if (id <= 0) return false;
    if (::kill(static_cast<pid_t>(id), 0) != 0 && errno != EPERM) return false;
    const char state = hier::Process_State(id);
    // A zombie has ended; only its exit status is waiting to be collected.
    return state != 'Z' && state != 'X';
}

Child_Process::Child_Process(const QString& program, const QStringList& arguments, const QString& folder)
{
    if (program.isEmpty()) return;
    std::vector<QByteArray> texts;
    texts.push_back(QFile::encodeName(program));
    for (const QString& a : arguments) texts.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);
    const QByteArray ordner = QFile::encodeName(folder);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    if (!ordner.isEmpty()) posix_spawn_file_actions_addchdir_np(&actions, ordner.constData());
    // A session of its own, no signal blocked, and a broken pipe or the
    // file size limit ends it as it ends any program started from a shell.
    sigset_t keine;
    sigemptyset(&keine);
    sigset_t standard;
    sigemptyset(&standard);
    sigaddset(&standard, SIGPIPE);
    sigaddset(&standard, SIGXFSZ);
    posix_spawnattr_setsigmask(&attributes, &keine);
    posix_spawnattr_setsigdefault(&attributes, &standard);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv.front(), &actions, &attributes, argv.data(), environ) == 0) id_ = pid;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

Child_Process::~Child_Process()
{
    if (id_ <= 0 || reaped_) return;
    // Reaped by a waiter of its own as it ends; without a thread for it the
    // child stays a zombie until this program ends, which does no harm.
    const pid_t pid = static_cast<pid_t>(id_);
    try {
        std::thread([pid] {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        }).detach();
    } catch (...) {}
}

std::optional<int32_t> Child_Process::Exit_Code(bool wait)
{
    if (id_ <= 0 || reaped_) return exit_code_;
    int status = 0;
    pid_t r = 0;
    do {
        r = ::waitpid(static_cast<pid_t>(id_), &status, wait ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == 0) return std::nullopt;
    reaped_ = true;
    if (r < 0) return std::nullopt;  // reaped by someone else: its end cannot be told
    if (WIFEXITED(status))
        exit_code_ = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        exit_code_ = 128 + WTERMSIG(status);
    return exit_code_;
}

int64_t System_Start_Sekunden()
{
    // The clock's time less the time since the start (suspended time
    // included).
    struct timespec jetzt {
    }, seit_start{};
    if (::clock_gettime(CLOCK_REALTIME, &jetzt) != 0 || ::clock_gettime(CLOCK_BOOTTIME, &seit_start) != 0) return 0;
    return static_cast<int64_t>(jetzt.tv_sec) - static_cast<int64_t>(seit_start.tv_sec) - 1;
}

namespace {
namespace hier {

int& Kanal_Fehler(std::FILE* kanal)
{
    static int ausgabe = 0, fehler = 0;
    return kanal == stdout ? ausgabe : fehler;
}

// Flushes the channel and closes a second handle of it; its first failure.
int Kanal_Abschließen(std::FILE* kanal)
{
    int& e = Kanal_Fehler(kanal);
    const bool früher = std::ferror(kanal) != 0;
    errno = 0;
    if (std::fflush(kanal) != 0 && !e) e = errno ? errno : EIO;
    // A write that did not go through Standard_Ausgeben failed: its reason
    // is gone.
    if (früher && !e) e = EIO;
    const int zweiter = ::dup(::fileno(kanal));
    if (zweiter >= 0 && ::close(zweiter) != 0 && !e && errno != EINTR) e = errno ? errno : EIO;
    return e;
}

}  // namespace hier
}  // namespace

bool Standard_Ausgeben(std::FILE* kanal, const QByteArray& text)
{
    errno = 0;
    if (std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), kanal) ==
            static_cast<std::size_t>(text.size()) &&
        std::fflush(kanal) == 0)
        return true;
    int& e = hier::Kanal_Fehler(kanal);
    if (!e) e = errno ? errno : EIO;
    return false;
}

int Standardkanäle_Abschließen(const char* programm)
{
    const int ausgabe = hier::Kanal_Abschließen(stdout);
    if (ausgabe != 0 && ausgabe != EPIPE)
        std::fprintf(stderr, "%s: Die Standardausgabe konnte nicht geschrieben werden: %s\n", programm,
                     System_Error_Text(ausgabe).toUtf8().constData());
    const int fehler = hier::Kanal_Abschließen(stderr);
    return ausgabe ? ausgabe : fehler;
}

bool Is_Native_Program(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(4);
    return head.startsWith(
               "\x7f"
               "ELF") ||
           head.startsWith("#!");
}
