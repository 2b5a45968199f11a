"""Enter from the start manhole's name through every field of the section page, both manholes and the section, and round to the start again."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# The page's entry and list fields in their tab order: the start manhole, the
# section, the end manhole, then component and sheet number.
REIHENFOLGE = [
    "A_Schacht_Text", "A_Deckelhöhe_Text", "A_Geländehöhe_Text", "A_Straßenaufbau_Text", "A_Sohlhöhe_Text",
    "A_Schachttiefe_Text", "A_AR_Text", "A_Add_B_Text", "A_Sauber_Text", "A_Frost_Text", "A_VD_Text", "A_BW_Text",
    "Haltungsliste_Text", "Beschreibung_Text", "Material_Text", "Nennweite_Text", "DN_Text", "Länge_Text",
    "Oberfläche_Aushub_Text", "Oberfläche_Verfüllung_Text", "Abdeckung_Text", "uB_Text", "Additionsbreite_Text",
    "Bodenverbesserung_Text", "Verbaudicke_Text", "Böschungswinkel_Text", "GB_Text",
    "E_Schacht_Text", "E_Deckelhöhe_Text", "E_Geländehöhe_Text", "E_Straßenaufbau_Text", "E_Sohlhöhe_Text",
    "E_Schachttiefe_Text", "E_AR_Text", "E_Add_B_Text", "E_Sauber_Text", "E_Frost_Text", "E_VD_Text", "E_BW_Text",
    "Bauteil", "Blattnummer",
]


def szenario(s):
    """Enter from the start manhole's name through every field of the section page, both manholes and the section, and round to the start again."""
    pfad = s.projekt()
    vorher = lies(pfad)
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    orte = s.seite_zeigen(proc, 2)
    # The fields Enter can reach on this section: shown and enabled.
    erreichbar = [n for n in REIHENFOLGE if n in orte and orte[n][4] and orte[n][5]]
    for n in ("A_Schacht_Text", "E_Sohlhöhe_Text", "E_Schachttiefe_Text", "E_AR_Text", "E_VD_Text", "Blattnummer"):
        if n not in erreichbar:
            raise Fehlschlag("'%s' ist auf der Haltungsseite nicht erreichbar" % n)
    s.klick(proc, "A_Schacht_Text")
    s.fokus_abwarten(proc, "A_Schacht_Text")
    # Blattnummer's Enter leads back to the start manhole's name.
    for nächstes in erreichbar[1:] + ["A_Schacht_Text"]:
        s.xdotool("key", "Return")
        s.log_abwarten(proc, lambda p: p.fokus == nächstes, "Fokus nach Enter in '%s'" % nächstes)
    s.bild("wieder am Anfang")
    # Enter alone changed nothing: the end asks no question, the file stays.
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(lies(pfad), vorher, "Projektdatei")
