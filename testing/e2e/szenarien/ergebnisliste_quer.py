"""Printing: the sample's result list, printed from the print toolbar by a user who has never printed, with the printer "KORVAT PDF": every page of the PDF file lies across an A4 sheet."""
import os
import re

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# A4 across, in points: 297 mm by 210 mm at 72 / 25.4 points a millimetre.
QUER_A4 = (842, 595)


def seitengrößen(inhalt):
    """The size of every page of a PDF file, rounded to whole points."""
    return [(round(float(b)), round(float(h)))
            for b, h in re.findall(rb"/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\]", inhalt)]


def szenario(s):
    """Printing: the sample's result list, printed from the print toolbar by a user who has never printed, with the printer "KORVAT PDF": every page of the PDF file lies across an A4 sheet."""
    proc, eingabe = pdf_druck_starten(s)
    ziel = os.path.join(os.path.dirname(eingabe), "Ergebnis-Liste.PDF")
    s.klick(proc, "Haltung_Liste_Druck")
    s.fenster("^ Druckerausgabe$")
    drucken_klicken(s, proc)
    inhalt = pdf_speichern(s, ziel)
    größen = seitengrößen(inhalt)
    if not größen:
        raise Fehlschlag("die PDF-Datei nennt keine Seitengröße")
    gleich(sorted(set(größen)), [QUER_A4], "Seitengrößen der PDF-Datei")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
