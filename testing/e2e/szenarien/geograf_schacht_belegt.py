"""A manhole picked in GEOgraf whose name another manhole of the line already carries: the program says so in its message box, over the main window it brought back, and takes nothing; the file keeps its names."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

import re

# GEOgraf's main window as the link looks for it: class GGMAIN, the job
# before the parenthesis of its title.
GEOGRAF_TITEL = "KANAL (GEOgraf)"


def szenario(s):
    """A manhole picked in GEOgraf whose name another manhole of the line already carries: the program says so in its message box, over the main window it brought back, and takes nothing; the file keeps its names."""
    pfad, namen, _ = ingrada_projekt(s)
    # The line's third manhole carries an INGRADA manhole's name, which
    # GEOgraf then returns for the start manhole of the first section.
    belegt = sorted(namen)[0]
    inhalt = lies(pfad)
    kopf = b"[Strang_1_Schacht 3]\r\n"
    anfang = inhalt.index(kopf) + len(kopf)
    ende = inhalt.index(b"\r\n[", anfang)
    teil = re.sub(rb"(\r\n|^)Schacht_Beschreibung=[^\r]*", lambda m: m.group(1) + b"Schacht_Beschreibung=" +
                  belegt.encode("cp1252"), inhalt[anfang:ende], count=1)
    inhalt = inhalt[:anfang] + teil + inhalt[ende:]
    with open(pfad, "wb") as f:
        f.write(inhalt)
    vorher = abschnitte(inhalt)
    gleich(vorher[b"Strang_1_Schacht 3"][b"Schacht_Beschreibung"], belegt.encode("cp1252"), "Name im Projekt")

    # The stand-in client library in GEOgraf's folder, as the machine's
    # registry names it, answering the pick with that name.
    with open(os.path.join(s.ordner, "Registry_Rechner.txt"), "ab") as f:
        f.write(b"\n[Software\\HHK Datentechnik\\GeoGraf]\nPath=" +
                os.path.join(s.build, "geograf_attrappe").encode() + b"\n")
    skript = os.path.join(s.ordner, "ggolibr.txt")
    with open(skript, "w", encoding="cp1252") as f:
        f.write("PUNKTNUMMER=%s\n" % belegt)
    s.umgebung["KORVAT_GGOLIBR_SKRIPT"] = skript
    s.umgebung["KORVAT_GGOLIBR_PROTOKOLL"] = os.path.join(s.ordner, "ggolibr.log")
    geograf = subprocess.Popen(["xmessage", "-title", GEOGRAF_TITEL, "-geometry", "400x300+100+100", "GEOgraf"],
                               env=s.umgebung)
    try:
        gg_fenster = s.fenster("^KANAL \\(GEOgraf\\)$")
        s.xdotool("set_window", "--class", "GGMAIN", gg_fenster)
        proc = s.starten(pfad)
        s.hauptfenster(proc)
        s.seite_zeigen(proc, 2)
        s.klick(proc, "A_Schacht_GG")
        # The pick brought GEOgraf to the front and the main window back
        # over it; the message stands over the main window.
        meldung = s.fenster("^Schachtbezeichnung$")
        haupt = s.fenster(r"/Demo\.Massen$")
        s.vor(gg_fenster, haupt, "Hauptfenster vor GEOgraf")
        s.vor(haupt, meldung, "Meldung vor dem Hauptfenster")
        antworten(s, "Schachtbezeichnung", "Return")
        gleich(proc.orte["Save_Button"][5], False, "Speichern nach der Meldung frei")
        beenden_über_menü(s, proc)
        gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    finally:
        geograf.kill()
        geograf.wait()
    if not lies(s.umgebung["KORVAT_GGOLIBR_PROTOKOLL"]).startswith(b"oli_client_start(KANAL)"):
        raise Fehlschlag("keine Verbindung zum Auftrag KANAL")
    nachher = abschnitte(lies(pfad))
    for schacht in (b"Strang_1_Schacht 1", b"Strang_1_Schacht 3"):
        gleich(nachher[schacht][b"Schacht_Beschreibung"], vorher[schacht][b"Schacht_Beschreibung"],
               "Name von %s" % schacht.decode())
