#pragma once
// Permissions do not bind the superuser, and CI runs the suite as root. A test
// of what an unwritable folder or file does runs its check through
// Run_Unprivileged: as an ordinary user it runs in place; as root it runs in a
// forked child that hands the tree below `owned` to the user "nobody"
// (65534), drops to that user and group, runs the check and reports its
// failures (printed by the child) as one failure of the test. The check must
// therefore do all of its expectations itself.
//
// `runs` names the programs the check starts. A clone in a folder that only
// its owner may enter keeps them out of the user 65534's reach; the test is
// then skipped and says so, rather than failing on what it cannot test.
#include <QString>
#include <QStringList>
#include <functional>

void Run_Unprivileged(const QString& owned, const std::function<void()>& check, const QStringList& runs = {});
