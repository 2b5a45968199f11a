#include "platform/Dateirechte.h"
#include "testing/Unprivileged.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace dateirechte_test {

namespace {

QString Anlegen(const QTemporaryDir& dir, const char* name, mode_t modus)
{
    const QString pfad = dir.filePath(QString::fromLatin1(name));
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    EXPECT_EQ(::chmod(QFile::encodeName(pfad).constData(), modus), 0);
    return pfad;
}

struct stat Stat(const QString& pfad)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0);
    return st;
}

// A new file as a writer creates it beside its target: under the umask.
int Neu(const QTemporaryDir& dir, const char* name)
{
    return ::open(QFile::encodeName(dir.filePath(QString::fromLatin1(name))).constData(),
                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

// A POSIX access list as the kernel stores it: a version, then entries of
// tag, permission and id.
QByteArray Zugriffsliste(uint32_t benutzer)
{
    QByteArray b;
    const auto u32 = [&b](uint32_t v) { b.append(reinterpret_cast<const char*>(&v), 4); };
    const auto eintrag = [&](uint16_t tag, uint16_t recht, uint32_t id) {
        b.append(reinterpret_cast<const char*>(&tag), 2);
        b.append(reinterpret_cast<const char*>(&recht), 2);
        u32(id);
    };
    u32(2);
    eintrag(0x01, 6, UINT32_MAX);  // the owner: rw
    eintrag(0x02, 6, benutzer);    // one more user: rw
    eintrag(0x04, 4, UINT32_MAX);  // the group: r
    eintrag(0x10, 6, UINT32_MAX);  // the mask: rw
    eintrag(0x20, 0, UINT32_MAX);  // the others: nothing
    return b;
}

}  // namespace

// The new file takes the old one's mode bits and group; an access list too,
// where the volume keeps them.
TEST(Dateirechte, EinNeuerDateiGehenModusGruppeUndZugriffslisteDerAltenÜber)
{
    QTemporaryDir dir;
    const QString alt = Anlegen(dir, "alt", 0640);
    const gid_t gruppe = Fremde_Gruppe();
    ASSERT_EQ(::chown(QFile::encodeName(alt).constData(), static_cast<uid_t>(-1), gruppe), 0);
    const int fd = Neu(dir, "neu");
    ASSERT_GE(fd, 0);
    Rechte_Übernehmen(fd, alt);
    struct stat st {};
    ASSERT_EQ(::fstat(fd, &st), 0);
    ::close(fd);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_gid, gruppe);

    const QString mit_liste = Anlegen(dir, "mit_liste", 0660);
    const QByteArray liste = Zugriffsliste(65534);
    if (::setxattr(QFile::encodeName(mit_liste).constData(), "system.posix_acl_access", liste.constData(),
                   static_cast<size_t>(liste.size()), 0) != 0)
        GTEST_SKIP() << "the volume keeps no access lists: " << std::strerror(errno);
    const int fd2 = Neu(dir, "neu2");
    ASSERT_GE(fd2, 0);
    Rechte_Übernehmen(fd2, mit_liste);
    QByteArray gelesen(256, '\0');
    const ssize_t n = ::fgetxattr(fd2, "system.posix_acl_access", gelesen.data(), static_cast<size_t>(gelesen.size()));
    ::close(fd2);
    ASSERT_GT(n, 0);
    EXPECT_EQ(gelesen.left(n), liste);

    // Nothing at the old name: the new file keeps what it was created with.
    const int fd3 = Neu(dir, "neu3");
    ASSERT_GE(fd3, 0);
    ASSERT_EQ(::fchmod(fd3, 0604), 0);
    Rechte_Übernehmen(fd3, dir.filePath(QStringLiteral("gibt_es_nicht")));
    ::close(fd3);
    EXPECT_EQ(Stat(dir.filePath(QStringLiteral("neu3"))).st_mode & 07777, 0604u);
}

// What the user may not write is told, whoever made it so; what is not
// there may be written.
TEST(Dateirechte, SchreibschutzNenntWasDerBenutzerNichtSchreibenDarf)
{
    QTemporaryDir dir;
    const QString frei = Anlegen(dir, "frei", 0644);
    const QString geschützt = Anlegen(dir, "geschuetzt", 0444);
    Run_Unprivileged(dir.path(), [&] {
        EXPECT_EQ(Schreibschutz(frei), 0);
        EXPECT_EQ(Schreibschutz(geschützt), EACCES);
        EXPECT_EQ(Schreibschutz(dir.filePath(QStringLiteral("gibt_es_nicht"))), 0);
    });
}

}  // namespace dateirechte_test
