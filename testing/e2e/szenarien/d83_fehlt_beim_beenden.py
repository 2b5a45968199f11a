"""A project whose D83 reference file has gone: the program tells it when the project is opened, and "Beenden" ends the program at once with 0, without telling it again."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """A project whose D83 reference file has gone: the program tells it when the project is opened, and "Beenden" ends the program at once with 0, without telling it again."""
    pfad = projekt_mit_d83(s)
    os.remove(os.path.join(os.path.dirname(pfad), "LV.D83"))
    proc = s.starten(pfad)
    antworten(s, "D83-Referenz-Datei", "Return")
    s.hauptfenster(proc)
    s.log_abwarten(proc, lambda p: p.fokus, "Fokus im Hauptfenster nach der Meldung")
    beim_öffnen = meldungen(proc)
    if not beim_öffnen or any(titel != "D83-Referenz-Datei" for titel, _ in beim_öffnen):
        raise Fehlschlag("Meldungen beim Öffnen: %r" % beim_öffnen)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(meldungen(proc), beim_öffnen, "Meldungen bis zum Ende")
