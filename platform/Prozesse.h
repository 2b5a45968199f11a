#pragma once
// User and computer names and the running processes, asked of the operating
// system. Every routine answers with its neutral value (empty text, false, 0,
// an empty list) when the system cannot tell; none shows a message.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

// The login name: $USER when set, else the account of the effective user id.
// Not trimmed and not put into capitals here; callers do that.
QString Get_User_Name();
// The user's home folder: $HOME when set, else the account's home in the
// password database (a service, "env -i"), as the system's own tools take it.
QString Get_Home_Folder();
// The computer's host name.
QString Get_Computer_Name();

// Id of the calling thread (the main thread's id equals the process id).
int64_t Get_Thread_Id();

struct Process_Entry {
    int64_t id = 0;
    QString path;  // the executable; processes whose executable cannot be read are not listed
};

// The running processes with the paths of their executables, in ascending id order.
std::vector<Process_Entry> List_Processes();

// When this computer's system started, in seconds since 1970: every process
// that runs now, in any of its process namespaces, started after it. 0 when
// the system cannot tell.
int64_t System_Start_Sekunden();

// True while the process runs; a process that has ended but not yet been
// reaped by its parent counts as ended.
bool Process_Exists(int64_t id);

// A program started as a child of this process, so that its end and its exit
// code can be asked for. It runs in a session of its own, so a terminal's
// signals to this program do not reach it. A child that still runs when its
// handle goes runs on by itself (also after this program has ended); it is
// reaped as it ends, so it never lingers as a zombie.
class Child_Process {
public:
    // Starts program (looked up on PATH when it holds no "/") with arguments
    // as its argument list, never through a shell, in folder (empty: the
    // current folder). Not started: Id() is 0.
    Child_Process(const QString& program, const QStringList& arguments, const QString& folder = QString());
    ~Child_Process();
    Child_Process(const Child_Process&) = delete;
    Child_Process& operator=(const Child_Process&) = delete;

    int64_t Id() const { return id_; }

    // The exit code once the child has ended (an end by a signal gives 128 +
    // the signal, as a shell tells it); nothing while it runs or when it was
    // not started. With wait, only returns once the child has ended.
    std::optional<int32_t> Exit_Code(bool wait = false);

private:
    int64_t id_ = 0;
    bool reaped_ = false;
    std::optional<int32_t> exit_code_;
};

// Standard output and standard error of the command-line programs, checked
// as Unix tools check them. Standard_Ausgeben writes text whole and at
// once, and keeps the reason of the first write that failed or was cut
// short (a full volume, a file size limit, a closed pipe);
// Standardkanäle_Abschließen, main's last step, flushes both and closes a
// second handle of each (a network volume tells a failed write only then).
// Its answer: 0 when everything written to them went out whole, else the
// error number of the first failure; a failure of standard output is told
// on standard error ("<programm>: Die Standardausgabe konnte nicht
// geschrieben werden: <reason>"), unless the reader has gone (EPIPE), which
// ends quietly as it does for the tools of the system.
bool Standard_Ausgeben(std::FILE* kanal, const QByteArray& text);
int Standardkanäle_Abschließen(const char* programm);

// True when path names a file the system can start as a program: executable
// for this user and a native binary or a script with an interpreter line.
// Documents with the executable bit (files on FAT or SMB mounts) do not count.
bool Is_Native_Program(const QString& path);
