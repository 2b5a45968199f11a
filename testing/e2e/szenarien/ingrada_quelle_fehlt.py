"""The INGRADA data source SP_SUBPROJECT is not set up on this desktop: a click on an INGRADA button tells so once, naming the data source and the driver's reason, shows no list and does not call the database empty; the next click tries again and tells it once more; the program ends with 0 and the project as it was."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

KOPF = "Beim Öffnen der DSN-Verbindung 'SP_SUBPROJECT' ist folgender Fehler aufgetreten:"


def versuchen(s, proc, anzahl):
    """Clicks the INGRADA button of the start manhole: message number anzahl says the data source cannot be
    reached; answered, the window takes clicks again and nothing more is told."""
    s.klick(proc, "A_Schacht_INGRADA")
    antworten(s, "Datenbank öffnen", "Return")
    s.seite_zeigen(proc, 1)
    s.seite_zeigen(proc, 2)
    gesagt = meldungen(proc)
    gleich(len(gesagt), anzahl, "Zahl der Meldungen nach dem Klick")
    titel, text = gesagt[-1]
    gleich(titel, "Datenbank öffnen", "Titel der Meldung")
    if not text.startswith(KOPF) or not text[len(KOPF):].strip():
        raise Fehlschlag("die Meldung nennt Datenquelle und Grund nicht: %r" % text)
    if proc.orte.get("KSch_List", (0, 0, 0, 0, False))[4]:
        raise Fehlschlag("die Schachtliste ist offen, obwohl die Datenquelle fehlt")


def szenario(s):
    """The INGRADA data source SP_SUBPROJECT is not set up on this desktop: a click on an INGRADA button tells so once, naming the data source and the driver's reason, shows no list and does not call the database empty; the next click tries again and tells it once more; the program ends with 0 and the project as it was."""
    pfad, _, vorher = ingrada_projekt(s)
    odbc_ini = s.umgebung["ODBCINI"]
    eingerichtet = lies(odbc_ini)
    # Another data source is there, SP_SUBPROJECT is not.
    with open(odbc_ini, "wb") as f:
        f.write(eingerichtet.replace(b"[SP_SUBPROJECT]", b"[ANDERE_QUELLE]"))

    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 2)
    versuchen(s, proc, 1)
    versuchen(s, proc, 2)

    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(abschnitte(lies(pfad))[b"Strang_1_Schacht 1"][b"Schacht_Beschreibung"], vorher, "Anfangsschacht")
