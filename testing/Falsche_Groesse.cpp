// A volume that reports a file's size short of what it holds, as a FUSE or
// network volume may while the file is written beside it: loaded with
// LD_PRELOAD into a program under test, every stat of a regular file whose
// name ends with KORVAT_FALSCHE_GROESSE tells a size of one byte (0 for an
// empty file). The reads themselves give the whole file. Never installed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace hier {

bool Gemeint(const char* pfad)
{
    const char* endung = std::getenv("KORVAT_FALSCHE_GROESSE");
    if (!pfad || !endung || !*endung) return false;
    const std::size_t p = std::strlen(pfad), e = std::strlen(endung);
    return p >= e && std::strcmp(pfad + p - e, endung) == 0;
}

bool Gemeint(int fd)
{
    char verweis[64];
    char ziel[4096];
    std::snprintf(verweis, sizeof verweis, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(verweis, ziel, sizeof ziel - 1);
    if (n <= 0) return false;
    ziel[n] = 0;
    return Gemeint(ziel);
}

bool Gemeint(int ordner, const char* pfad) { return pfad && *pfad ? Gemeint(pfad) : Gemeint(ordner); }

template <typename Stat>
int Kürzen(int r, Stat* st, bool gemeint)
{
    if (r == 0 && S_ISREG(st->st_mode) && gemeint && st->st_size > 0) st->st_size = 1;
    return r;
}

template <typename Funktion>
Funktion Echt(const char* name)
{
    return reinterpret_cast<Funktion>(::dlsym(RTLD_NEXT, name));
}

}  // namespace hier
}  // namespace

extern "C" {

int fstat(int fd, struct stat* st)
{
    return hier::Kürzen(hier::Echt<int (*)(int, struct stat*)>("fstat")(fd, st), st, hier::Gemeint(fd));
}
int fstat64(int fd, struct stat64* st)
{
    return hier::Kürzen(hier::Echt<int (*)(int, struct stat64*)>("fstat64")(fd, st), st, hier::Gemeint(fd));
}
int stat(const char* pfad, struct stat* st)
{
    return hier::Kürzen(hier::Echt<int (*)(const char*, struct stat*)>("stat")(pfad, st), st, hier::Gemeint(pfad));
}
int stat64(const char* pfad, struct stat64* st)
{
    return hier::Kürzen(hier::Echt<int (*)(const char*, struct stat64*)>("stat64")(pfad, st), st, hier::Gemeint(pfad));
}
int lstat(const char* pfad, struct stat* st)
{
    return hier::Kürzen(hier::Echt<int (*)(const char*, struct stat*)>("lstat")(pfad, st), st, hier::Gemeint(pfad));
}
int lstat64(const char* pfad, struct stat64* st)
{
    return hier::Kürzen(hier::Echt<int (*)(const char*, struct stat64*)>("lstat64")(pfad, st), st, hier::Gemeint(pfad));
}
int fstatat(int ordner, const char* pfad, struct stat* st, int schalter)
{
    return hier::Kürzen(hier::Echt<int (*)(int, const char*, struct stat*, int)>("fstatat")(ordner, pfad, st, schalter),
                        st, hier::Gemeint(ordner, pfad));
}
int fstatat64(int ordner, const char* pfad, struct stat64* st, int schalter)
{
    return hier::Kürzen(
        hier::Echt<int (*)(int, const char*, struct stat64*, int)>("fstatat64")(ordner, pfad, st, schalter), st,
        hier::Gemeint(ordner, pfad));
}
int statx(int ordner, const char* pfad, int schalter, unsigned int maske, struct statx* stx)
{
    const int r = hier::Echt<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx")(
        ordner, pfad, schalter, maske, stx);
    if (r == 0 && S_ISREG(stx->stx_mode) && hier::Gemeint(ordner, pfad) && stx->stx_size > 0) stx->stx_size = 1;
    return r;
}
}
