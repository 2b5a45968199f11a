#pragma once
// User and computer names and the running processes, asked of the operating
// system. Every routine answers with its neutral value (empty text, false, 0,
// an empty list) when the system cannot tell; none shows a message.
#include <QString>
#include <cstdint>
#include <vector>

// The login name: $USER when set, else the account of the effective user id.
// Not trimmed and not put into capitals here; callers do that.
QString Get_User_Name();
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

// True while the process runs; a process that has ended but not yet been
// reaped by its parent counts as ended.
bool Process_Exists(int64_t id);

// Ends the process at once (it cannot refuse). True when the signal was delivered.
bool Kill_Process(int64_t id);

// True when path names a file the system can start as a program: executable
// for this user and a native binary or a script with an interpreter line.
// Documents with the executable bit (files on FAT or SMB mounts) do not count.
bool Is_Native_Program(const QString& path);
