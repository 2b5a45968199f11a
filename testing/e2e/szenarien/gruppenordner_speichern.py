"""Two members of an office's group save one project in turn in the group's shared folder (setgid, mode 2775, a group of its own; the project 660): the first opens it, types a length, saves with Ctrl+S and ends; the second does the same twice, then a batch run of the second saves it once more. Each save's line is in the project's log .Protokoll, the list layout .Def the first member's save made is the second's to write, no message appears, and every file the saves made beside the project (.Protokoll, .Def, .XXX) is the group's, with the project's group and other bits. Runs where the runner is root (two users are needed); elsewhere skipped."""
import os
import stat

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

GRUPPE = 4711  # the office's group, of its own: neither member's own group
ERSTE = {"user": 65534, "group": 65534, "extra_groups": [GRUPPE]}
ZWEITE = {"user": 65533, "group": 65533, "extra_groups": [GRUPPE]}
BEGLEITER = (".Protokoll", ".Def", ".XXX")


def als(s, benutzer, name):
    """The session as the member's: a home, state and runtime folder of the member's own, each on
    the member's computer."""
    os.chmod(s.ordner, 0o1777)
    s.umgebung["USER"] = name
    for o, variable in (("home", "HOME"), ("uvo", "KORVAT_UVO_DIR"), ("laufzeit", "XDG_RUNTIME_DIR")):
        eigen = os.path.join(s.ordner, "%s_%s" % (o, name))
        os.makedirs(eigen, mode=0o700, exist_ok=True)
        os.chown(eigen, benutzer["user"], benutzer["group"])
        s.umgebung[variable] = eigen


def speichern(s, pfad, benutzer, name, längen):
    """The member opens the project, types each length and saves it with Ctrl+S, and ends the program."""
    als(s, benutzer, name)
    proc = s.starten(pfad, benutzer=benutzer)
    s.hauptfenster(proc)
    for länge in längen:
        länge_eintippen(s, proc, länge)
        s.tasten("ctrl+s")
        gespeicherte_länge(s, pfad, länge)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code von " + name)
    gleich(meldungen(proc), [], "Meldungen an " + name)


def szenario(s):
    """Two members save a project in their group's folder; its side files stay the group's."""
    if os.geteuid() != 0:
        raise Übersprungen("zwei Benutzer einer Gruppe brauchen einen Lauf als root")
    pfad = s.projekt("Kanal.Massen")
    ordner = os.path.dirname(pfad)
    stamm = pfad[:-len(".Massen")]
    # A fresh project of the office: no list layout yet, the first save makes it.
    if os.path.exists(stamm + ".Def"):
        os.remove(stamm + ".Def")
    os.chown(ordner, 0, GRUPPE)
    os.chmod(ordner, 0o2775)
    os.chown(pfad, ERSTE["user"], GRUPPE)
    os.chmod(pfad, 0o660)

    speichern(s, pfad, ERSTE, "ANNA", ["51"])
    speichern(s, pfad, ZWEITE, "BERND", ["52", "53"])
    als(s, ZWEITE, "BERND")
    lauf = s.starten(pfad, "-CALC", geometrie=False, benutzer=ZWEITE)
    gleich(s.ende_abwarten(lauf), EXIT_OK, "Exit-Code der Batch-Rechnung")

    zeilen = [z.split(b" ")[0] for z in lies(stamm + ".Protokoll").split(b"\r\n") if z]
    gleich(zeilen, [b"ANNA", b"BERND", b"BERND", b"BERND"], "Zeilen des Speicherprotokolls")
    for endung in BEGLEITER:
        st = os.stat(stamm + endung)
        gleich(st.st_gid, GRUPPE, "Gruppe von " + endung)
        gleich(stat.S_IMODE(st.st_mode) & 0o077, 0o060, "Rechte der Gruppe und anderer an " + endung)
    gleich(os.stat(pfad).st_gid, GRUPPE, "Gruppe des Projekts")
