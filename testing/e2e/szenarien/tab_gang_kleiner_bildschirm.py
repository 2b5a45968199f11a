"""On a screen of 1366 × 768 at 125 % (started as GNOME starts it, light), Tab walks every stop of pages 1 and 2 and of the largest dialogs (the manhole dimensions, the section's soil disposal, the print dialog) round to the first again, and the screen shows each control wholly once the keys reach it: a page larger than its area scrolls to it, the far manhole's fields, the buttons below both manholes and page 1's soil-disposal shares included."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]

# What the page area cuts off at this size before it scrolls: each stop must be among the walk's.
SEITE1_UNTEN_UND_RECHTS = [
    "DP_SA_Prozent", "DP_HV_Prozent", "DP_LZ_Prozent", "DP_BV_Prozent", "DP_S_SA_Prozent", "DP_S_AS_Prozent",
    "DP_S_SS_Prozent", "DP_S_FS_Prozent", "INGRADA_Dir_Text", "INGRADA_Dir_Get",
]
SEITE2_UNTEN_UND_RECHTS = [
    "E_Schacht_Text", "E_Deckelhöhe_Text", "E_Geländehöhe_Text", "E_Straßenaufbau_Text", "E_Sohlhöhe_Text",
    "E_Schachttiefe_Text", "E_AR_Text", "E_Add_B_Text", "E_Sauber_Text", "E_Frost_Text", "E_VD_Text",
    "E_Verbau_Check", "A_neu_vor", "A_neu_nach", "E_neu_vor", "E_neu_nach", "A_Löschen", "E_Löschen", "Bauteil",
    "Blattnummer", "GB_Check", "GB_Text", "DP_H_Check",
]


def alle_dabei(stopps, namen, was):
    fehlen = [n for n in namen if n not in stopps]
    if fehlen:
        raise Fehlschlag("%s: Tab erreicht %s nicht (Gang: %s)" % (was, ", ".join(fehlen), ", ".join(stopps)))


def szenario(s):
    """Tab through pages 1 and 2 and the largest dialogs on a small scaled screen."""
    wie_gnome(s, dpi=120)
    s.schrittbilder = False
    pfad = s.projekt()
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    gleich(proc.angaben.get("Dichte"), "1.25", "Skalierung")
    s.seite_zeigen(proc, 1)
    s.fokus_abwarten(proc, "Strang_List")
    alle_dabei(tab_rundgang(s, proc, "Seite 1"), SEITE1_UNTEN_UND_RECHTS, "Seite 1")
    s.bild("Seite 1 rundum")
    s.seite_zeigen(proc, 2)
    s.fokus_abwarten(proc, "A_Schacht_Text")
    alle_dabei(tab_rundgang(s, proc, "Seite 2"), SEITE2_UNTEN_UND_RECHTS, "Seite 2")
    s.bild("Seite 2 rundum")
    # The switch "vorgeben" of the start manhole's dimensions, ticked by Space, opens its dialog.
    tab_bis(s, proc, "A_Check", "Seite 2")
    s.tasten("space")
    dialog_rundgang(s, proc, "Abmessungen_Form", "Schacht-Abmessungen", lambda p: "Cancel" in p.orte)
    # The section's own soil disposal, far below: its switch opens "Bodendeponie Haltung".
    s.fokus_abwarten(proc, "A_Abmessungen")
    tab_bis(s, proc, "DP_H_Check", "Seite 2")
    s.tasten("space")
    dialog_rundgang(s, proc, "DP_H_Form", "Bodendeponie Haltung", lambda p: "Cancel" in p.orte)
    s.fokus_abwarten(proc, "DP_H_Button")
    # The print dialog of the input sheets, as large as the screen.
    s.klick(proc, "Ein_Drucken")
    dialog_rundgang(s, proc, "Druck_Dialog", "Druckerausgabe",
                    lambda p: p.orte.get("Drucken", (0, 0, 0, 0, False))[4] and ruhig(p) and "Tab_Seiten.Tab1" in p.orte)
    # The two switches ticked on the way changed the project: not saved.
    beenden_über_menü(s, proc)
    antworten(s, "Speichern", "alt+n")
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
