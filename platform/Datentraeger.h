#pragma once
// What the file system tells about the volume ("drive") that holds a path.
// Paths need not exist: the nearest existing folder above them is asked.
#include <QString>

struct Datenträger_Info {
    bool gefunden = false;  // a mounted volume holds the path
    QString root;           // its mount point, with "/" at the end
    double free_bytes = 0;  // available to this user
    double total_bytes = 0;
    bool ready = false;
    bool remote = false;  // a network file system (NFS, SMB/CIFS, sshfs, ...)
};

// Absolute paths only; a relative path names no volume.
Datenträger_Info Datenträger_Von(const QString& path);
