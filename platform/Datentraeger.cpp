/*
 * Finds the volume for a path by climbing to the nearest ancestor that exists and asking
 * QStorageInfo about that one. The result keeps its defaults until a valid storage is found, so
 * gefunden stays false for an empty or relative path as well as for a failed lookup.
 */
#include "platform/Datentraeger.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {
namespace hier {

bool Is_Remote_Type(const QByteArray& type)
{
    static const char* const remote[] = {"nfs",         "nfs4",        "cifs",          "smb",   "smbfs", "smb2",
                                         "smb3",        "ncpfs",       "afs",           "coda",  "9p",    "ceph",
                                         "glusterfs",   "lustre",      "gfs2",          "ocfs2", "davfs", "fuse.sshfs",
                                         "fuse.rclone", "fuse.davfs2", "fuse.glusterfs"};
    for (const char* name : remote) {
        // The whole type must match, case included: a type not listed, such as plain fuse, counts
        // as local.
        if (type == name) return true;
    }
    return false;
}

}  // namespace hier
}  // namespace

Datenträger_Info Datenträger_Von(const QString& path)
{
    Datenträger_Info info;
    if (path.trimmed().isEmpty() || !QDir::isAbsolutePath(path)) return info;
    QString probe = QDir::cleanPath(path);
    // For /mnt/a/b.txt with only /mnt present, probe becomes /mnt/a, then /mnt. The root is its
    // own parent, which ends the climb.
    while (!QFileInfo::exists(probe)) {
        const QString parent = QFileInfo(probe).absolutePath();
        if (parent == probe) break;
        probe = parent;
    }
    const QStorageInfo storage(probe);
    if (!storage.isValid()) return info;
    info.gefunden = true;
    info.root = storage.rootPath();
    if (!info.root.endsWith(QLatin1Char('/'))) info.root += QLatin1Char('/');
    info.free_bytes = static_cast<double>(storage.bytesAvailable());
    info.total_bytes = static_cast<double>(storage.bytesTotal());
    info.ready = storage.isReady();
    info.remote = hier::Is_Remote_Type(storage.fileSystemType());
    return info;
}
