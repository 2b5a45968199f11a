#pragma once
// Permissions do not bind the superuser, and CI runs the suite as root. A test
// of what an unwritable folder or file does runs its check through
// Run_Unprivileged: as an ordinary user it runs in place; as root it runs in a
// forked child that hands the tree below `owned` to the user "nobody"
// (65534), drops to that user and group, runs the check and reports its
// failures (printed by the child) as one failure of the test. The check must
// therefore do all of its expectations itself.
//
// `runs` names the programs the check starts. Where that user cannot reach
// `owned` or one of them (a clone in a folder only its owner may enter, as
// mktemp -d makes it, or a TMPDIR of that kind), the test is skipped and names
// the closed folder, rather than failing on what it cannot test.
//
// This is the one way a test runs something as another user; the real-program
// scenarios take the same way in als_anderer_benutzer
// (testing/e2e/korvat_e2e.py), which, as the program there is a copy in the
// scenario's open folder, also copies the libraries it takes from the build.
#include <QString>
#include <QStringList>
#include <functional>
#include <sys/types.h>

void Run_Unprivileged(const QString& owned, const std::function<void()>& check, const QStringList& runs = {});

// A group other than the user's own that the user may give a file, for tests
// of what keeps a file's group: any for root (100), else one of the user's
// further groups; the user's own where there is none (the test then cannot
// tell a kept group from a new one).
gid_t Fremde_Gruppe();
