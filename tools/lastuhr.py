"""Time as an idle machine would have spent it: a bound kept in it holds on a
machine loaded by the rest of a suite as on an idle one, so a test fails by
a hang, never by the load beside it.

Each wall second counts divided by how many times slower than idle the
machine runs at that moment: the load average of the last minute per core
this process may use, from 1 to HÖCHSTENS. It is the whole machine's load:
a process pinned to a few cores counts the others' load too, which only
tells a hang later, never sooner. Past HÖCHSTENS the clock still runs, at
1 / HÖCHSTENS: a bound of B idle seconds ends within B * HÖCHSTENS wall
seconds, which a fixed limit above it (CTest's TIMEOUT) has to leave.

Used by the real-program scenarios (testing/e2e/korvat_e2e.py: each wait and
each scenario's watchdog), tools/einzeln-pruefen.py (each compile) and the
planted-case tests (tools/tests/faelle.py: each compile and check).
"""
import os
import threading
import time

# The most a second of wall time is discounted by: a machine loaded to more
# than six runnable tasks a core counts as six times slower.
HÖCHSTENS = 6.0


def kerne():
    """The cores this process may use."""
    try:
        return len(os.sched_getaffinity(0))
    except (AttributeError, OSError):
        return os.cpu_count() or 1


def last_je_kern():
    """The load average of the last minute per core this process may use; 0 where the system does
    not tell it."""
    try:
        return os.getloadavg()[0] / kerne()
    except (AttributeError, OSError):
        return 0.0


def faktor(last):
    """How many times slower than idle a load per core makes a task: 1 to HÖCHSTENS."""
    return min(HÖCHSTENS, max(1.0, last))


class Uhr:
    """Counts from its start the idle seconds (wall seconds, each divided by the machine's slowdown
    when it was read) and the load it met. Reads the load at each call: call it at least every few
    seconds (a wait's poll, a watchdog's beat)."""

    def __init__(self):
        self.anfang = self._zuletzt = time.monotonic()
        self._ruhig = 0.0
        self._last_mal_zeit = 0.0
        self.höchste_last = last_je_kern()
        self._sperre = threading.Lock()

    def ruhige_sekunden(self):
        with self._sperre:
            jetzt, last = time.monotonic(), last_je_kern()
            dauer, self._zuletzt = jetzt - self._zuletzt, jetzt
            self._ruhig += dauer / faktor(last)
            self._last_mal_zeit += last * dauer
            self.höchste_last = max(self.höchste_last, last)
            return self._ruhig

    def wandsekunden(self):
        return time.monotonic() - self.anfang

    def mittlere_last(self):
        """The load per core met so far, averaged over the wall time."""
        with self._sperre:
            gesamt = self._zuletzt - self.anfang
            return self._last_mal_zeit / gesamt if gesamt > 0 else last_je_kern()


class Wächter:
    """A watchdog: calls bei_hänger(uhr) once, from a thread of its own, when its Uhr has counted
    more than grenze idle seconds before stop(). bei_hänger may end the process: the thread does
    not keep it alive."""

    def __init__(self, grenze, bei_hänger, takt=1.0):
        self.grenze = grenze
        self.uhr = Uhr()
        self._halt = threading.Event()
        self._bei_hänger = bei_hänger
        self._takt = takt
        self._faden = threading.Thread(target=self._wachen, name="Wächter", daemon=True)
        self._faden.start()

    def _wachen(self):
        while not self._halt.wait(self._takt):
            if self.uhr.ruhige_sekunden() > self.grenze:
                self._bei_hänger(self.uhr)
                return

    def stop(self):
        self._halt.set()
