#include "testing/Unprivileged.h"

#include <QDirIterator>
#include <gtest/gtest.h>

#include <cstdio>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr uid_t Nobody = 65534;
constexpr int Unreachable = 4;

bool Hand_Over(const QString& root)
{
    const QByteArray top = root.toLocal8Bit();
    if (::lchown(top.constData(), Nobody, Nobody) != 0) return false;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        if (::lchown(it.next().toLocal8Bit().constData(), Nobody, Nobody) != 0) return false;
    return true;
}
}  // namespace

void Run_Unprivileged(const QString& owned, const std::function<void()>& check, const QStringList& runs)
{
    if (::geteuid() != 0) {
        check();
        return;
    }
    ASSERT_TRUE(Hand_Over(owned)) << owned.toStdString();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) ::_exit(3);
        for (const QString& program : runs)
            if (::access(program.toLocal8Bit().constData(), X_OK) != 0) ::_exit(Unreachable);
        check();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {}
    ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged check ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == Unreachable)
        GTEST_SKIP() << "the user 65534 cannot reach " << runs.join(QStringLiteral(", ")).toStdString()
                     << ": the build lies in a folder that only its owner may enter";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged check failed (3: could not become user 65534)";
}

gid_t Fremde_Gruppe()
{
    if (::geteuid() == 0) return 100;
    gid_t gruppen[256];
    const int n = ::getgroups(256, gruppen);
    for (int i = 0; i < n; ++i)
        if (gruppen[i] != ::getegid()) return gruppen[i];
    return ::getegid();
}
