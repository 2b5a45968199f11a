"""Two members of an office's group save one project in turn in the group's shared folder (setgid, mode 2775, a group of its own; the project 660): the first opens it, types a length, saves with Ctrl+S and ends; the second does the same twice, then a batch run of the second saves it once more, and the second, with the umask 022 of many desktops, prints the input sheet into a PDF file (printer "KORVAT PDF") and saves the total protocol as text, both beside the project. Each save's line is in the project's log .Protokoll, the list layout .Def the first member's save made is the second's to write, no message appears, and every file the program wrote beside the project (.Protokoll, .Def, .XXX, the PDF, the protocol's text) is the group's, with the project's group and other bits. Runs where the runner is root (two users are needed); elsewhere skipped."""
import os
import stat

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

GRUPPE = 4711  # the office's group, of its own: neither member's own group
ANNA, BERND = 65534, 65533
BEGLEITER = (".Protokoll", ".Def", ".XXX")


def als(s, benutzer, name):
    """The session as the member's: a home, state and runtime folder of the member's own, each on
    the member's computer."""
    s.umgebung["USER"] = name
    for o, variable in (("home", "HOME"), ("uvo", "KORVAT_UVO_DIR"), ("laufzeit", "XDG_RUNTIME_DIR")):
        eigen = os.path.join(s.ordner, "%s_%s" % (o, name))
        os.makedirs(eigen, mode=0o700, exist_ok=True)
        os.chown(eigen, benutzer.uid, benutzer.uid)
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


def ausgaben(s, pfad, benutzer, name):
    """The member prints the input sheet into Kanal.PDF and saves the total protocol as
    Protokoll_B.TXT, both beside the project, and ends the program: the two files."""
    als(s, benutzer, name)
    # No print server: "KORVAT PDF" is the one printer.
    s.umgebung["CUPS_SERVER"] = os.path.join(s.ordner, "kein_cups.sock")
    ordner = os.path.dirname(pfad)
    pdf, text = os.path.join(ordner, "Kanal.PDF"), os.path.join(ordner, "Protokoll_B.TXT")
    proc = s.starten(pfad, benutzer=benutzer)
    s.hauptfenster(proc)
    s.klick(proc, "Ein_Drucken")
    s.fenster("^ Druckerausgabe$")
    drucken_klicken(s, proc)
    pdf_speichern(s, pdf)
    s.klick(proc, "xp_TabStrip.Tab%d" % proc.seite)
    s.seite_zeigen(proc, 1)
    s.klick(proc, "Print_button")
    s.fenster("^Berechnungen$")
    form = Fensterlog(proc, "Berechnung_Form")
    s.orte_lesen(form)
    s.klick(form, "Speichern")
    dateiname_eintippen(s, "Speichern", text)
    antworten(s, "Bearbeiten", "Return")
    warte(lambda: os.path.exists(text), "gespeichertes Protokoll")
    gesamtprotokoll_schließen(s, proc, form)
    gleich([titel for titel, _ in meldungen(proc)], ["Bearbeiten"], "Meldungen an " + name)
    return pdf, text


def szenario(s):
    """Two members save a project in their group's folder; its side files stay the group's."""
    erste = als_anderer_benutzer(s, ANNA, [GRUPPE])
    if not erste:
        raise Übersprungen("zwei Benutzer einer Gruppe brauchen einen Lauf als root")
    zweite = als_anderer_benutzer(s, BERND, [GRUPPE])
    pfad = s.projekt("Kanal.Massen")
    ordner = os.path.dirname(pfad)
    stamm = pfad[:-len(".Massen")]
    # A fresh project of the office: no list layout yet, the first save makes it.
    if os.path.exists(stamm + ".Def"):
        os.remove(stamm + ".Def")
    os.chown(ordner, 0, GRUPPE)
    os.chmod(ordner, 0o2775)
    os.chown(pfad, erste.uid, GRUPPE)
    os.chmod(pfad, 0o660)

    speichern(s, pfad, erste, "ANNA", ["51"])
    speichern(s, pfad, zweite, "BERND", ["52", "53"])
    als(s, zweite, "BERND")
    lauf = s.starten(pfad, "-CALC", geometrie=False, benutzer=zweite)
    gleich(s.ende_abwarten(lauf), EXIT_OK, "Exit-Code der Batch-Rechnung")
    # A new file gets what the umask leaves (rw-r--r--), unless the program gives it the project's bits.
    umask = os.umask(0o022)
    try:
        ausgaben_dateien = ausgaben(s, pfad, zweite, "BERND")
    finally:
        os.umask(umask)

    zeilen = [z.split(b" ")[0] for z in lies(stamm + ".Protokoll").split(b"\r\n") if z]
    gleich(zeilen, [b"ANNA", b"BERND", b"BERND", b"BERND"], "Zeilen des Speicherprotokolls")
    for datei in [stamm + endung for endung in BEGLEITER] + list(ausgaben_dateien):
        st = os.stat(datei)
        name = os.path.basename(datei)
        gleich(st.st_gid, GRUPPE, "Gruppe von " + name)
        gleich(stat.S_IMODE(st.st_mode) & 0o077, 0o060, "Rechte der Gruppe und anderer an " + name)
    gleich(os.stat(pfad).st_gid, GRUPPE, "Gruppe des Projekts")
