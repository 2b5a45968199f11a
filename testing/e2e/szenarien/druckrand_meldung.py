"""Printing: a margin over its bound in the print dialog of the result list ("KORVAT PDF", A4 across), the left one left by Tab and the right one by a click into the top one: while "Maximaler Eingabewert überschritten" is open the margin shows the number typed and the output area stays as it was; once the message is closed the margin shows 1000.0, keeps the focus, and the output area is computed for it."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]

MELDUNG = "Maximaler Eingabewert überschritten"
# A4 across on "KORVAT PDF" at 600 dpi: the sheet in whole dots, 297 mm = 7016 dots = 297.0107 mm
# by 210 mm = 4961 dots = 210.0157 mm; out of reach 1/6 inch = 4.2333 mm left and top, and what
# the 297 - 2 x 4.2333 by 210 - 2 x 4.2333 mm printable leave right (4.2440) and bottom (4.2490).
# Margins of 0: 297.0107 - 4.2440 - 4.2333 = 288.53 by 210.0157 - 4.2490 - 4.2333 = 201.53.
FREI = "Ausgabebereich: 288.53 x 201.53"
# The left margin 1000 mm: 297.0107 - 4.2440 - 1000 = -707.23.
LINKS = "Ausgabebereich: -707.23 x 201.53"
# Both 1000 mm: 297.0107 - 1000 - 1000 = -1702.99.
BEIDE = "Ausgabebereich: -1702.99 x 201.53"


def über_der_grenze(s, form, feld, verlassen, vorher, nachher):
    """Types 1500 into the margin feld, leaves it as verlassen does, and reads the dialog while the
    message stands over it and once it is closed."""
    s.klick(form, feld)
    s.log_abwarten(form, lambda p: p.fokus == feld, "Fokus in %s" % feld)
    s.xdotool("type", "--delay", "40", "1500")
    s.log_abwarten(form, lambda p: p.texte.get(feld) == "1500", "1500 in %s getippt" % feld)
    verlassen()
    s.fenster("^%s$" % MELDUNG)
    s.bild("Meldung über " + feld)
    # The message has the focus; what the dialog shows once it composes nothing (a composition
    # started for the bound would write the field when it ends).
    s.log_abwarten(form, lambda p: p.fokus == "" and ruhig(p), "Druckdialog hinter der Meldung")
    gleich(form.texte.get(feld), "1500.0", "%s hinter der Meldung" % feld)
    gleich(form.texte.get("Ausgabebereich"), vorher, "Ausgabebereich hinter der Meldung")
    antworten(s, MELDUNG, "Return")
    s.log_abwarten(form, lambda p: p.fokus == feld and p.texte.get(feld) == "1000.0"
                   and p.texte.get("Ausgabebereich") == nachher and ruhig(p),
                   "%s auf 1000.0 mit dem Fokus und %s" % (feld, nachher))


def szenario(s):
    """Printing: a margin over its bound in the print dialog of the result list ("KORVAT PDF", A4 across), the left one left by Tab and the right one by a click into the top one: while "Maximaler Eingabewert überschritten" is open the margin shows the number typed and the output area stays as it was; once the message is closed the margin shows 1000.0, keeps the focus, and the output area is computed for it."""
    proc, _ = pdf_druck_starten(s)
    s.klick(proc, "Haltung_Liste_Druck")
    s.fenster("^ Druckerausgabe$")
    form = Fensterlog(proc, "Druck_Dialog")
    s.log_abwarten(form, lambda p: p.orte.get("R_links", (0, 0, 0, 0, False))[4] and ruhig(p)
                   and p.texte.get("Ausgabebereich") == FREI, "Druckdialog fertig mit " + FREI)
    gleich([form.texte.get(r) for r in ("R_links", "R_rechts", "R_oben", "R_unten")], ["0.0"] * 4, "Ränder")
    über_der_grenze(s, form, "R_links", lambda: s.tasten("Tab"), FREI, LINKS)
    über_der_grenze(s, form, "R_rechts", lambda: s.klick(form, "R_oben"), LINKS, BEIDE)
    text = "Der vorgegebene Maximalwert '1000' wurde überschritten. Der Wert wird zurück gesetzt!"
    gleich(meldungen(proc), [(MELDUNG, text)] * 2, "Meldungen")
    # Escape closes the dialog without printing.
    s.tasten("Escape")
    warte(lambda: s.kein_fenster("^ Druckerausgabe$"), "Druckdialog geschlossen")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
