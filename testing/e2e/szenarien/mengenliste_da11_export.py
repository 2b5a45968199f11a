"""The quantity list: the DA11 export from the print toolbar writes the sample's quantities into the chosen file; after "Nein" to its closing question the keyboard is back where it was."""
import os

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """The quantity list: the DA11 export from the print toolbar writes the sample's quantities into the chosen file; after "Nein" to its closing question the keyboard is back where it was."""
    pfad = s.projekt()
    proc = mengenliste_zeigen(s, pfad)
    ziel = os.path.join(os.path.dirname(pfad), "Abrechnung.D11")
    s.log_abwarten(proc, lambda p: p.fokus, "Fokus auf Seite 3")
    vorher = proc.fokus
    s.klick(proc, "DA11")
    dateiname_eingeben(s, "Datenart 11 - Export (REB-VB 23.003 - Ausgabe 2009)", ziel)
    # The success question: "Nein" leaves the file unopened.
    antworten(s, "Datenart 11 - Export", "Tab", "Return")
    if not os.path.exists(ziel):
        raise Fehlschlag("die DA11-Datei wurde nicht geschrieben")
    with open(ziel, "rb") as f:
        inhalt = f.read()
    zeilen = inhalt.split(b"\r\n")
    if not zeilen[0].startswith(b"00") or zeilen[-2] != b"99":
        raise Fehlschlag("die DA11-Datei hat nicht Kopf und Ende: %r ... %r" % (zeilen[0], zeilen[-2:]))
    mengen = [z for z in zeilen if z.startswith(b"11") and b" 91" in z[20:32]]
    if len(mengen) < 12:
        raise Fehlschlag("zu wenige Mengenzeilen: %d" % len(mengen))
    # The keyboard is back where it was before the export.
    s.fokus_abwarten(proc, vorher)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
