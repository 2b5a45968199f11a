"""A project the user may not write, opened in the window, a length entered: Ctrl+S says that the file is write-protected and offers "Speichern unter..."; "Ja" saves under a new name, "Nein" saves nothing (the end then asks the save question), and the protected file and everything of its name in its folder stay as they were, though the folder would allow the save's rename. Where the runner is root the program runs as the user 65534, first on another user's (root's) file in a folder everybody may write, then on a file the user made read-only himself; otherwise only on the latter."""
import os
import shutil

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

TITEL = "Datei schreibgeschützt"


def bestand(ordner, stamm):
    """What a run may change of the entries of ordner whose name begins with stamm: content, mode,
    owner, group and inode of each."""
    out = {}
    for n in os.listdir(ordner):
        if n.startswith(stamm):
            p = os.path.join(ordner, n)
            st = os.lstat(p)
            out[n] = (lies(p), st.st_mode, st.st_uid, st.st_gid, st.st_ino)
    return out


def speichern_gefragt(s, proc):
    """A length typed and taken with Enter, then Ctrl+S: the message says the file is write-protected
    and offers save as."""
    länge_eintippen(s, proc, "52")
    s.tasten("ctrl+s")
    s.fenster("^%s$" % TITEL)
    gesagt = [text for titel, text in meldungen(proc) if titel == TITEL]
    if not gesagt or "ist schreibgeschützt und wird nicht überschrieben." not in gesagt[-1] \
            or '"Speichern unter..."' not in gesagt[-1]:
        raise Fehlschlag("Meldung '%s': %r" % (TITEL, meldungen(proc)))


def szenario(s):
    """A project the user may not write: Ctrl+S offers save as and never replaces the file."""
    benutzer = als_anderer_benutzer(s)
    if benutzer:
        # Another user's project in a folder everybody may write: "Ja", and a name of the user's choice.
        pfad = s.projekt()
        ordner = os.path.dirname(pfad)
        os.chmod(ordner, 0o777)
        vorher = bestand(ordner, "Demo")
        proc = s.starten(pfad, benutzer=benutzer)
        s.hauptfenster(proc)
        speichern_gefragt(s, proc)
        antworten(s, TITEL, "Return")  # "Ja", the default button
        kopie = os.path.join(ordner, "Kopie.Massen")
        dateiname_eingeben(s, "Speichern unter", kopie)
        warte(lambda: os.path.exists(kopie) and
              abschnitte(lies(kopie)).get(b"Strang_1_Haltung 1", {}).get(b"L\xe4nge") == b"52",
              "die Kopie mit der Länge 52")
        beenden_über_menü(s, proc)
        gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
        gleich(bestand(ordner, "Demo"), vorher, "Datei des anderen Benutzers und ihre Begleiter")
        gleich(os.stat(kopie).st_uid, benutzer.uid, "Besitzer der Kopie")

    # The user's own project, made read-only: "Nein", and at the end no save.
    eigene = os.path.join(s.ordner, "eigene")
    os.makedirs(eigene)
    pfad = os.path.join(eigene, "Eigen.Massen")
    shutil.copy2(os.path.join(s.ordner, "Demo", "Demo.Massen"), pfad)
    shutil.copy2(os.path.join(s.ordner, "Demo", "Demo.Def"), os.path.join(eigene, "Eigen.Def"))
    if benutzer:
        for p in (eigene, pfad, os.path.join(eigene, "Eigen.Def")):
            os.chown(p, benutzer.uid, benutzer.uid)
    os.chmod(pfad, 0o444)
    vorher = bestand(eigene, "")
    proc = s.starten(pfad, benutzer=benutzer)
    s.hauptfenster(proc)
    speichern_gefragt(s, proc)
    antworten(s, TITEL, "Tab", "Return")  # "Nein"
    s.log_abwarten(proc, lambda p: p.fokus, "Fokus im Hauptfenster nach der Meldung")
    beenden_über_menü(s, proc)
    antworten(s, "Speichern", "Tab", "Return")  # "Nein": the change is not saved
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    gleich(bestand(eigene, ""), vorher, "eigene schreibgeschützte Datei und ihr Ordner")
