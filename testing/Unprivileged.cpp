/*
 * Hands a file tree to uid 65534 and runs the check in a forked child under that uid, whose exit
 * status carries the verdict back to the parent's assertions. The path helpers look for closed
 * folders and programs before anything is changed, so a skipped test leaves the tree with its
 * owner.
 */
#include "testing/Unprivileged.h"

#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstdio>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace hier {
constexpr uid_t Nobody = 65534;

bool Hand_Over(const QString& root)
{
    const QByteArray top = root.toLocal8Bit();
    if (::lchown(top.constData(), Nobody, Nobody) != 0) return false;
    // Hidden and System bring in dot files and dangling links, which the walk would otherwise
    // leave with their old owner.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        if (::lchown(it.next().toLocal8Bit().constData(), Nobody, Nobody) != 0) return false;
    return true;
}

bool Others_May(const QString& path, mode_t bit)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & bit) != 0;
}

// The first folder above path that others may not pass, or path itself when
// it is a program others may not run; empty when the user reaches it.
QString Closed_On_The_Way(const QString& path, bool program)
{
    const QString full = QFileInfo(path).canonicalFilePath();
    if (full.isEmpty()) return QString();  // missing: the check fails on it and says so
    if (program && !Others_May(full, S_IXOTH)) return full;
    // For /tmp/a/b this tests /tmp/a, then /tmp, and stops before the root folder.
    for (QString folder = QFileInfo(full).path(); folder != QLatin1String("/"); folder = QFileInfo(folder).path())
        if (!Others_May(folder, S_IXOTH)) return folder;
    return QString();
}
}  // namespace hier
}  // namespace

void Run_Unprivileged(const QString& owned, const std::function<void()>& check, const QStringList& runs)
{
    if (::geteuid() != 0) {
        check();
        return;
    }
    QStringList closed{hier::Closed_On_The_Way(owned, false)};
    for (const QString& program : runs) closed << hier::Closed_On_The_Way(program, true);
    // Paths the user can reach came back empty; what stays is the list of obstacles.
    closed.removeAll(QString());
    closed.removeDuplicates();
    if (!closed.isEmpty())
        GTEST_SKIP() << "closed to the user 65534: " << closed.join(QStringLiteral(", ")).toStdString()
                     << ", so the check cannot run as another user (a build and a TMPDIR in folders others may "
                        "enter let it)";
    ASSERT_TRUE(hier::Hand_Over(owned)) << owned.toStdString();
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The groups go first, as setgroups and setgid need the root rights that setuid gives up.
        if (::setgroups(0, nullptr) != 0 || ::setgid(hier::Nobody) != 0 || ::setuid(hier::Nobody) != 0) ::_exit(3);
        check();
        // _exit does not flush stdio, so the child's failure messages would be lost without this.
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    // Waits again when a signal interrupts the call, so that status is filled before it is read.
    while (::waitpid(child, &status, 0) < 0) {}
    ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged check ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged check failed (3: could not become user 65534)";
}

gid_t Fremde_Gruppe()
{
    if (::geteuid() == 0) return 100;
    gid_t gruppen[256];
    const int n = ::getgroups(256, gruppen);
    // If getgroups fails, n is -1, the loop does not run and the user's own group is returned.
    for (int i = 0; i < n; ++i)
        if (gruppen[i] != ::getegid()) return gruppen[i];
    return ::getegid();
}
