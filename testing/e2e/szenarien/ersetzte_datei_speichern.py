"""A project open in the window is replaced under its name by a colleague's version (moved over it, as on a shared drive): Ctrl+S names what happened and asks, with "Nein" as its default; "Nein" leaves the colleague's file as it is, "Ja" saves, and the colleague's version becomes the backup. The end then asks nothing."""
import os

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

TITEL = "Speichern"


def gefragt(s, proc):
    """Ctrl+S asks, naming the replacement."""
    s.tasten("ctrl+s")
    s.fenster("^%s$" % TITEL)
    gesagt = [text for titel, text in meldungen(proc) if titel == TITEL]
    if not gesagt or "wurde seit dem Öffnen durch eine andere Datei ersetzt." not in gesagt[-1] \
            or "Möchten Sie sie mit dem geöffneten Projekt überschreiben?" not in gesagt[-1]:
        raise Fehlschlag("Meldung '%s': %r" % (TITEL, meldungen(proc)))


def szenario(s):
    """A project replaced under the open window is overwritten only when the user says so."""
    pfad = s.projekt()
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    länge_eintippen(s, proc, "52")
    # The colleague's version: the same project with a longer first section.
    kollege = lies(pfad).replace(b"\r\nL\xe4nge=", b"\r\nL\xe4nge=7", 1)
    neben = pfad + ".kollege"
    with open(neben, "wb") as f:
        f.write(kollege)
    os.replace(neben, pfad)

    gefragt(s, proc)
    antworten(s, TITEL, "Return")  # "Nein", the default button
    gleich(lies(pfad), kollege, "Datei des Kollegen nach \"Nein\"")

    gefragt(s, proc)
    antworten(s, TITEL, "j")  # "Ja"
    gespeicherte_länge(s, pfad, "52")
    gleich(lies(pfad[:-len("Massen")] + "XXX"), kollege, "Sicherung: die Datei des Kollegen")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
