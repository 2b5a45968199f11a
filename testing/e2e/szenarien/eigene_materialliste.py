"""A project whose folder holds its own pipe catalogue ("Material.txt") with a material the data root's catalogue lacks, chosen in the open dialog over the sample: computed with its own catalogue at once (saved under another name straight after the open, its first section carries that catalogue's pipe: DN 400, wall 50 mm, 400 + 2 * 50 = 500 mm outside); the catalogue watch (every 15 s) then says nothing, and tells a real change of the file ("… wurde geändert und wird nun neu eingelesen!")."""
import time

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

BILDSCHIRME = ["1366x768"]
DAUER = 50

EIGENE_ROHRE = (b"\r\n* Baustelle Lindenstrasse\r\n"
                b"EIGEN   400   50   1.10   400\r\n"
                b"EIGEN   500   55   1.20   500\r\n"
                b"EIGEN   600   60   1.30   600\r\n")


def katalog_meldungen(proc):
    return [text for titel, text in meldungen(proc) if titel == "Rohr-Material-Liste"]


def szenario(s):
    """A project whose folder holds its own pipe catalogue ("Material.txt") with a material the data root's catalogue lacks, chosen in the open dialog over the sample: computed with its own catalogue at once (saved under another name straight after the open, its first section carries that catalogue's pipe: DN 400, wall 50 mm, 400 + 2 * 50 = 500 mm outside); the catalogue watch (every 15 s) then says nothing, and tells a real change of the file ("… wurde geändert und wird nun neu eingelesen!")."""
    ordner = os.path.join(s.ordner, "baustelle")
    os.makedirs(ordner)
    eigen = os.path.join(ordner, "Lindenstrasse.Massen")
    katalog = os.path.join(ordner, "Material.txt")
    demo = lies(os.path.join(s.ordner, "Demo", "Demo.Massen"))
    with open(eigen, "wb") as f:
        f.write(demo.replace(b"Material=SB\r\n", b"Material=EIGEN\r\n"))
    shutil.copy2(os.path.join(s.ordner, "Demo", "Demo.Def"), os.path.join(ordner, "Lindenstrasse.Def"))
    with open(katalog, "wb") as f:
        f.write(lies(os.path.join(s.ordner, "Material.txt")) + EIGENE_ROHRE)

    proc = s.starten(s.projekt())
    s.hauptfenster(proc)
    s.klick(proc, "Open_Button")
    dateiname_eingeben(s, "Öffnen", eigen)
    s.fenster("^" + re.escape(eigen) + "$")
    geöffnet = time.monotonic()

    kopie = os.path.join(ordner, "Kopie.Massen")
    menü_öffnen(s, proc, "alt+d", "Menü Datei")
    s.tasten("u")
    dateiname_eingeben(s, "Speichern unter", kopie)
    s.fenster("^" + re.escape(kopie) + "$")
    haltung = abschnitte(lies(kopie))[b"Strang_1_Haltung 1"]
    gleich((haltung[b"Material"], haltung[b"DN_Exist"], haltung[b"DN"], haltung[b"WD"], haltung[b"OD"]),
           (b"EIGEN", b"-1", b"400", b"50", b"500"), "erste Haltung nach dem Öffnen")

    # The watch has ticked once at least since the open: the file it holds is the one in use.
    time.sleep(max(0.0, 18 - (time.monotonic() - geöffnet)))
    if katalog_meldungen(proc):
        raise Fehlschlag("Meldung ohne Änderung der Rohr-Material-Liste: %r" % katalog_meldungen(proc))

    with open(katalog, "ab") as f:
        f.write(b"* Wanddicken geprueft\r\n")
    antworten(s, "Rohr-Material-Liste", "Return")
    texte = katalog_meldungen(proc)
    gleich(len(texte), 1, "Meldungen der Rohr-Material-Liste")
    if "wurde geändert und wird nun neu eingelesen!" not in texte[0] or katalog not in texte[0]:
        raise Fehlschlag("Meldung: %r" % texte[0])

    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
