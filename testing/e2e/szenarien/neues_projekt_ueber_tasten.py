"""The file menu by its access keys alone: Alt+D N starts a new project on the sample, Alt+D U saves it under a name typed into the dialog (a project of one line), the focus back on a control of the main window, and Alt+D B ends the program."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]


def szenario(s):
    """The file menu by its access keys alone: Alt+D N starts a new project on the sample, Alt+D U saves it under a name typed into the dialog (a project of one line), the focus back on a control of the main window, and Alt+D B ends the program."""
    pfad = s.projekt()
    ziel = os.path.join(os.path.dirname(pfad), "Neu.Massen")
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    menü_öffnen(s, proc, "alt+d", "Menü Datei")
    s.tasten("n")
    s.fenster("^- ohne Namen -$")
    s.log_abwarten(proc, lambda p: p.fokus, "Fokus auf einem Steuerelement nach Neu")
    menü_öffnen(s, proc, "alt+d", "Menü Datei")
    s.tasten("u")
    dateiname_eingeben(s, "Speichern unter", ziel)
    warte(lambda: os.path.exists(ziel) and abschnitte(lies(ziel)).get(b"Allgemein", {}).get(b"Strang_Anzahl") == b"1",
          "neues Projekt mit einem Strang gespeichert")
    s.fenster("^" + ziel + "$")
    s.log_abwarten(proc, lambda p: p.fokus, "Fokus auf einem Steuerelement nach dem Speichern")
    menü_öffnen(s, proc, "alt+d", "Menü Datei")
    s.tasten("b")
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
