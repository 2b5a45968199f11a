"""The sample opened under a file size limit smaller than the project ("ulimit -f 16", as shells, containers and batch systems set it), a length entered, Ctrl+S: the save says that the file exceeds the largest size allowed and that the saved file stays as it was; the window stays open with the length entered, the project file is as it was and nothing is left beside it. "Speichern unter..." into a folder that does not exist, and under the limit into one that does, fails the same way: while each message shows, the project is still locked (the system's lock table holds its file, its side file names the user, a batch run of it ends with 4), and so it is after. The limit lifted, Ctrl+S saves the length; the end asks nothing and leaves neither the lock nor a new file."""
import resource
import subprocess

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

GRENZE = 16 * 1024
EXIT_GESPERRT = 4


def daneben(ordner):
    """What lies beside the project but the project and its lock: new files, hidden ones, a backup."""
    return sorted(n for n in os.listdir(ordner) if n not in ("Demo.Massen", "Demo.Def", "Material.txt",
                                                              "Demo.Massen_LOCK"))


def im_sperrverzeichnis(pfad):
    """Whether the system's table of file locks (/proc/locks) holds a lock on the file pfad."""
    st = os.stat(pfad)
    for zeile in lies("/proc/locks").decode().splitlines():
        for feld in zeile.split():
            teile = feld.split(":")
            if len(teile) == 3 and all(teile):
                try:
                    gerät = os.makedev(int(teile[0], 16), int(teile[1], 16))
                    if gerät == st.st_dev and int(teile[2]) == st.st_ino:
                        return True
                except ValueError:
                    pass
    return False


def gesperrt(s, pfad, wann):
    """The project held by the window: in the lock table, named in its side file, refused to a batch run."""
    gleich(im_sperrverzeichnis(pfad), True, "Sperre in /proc/locks " + wann)
    gleich(b"User=" in lies(pfad + "_LOCK"), True, "Sperrdatei " + wann)
    lauf = subprocess.run([os.path.join(s.ordner, "bin", "korvat1610"), pfad, "-CALC"], env=s.umgebung,
                          cwd=s.ordner, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=WARTEZEIT)
    gleich(lauf.returncode, EXIT_GESPERRT, "Stapellauf " + wann + " (%s)" % lauf.stderr.decode(errors="replace"))


def speichern_unter_scheitert(s, proc, pfad, ziel, grund):
    """ "Speichern unter..." into ziel: the message names the reason while the project stays held."""
    menü_öffnen(s, proc, "alt+d", "Menü Datei")
    s.tasten("u")
    dateiname_eintippen(s, "Speichern unter", ziel)
    s.fenster("^Speichern$")
    gesagt = [text for titel, text in meldungen(proc) if titel == "Speichern"]
    if not gesagt or ziel not in gesagt[-1] or grund not in gesagt[-1]:
        raise Fehlschlag("Meldung 'Speichern': %r" % meldungen(proc))
    gesperrt(s, pfad, "während der Meldung")
    antworten(s, "Speichern", "Return")
    gesperrt(s, pfad, "nach der Meldung")


def szenario(s):
    """Ctrl+S and save as under a file size limit: the reason, the window open with its edit, the file as
    it was and held."""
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
    if not gesagt or "Die Datei überschreitet die größte erlaubte Dateigröße." not in gesagt[-1] \
            or "Die bisher gespeicherte Datei bleibt unverändert." not in gesagt[-1] \
            or "Speicherplatz" in gesagt[-1]:
        raise Fehlschlag("Meldung 'Speichern': %r" % meldungen(proc))
    antworten(s, "Speichern", "Return")
    if proc.poll() is not None:
        raise Fehlschlag("das Programm endete mit %s nach dem Speichern" % proc.returncode)
    gleich(lies(pfad), vorher, "Projektdatei nach dem abgewiesenen Speichern")
    gleich(daneben(ordner), vorher_daneben, "Dateien neben dem Projekt nach dem abgewiesenen Speichern")
    s.log_abwarten(proc, lambda p: p.fokus, "Fokus im Hauptfenster nach der Meldung")
    speichern_unter_scheitert(s, proc, pfad, os.path.join(s.ordner, "fehlt", "Kopie.Massen"),
                              "Die Datei oder das Verzeichnis wurde nicht gefunden.")
    speichern_unter_scheitert(s, proc, pfad, os.path.join(ordner, "Kopie.Massen"),
                              "Die Datei überschreitet die größte erlaubte Dateigröße.")
    gleich(lies(pfad), vorher, "Projektdatei nach den abgewiesenen Speichern unter")
    gleich(daneben(ordner), vorher_daneben, "Dateien neben dem Projekt nach den abgewiesenen Speichern unter")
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
