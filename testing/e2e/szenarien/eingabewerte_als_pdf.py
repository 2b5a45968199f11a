"""Printing: the input sheet of the sample's section, printed from the print toolbar with the printer "KORVAT PDF" into a PDF file of one page, titled with the name it was saved as."""
import os
import re
import shutil
import subprocess

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# The input values of one section fill one sheet.
SEITEN = 1


def pdf_titel(pfad):
    """The document title pdfinfo reads; None without pdfinfo."""
    if not shutil.which("pdfinfo"):
        return None
    r = subprocess.run(["pdfinfo", pfad], capture_output=True, text=True, timeout=WARTEZEIT)
    treffer = re.search(r"^Title:\s+(.*)$", r.stdout, re.M)
    return treffer.group(1).strip() if treffer else ""


def pdf_seiten(pfad, inhalt):
    """The page count pdfinfo reads, else the page objects in the file."""
    if shutil.which("pdfinfo"):
        r = subprocess.run(["pdfinfo", pfad], capture_output=True, text=True, timeout=WARTEZEIT)
        if r.returncode != 0:
            raise Fehlschlag("pdfinfo liest die PDF-Datei nicht: %s" % r.stderr.strip())
        treffer = re.search(r"^Pages:\s+(\d+)", r.stdout, re.M)
        if not treffer:
            raise Fehlschlag("pdfinfo nennt keine Seitenzahl")
        return int(treffer.group(1))
    return len(re.findall(rb"/Type\s*/Page(?![a-zA-Z])", inhalt))


def szenario(s):
    """Printing: the input sheet of the sample's section, printed from the print toolbar with the printer "KORVAT PDF" into a PDF file of one page, titled with the name it was saved as."""
    proc, ziel = pdf_druck_starten(s)
    s.klick(proc, "Ein_Drucken")
    s.fenster("^ Druckerausgabe$")
    drucken_klicken(s, proc)
    # The PDF printer asks for its file, proposing the project's name; the
    # file appears under its name only when whole.
    inhalt = pdf_speichern(s, ziel)
    gleich(pdf_seiten(ziel, inhalt), SEITEN, "Seiten der PDF-Datei")
    # The document is titled as it was saved, not as the project is named.
    titel = pdf_titel(ziel)
    if titel is not None:
        gleich(titel, "Eingabewerte.PDF", "Titel der PDF-Datei")
    rest = [n for n in os.listdir(os.path.dirname(ziel)) if n.startswith("Eingabewerte.PDF") and n != "Eingabewerte.PDF"]
    if rest:
        raise Fehlschlag("neben der PDF-Datei liegt noch %s" % rest)
    # The window takes the keyboard again with a click on the page it shows.
    s.klick(proc, "xp_TabStrip.Tab%d" % proc.seite)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
