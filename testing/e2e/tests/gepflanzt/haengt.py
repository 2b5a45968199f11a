"""Planted for the runner's watchdog (testing/e2e/tests/wache_test.sh), no story of the program: the
program started on the sample, then waited for without a bound, as a scenario whose program never
ends would wait. Notes the program's and the X server's process ids in the file KORVAT_E2E_PROBE
names just before it hangs."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """Hangs in a wait without a bound."""
    proc = s.starten(s.projekt())
    with open(os.environ["KORVAT_E2E_PROBE"], "w") as f:
        f.write("%d %d\n" % (proc.pid, s.x.proc.pid))
    proc.wait()
