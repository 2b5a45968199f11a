"""Start with the sample project, look at every page, quit: no question, file unchanged, exit 0."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# The control each page gives the keys once it is shown (page 1: its line list,
# which the focus timer focuses after the page's first field).
FOKUS = {1: "Strang_List", 2: "A_Schacht_Text", 3: "DN"}


def szenario(s):
    """Start with the sample project, look at every page, quit: no question, file unchanged, exit 0."""
    pfad = s.projekt()
    vorher = lies(pfad)
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.fenster("Demo\\.Massen")
    # The start shows the page the project was saved on, ready for typing.
    s.fokus_abwarten(proc, FOKUS[Startseite(vorher)])
    for seite in (1, 2, 3, Startseite(vorher)):
        s.seite_zeigen(proc, seite)
        s.fokus_abwarten(proc, FOKUS[seite])
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    # The view state goes into an unchanged project at its end: back on the
    # page it was saved with, the file stays as it was, byte for byte.
    gleich(lies(pfad), vorher, "Projektdatei")
    if os.path.exists(pfad[:-len("Massen")] + "XXX"):
        raise Fehlschlag("ohne Änderung entstand eine Sicherung .XXX")
