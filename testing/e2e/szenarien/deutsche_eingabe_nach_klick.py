"""A click into a number field selects its value, so a length typed the German way right after it replaces the value: "40,5" into the section length 42.500 is saved as 40.5; with the cursor before the value, Ctrl+A selects it again and "12,34" is saved as 12.34 (not 123440.5). The bedding-angle list shows its angle wholly selected when Tab enters it and after an angle was picked from its opened list."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# A pixel of the selection's highlight: clearly blue (the suite's frame
# lines, RGB(106, 140, 203), are not), against the white field and its text.
BLAU_ÜBER_ROT = 120
# The drop button at the list's right end (168 twips) with the field's margin.
KNOPF = 16


def ganz_markiert(s, proc, name):
    """Whether the list's field shows its text wholly selected: highlight behind the text and no
    text drawn in its own (dark) colour beside it."""
    x, y, b, h, _, _ = proc.orte[name]
    punkte = s.pixel(x + 2, y + 2, b - KNOPF - 2, h - 4)
    markiert = sum(1 for r, g, bl in punkte if bl - r > BLAU_ÜBER_ROT)
    dunkel = sum(1 for p in punkte if max(p) < 150)
    return markiert >= 30 and dunkel == 0


def szenario(s):
    """A length typed the German way after a click, and after Ctrl+A, is saved as typed; the bedding-angle list is selected when entered."""
    pfad = s.projekt()
    gleich(abschnitte(lies(pfad))[b"Strang_1_Haltung 1"][b"L\xe4nge"], b"42.5", "Haltungslänge im Beispiel")
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 2)
    s.fokus_abwarten(proc, "A_Schacht_Text")
    # One click into the field, no other key: what is typed replaces 42.500.
    s.klick(proc, "Länge_Text")
    s.fokus_abwarten(proc, "Länge_Text")
    s.xdotool("type", "--delay", "40", "40,5")
    s.tasten("Tab")
    s.tasten("ctrl+s")
    gespeicherte_länge(s, pfad, "40.5")
    # Back in the field, the cursor before the value: Ctrl+A selects the
    # whole value, so the digits replace it instead of going in front.
    s.tasten("shift+Tab")
    s.fokus_abwarten(proc, "Länge_Text")
    s.tasten("Home", "ctrl+a")
    s.xdotool("type", "--delay", "40", "12,34")
    s.tasten("Tab")
    s.tasten("ctrl+s")
    gespeicherte_länge(s, pfad, "12.34")

    # Page 1: Tab from the shoring thickness into the bedding-angle list.
    s.seite_zeigen(proc, 1)
    s.fokus_abwarten(proc, "Strang_List")
    s.klick(proc, "Vorgabe_VD_Text")
    s.fokus_abwarten(proc, "Vorgabe_VD_Text")
    s.tasten("Tab")
    s.fokus_abwarten(proc, "Vorgabe_AW_Text")
    warte(lambda: ganz_markiert(s, proc, "Vorgabe_AW_Text"), "Auflagerwinkel nach Tab ganz markiert")
    # Opened on 120, the next angle picked with Return.
    fenster = len(s.fenster_von(proc))
    s.tasten("Down")
    warte(lambda: len(s.fenster_von(proc)) > fenster, "Liste der Auflagerwinkel offen")
    s.tasten("Down", "Return")
    warte(lambda: len(s.fenster_von(proc)) == fenster, "Liste der Auflagerwinkel geschlossen")
    s.fokus_abwarten(proc, "Vorgabe_AW_Text")
    warte(lambda: ganz_markiert(s, proc, "Vorgabe_AW_Text"), "Auflagerwinkel nach der Wahl ganz markiert")
    s.tasten("ctrl+s")
    warte(lambda: abschnitte(lies(pfad)).get(b"Parameter-Haltung", {}).get(b"Auflagerwinkel") == b"180",
          "gespeicherter Auflagerwinkel 180")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(abschnitte(lies(pfad))[b"Strang_1_Haltung 1"][b"L\xe4nge"], b"12.34", "gespeicherte Haltungslänge")
