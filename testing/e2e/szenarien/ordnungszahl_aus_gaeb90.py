"""The position picker on a tender written after the GAEB 90 rules, its numbers filled with zeros as its own mask "1122PPP00" gives them: F4 opens the picker in the edited cell, Enter takes 01.02.010 (the file's 0102010), never a number read across the mask's places; the saved project holds it, and the DA11 file korvat_export writes of it names it (0102010)."""
import os
import subprocess

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]

PICKER = "^ Ordnungszahlen-Auswahl$"


def lv():
    """Area 01, its area 01.02 and the positions 01.02.003 and 01.02.010, as a tender program
    writes them under the mask 1122PPP00 of the edition 90."""
    return gaeb90_lv(b"1122PPP00", [b"1101       N", b"12Erdarbeiten",
                                    b"110102     N", b"12Gr\x84ben",
                                    b"210102003  NNN", b"25Aushub",
                                    b"210102010  NNN", b"25Verf\x81llung"])


def szenario(s):
    """F4 in the edited cell, the last position by End, Enter; saved; the DA11 file names it."""
    pfad, vorher, proc, spalte = ordnungszahl_spalte_rechts(s, projekt_mit_d83(s, lv()))
    picker_mit_f4(s, proc, spalte, "Home", "asterisk", "End")
    s.bild("gewählt")
    s.tasten("Return")
    warte(lambda: s.kein_fenster(PICKER), "Auswahl mit Enter geschlossen")
    s.fokus_abwarten(proc, "DN")
    s.log_abwarten(proc, lambda p: p.orte["Save_Button"][5], "Projekt nach der Auswahl geändert")
    speichern_und_beenden(s, proc, pfad)
    ordnungszahlen_gespeichert(s, pfad, vorher, spalte, {b"Strang_1_Haltung 1": b"01.02.010"})
    # The DA11 file of the saved project bills the quantity under the tender's number.
    d11 = os.path.join(s.ordner, "lv.D11")
    lauf = subprocess.run([os.path.join(s.build, "bin", "korvat_export"), "da11", pfad, d11],
                          capture_output=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    if not os.path.exists(d11):
        raise Fehlschlag("korvat_export da11 schrieb keine Datei (%d): %r" % (lauf.returncode, lauf.stderr[-400:]))
    # The DA11 record holds the number without its dots.
    if b"0102010" not in lies(d11):
        raise Fehlschlag("0102010 fehlt in der DA11-Datei")
