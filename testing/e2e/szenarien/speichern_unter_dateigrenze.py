"""The sample opened under a file size limit smaller than the project ("ulimit -f 16", as shells, containers and batch systems set it), a length entered, Ctrl+S: the save says that the file exceeds the largest size allowed and that the saved file stays as it was; the window stays open with the length entered, the project file is as it was and nothing is left beside it. The limit lifted, Ctrl+S saves the length; the end asks nothing and leaves neither the lock nor a new file."""
import resource

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

GRENZE = 16 * 1024


def daneben(ordner):
    """What lies beside the project but the project and its lock: new files, hidden ones, a backup."""
    return sorted(n for n in os.listdir(ordner) if n not in ("Demo.Massen", "Demo.Def", "Material.txt",
                                                              "Demo.Massen_LOCK"))


def szenario(s):
    """Ctrl+S under a file size limit: the reason, the window open with its edit, the file as it was."""
    pfad = s.projekt()
    ordner = os.path.dirname(pfad)
    vorher = lies(pfad)
    if len(vorher) <= GRENZE:
        raise Fehlschlag("das Beispiel (%d Bytes) ist nicht größer als die Grenze" % len(vorher))
    vorher_daneben = daneben(ordner)
    proc = s.starten(pfad, dateigrenze=GRENZE)
    s.hauptfenster(proc)
    länge_eintippen(s, proc, "52")
    s.tasten("ctrl+s")
    s.fenster("^Speichern$")
    gesagt = [text for titel, text in meldungen(proc) if titel == "Speichern"]
    if not gesagt or "überschreitet die größte erlaubte Dateigröße" not in gesagt[-1] \
            or "Die bisher gespeicherte Datei bleibt unverändert." not in gesagt[-1]:
        raise Fehlschlag("Meldung 'Speichern': %r" % meldungen(proc))
    antworten(s, "Speichern", "Return")
    if proc.poll() is not None:
        raise Fehlschlag("das Programm endete mit %s nach dem Speichern" % proc.returncode)
    gleich(lies(pfad), vorher, "Projektdatei nach dem abgewiesenen Speichern")
    gleich(daneben(ordner), vorher_daneben, "Dateien neben dem Projekt nach dem abgewiesenen Speichern")
    # The limit lifted while the window is open: the length entered is still there to be saved.
    _, hart = resource.getrlimit(resource.RLIMIT_FSIZE)
    resource.prlimit(proc.pid, resource.RLIMIT_FSIZE, (hart, hart))
    s.log_abwarten(proc, lambda p: p.fokus, "Fokus im Hauptfenster nach der Meldung")
    s.tasten("ctrl+s")
    gespeicherte_länge(s, pfad, "52")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(daneben(ordner), sorted(vorher_daneben + ["Demo.XXX", "Demo.Protokoll"]), "Dateien neben dem Projekt am Ende")
    gleich(os.path.exists(pfad + "_LOCK"), False, "Sperrdatei am Ende")
