/*
 * Asks about a name in two ways: by scanning its folder's listing, and by a statx with forced sync
 * whose answer is copied into a struct stat. File stamps are built from the second way, so they
 * compare device, inode, size and modification time. One process-wide hook can answer the statx
 * question first; the listing never consults it.
 */
#include "platform/Namens_Stand.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/sysmacros.h>

namespace {
namespace hier {

std::function<bool(const QString&, Namens_Frage, struct stat*)>& Eingriff()
{
    static std::function<bool(const QString&, Namens_Frage, struct stat*)> eingriff;
    return eingriff;
}

}  // namespace hier
}  // namespace

Ordner_Eintrag Im_Ordner_Nachsehen(const QString& pfad)
{
    Ordner_Eintrag e;
    const QFileInfo info(pfad);
    const QByteArray name = QFile::encodeName(info.fileName());
    DIR* ordner = ::opendir(QFile::encodeName(info.absolutePath()).constData());
    if (!ordner) return e;
    e.stand = Im_Ordner::Fehlt;
    // readdir returns null both at the end and on an error, so errno must be zero before the loop
    // to tell the two apart.
    errno = 0;
    while (const struct dirent* d = ::readdir(ordner)) {
        if (std::strcmp(d->d_name, name.constData()) != 0) continue;
        e.stand = Im_Ordner::Da;
        e.knoten = d->d_ino;
        e.art = d->d_type;
        break;
    }
    // A listing cut off by an error tells nothing of the names it left out.
    if (e.stand == Im_Ordner::Fehlt && errno != 0) e.stand = Im_Ordner::Unbekannt;
    ::closedir(ordner);
    return e;
}

bool Name_Befragen(const QString& pfad, struct stat& st, bool folgen)
{
    // True from the hook ends the question with its st; false lets the system be asked.
    if (hier::Eingriff() && hier::Eingriff()(pfad, Namens_Frage::Stand, &st)) return true;
    struct statx x {};
    const int schalter = AT_STATX_FORCE_SYNC | (folgen ? 0 : AT_SYMLINK_NOFOLLOW);
    if (::statx(AT_FDCWD, QFile::encodeName(pfad).constData(), schalter, STATX_BASIC_STATS, &x) != 0) return false;
    // Fields not copied below, such as st_atim and st_blocks, stay zero.
    st = {};
    st.st_dev = makedev(x.stx_dev_major, x.stx_dev_minor);
    st.st_ino = static_cast<ino_t>(x.stx_ino);
    st.st_mode = x.stx_mode;
    st.st_nlink = x.stx_nlink;
    st.st_uid = x.stx_uid;
    st.st_gid = x.stx_gid;
    st.st_size = static_cast<off_t>(x.stx_size);
    st.st_mtim.tv_sec = x.stx_mtime.tv_sec;
    st.st_mtim.tv_nsec = x.stx_mtime.tv_nsec;
    st.st_ctim.tv_sec = x.stx_ctime.tv_sec;
    st.st_ctim.tv_nsec = x.stx_ctime.tv_nsec;
    return true;
}

void Name_Aufgefrischt(const QString& pfad)
{
    if (hier::Eingriff()) hier::Eingriff()(pfad, Namens_Frage::Aufgefrischt, nullptr);
}

Datei_Stempel Stempel_Aus(const struct stat& st)
{
    Datei_Stempel s;
    s.Gültig = true;
    s.Gerät = st.st_dev;
    s.Knoten = st.st_ino;
    s.Größe = st.st_size;
    // 5 s and 250 ns become 5000000250; the cast keeps the product in 64 bits.
    s.Zeit_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

Datei_Stempel Stempel_Von(const QString& pfad)
{
    struct stat st {};
    return Name_Befragen(pfad, st) ? Stempel_Aus(st) : Datei_Stempel{};
}

void Namens_Eingriff_Setzen(std::function<bool(const QString&, Namens_Frage, struct stat*)> eingriff)
{
    // An empty function removes the hook, since both places that call it test it first.
    hier::Eingriff() = std::move(eingriff);
}
