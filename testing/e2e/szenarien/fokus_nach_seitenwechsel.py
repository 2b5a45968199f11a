"""Right after a page change the keys go where the user puts them, the program started as GNOME starts it on a screen scaled by 1.5: after a click on the tab of page 3 Page Down moves the list's row at once and Up one row back; a click on "Haltungen", then a click into the section length while the window's focus for the new page is still to come (held there): the length keeps the keys when that focus is due, the length typed over the old one is saved and the start manhole keeps its name. Then, on the saved project, Enter from the start manhole's name through every field of the section page, both manholes and the section, and round to the start again changes nothing: the end asks no question and the file stays as saved."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["2880x1620"]

ANFANGSSCHACHT = b"Strang_1_Schacht 1"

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


def enter_rundgang(s, proc):
    """Enter from the start manhole's name through every field of the section page shown, and round
    to the start again."""
    orte = s.orte_lesen(proc)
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


def szenario(s):
    """Page Down after a click on page 3's tab; a field clicked while the page's focus is still to come keeps the keys; Enter round the section page changes nothing."""
    wie_gnome(s, dpi=144)
    pfad = s.projekt()
    name = abschnitte(lies(pfad))[ANFANGSSCHACHT][b"Schacht_Beschreibung"]
    proc = s.starten(pfad)
    s.hauptfenster(proc)

    # Page 3 by its tab: the keys move the list's row at once.
    s.seite_zeigen(proc, 3)
    s.fokus_abwarten(proc, "DN")
    unten = listenzeile_nach(s, proc, "Next", lambda vorher, jetzt: jetzt > vorher, "weiter unten")
    listenzeile_nach(s, proc, "Up", lambda vorher, jetzt: jetzt == unten - 1, "eine Zeile höher")

    # "Haltungen" clicked, the focus it means held back; the length clicked meanwhile.
    fokus_halten(proc)
    s.seite_zeigen(proc, 2)
    s.klick(proc, "Länge_Text")
    s.log_abwarten(proc, lambda p: p.angaben.get("Fokus_vorerst") == "Länge_Text",
                   "die Länge hat die Tasten, der Fokus der Seite steht noch aus")
    fokus_loslassen(proc)
    s.log_abwarten(proc, lambda p: p.fokus, "der Fokus der Seite ist fällig")
    gleich(proc.fokus, "Länge_Text", "Fokus nach dem Seitenwechsel")

    # The old length selected by keys, the new one typed, Enter, saved.
    s.tasten("End", "shift+Home")
    s.xdotool("type", "--delay", "40", "70.5")
    s.tasten("Return")
    s.tasten("ctrl+s")
    gespeicherte_länge(s, pfad, "70.5")
    gespeichert = lies(pfad)
    gleich(abschnitte(gespeichert)[ANFANGSSCHACHT][b"Schacht_Beschreibung"], name, "Name des Anfangsschachts")

    # Enter alone changes nothing of the saved project: the end asks no question, the file stays.
    enter_rundgang(s, proc)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(lies(pfad), gespeichert, "Projektdatei nach Enter durch die Haltungsseite")
