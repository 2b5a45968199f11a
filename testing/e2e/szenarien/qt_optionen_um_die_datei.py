"""Started as a launcher and a session manager start it, with Qt's options before and after the project: the window shows that project, not the sample, and Qt applies its options."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# The menu bar's colour in the style sheet given on the command line.
ROT = (200, 0, 0)


def anteil_in_farbe(s, rechteck, farbe):
    """The share of the screen's pixels in rechteck (x, y, width, height) that show farbe."""
    x, y, b, h = rechteck
    r = subprocess.run(["import", "-display", s.x.display, "-window", "root", "-crop", "%dx%d+%d+%d" % (b, h, x, y),
                        "-depth", "8", "rgb:-"], env=s.umgebung, capture_output=True, timeout=WARTEZEIT).stdout
    punkte = [r[i:i + 3] for i in range(0, len(r) - 2, 3)]
    return sum(p == bytes(farbe) for p in punkte) / max(1, len(punkte))


def szenario(s):
    """Started as a launcher and a session manager start it, with Qt's options before and after the project: the window shows that project, not the sample, and Qt applies its options."""
    # A project of the user's own: the sample without its third line, so
    # that the window's line list tells it from the sample's three.
    with open(os.path.join(s.ordner, "Demo", "Demo.Massen"), "rb") as f:
        muster = f.read()
    eigenes = muster[:muster.index(b"\r\n[Strang_3]\r\n") + 2].replace(
        b"\r\nStrang_Anzahl=3\r\n", b"\r\nStrang_Anzahl=2\r\n", 1)
    pfad = s.projekt("Eigenes.Massen", eigenes)
    # Its list layout beside it, so that the open leaves it unchanged.
    shutil.copy2(os.path.join(s.ordner, "Demo", "Demo.Def"), os.path.splitext(pfad)[0] + ".Def")
    stil = os.path.join(s.ordner, "menue.qss")
    with open(stil, "w") as f:
        f.write("QMenuBar { background: rgb(%d, %d, %d); }\n" % ROT)

    proc = s.starten("-stylesheet", stil, pfad, "-session", "10d3a5e7f1c2000170028617400000064970012_1700000000_123456")
    orte = s.hauptfenster(proc)
    s.fenster("Eigenes\\.Massen")
    # The right half of the menu bar, where it shows no title.
    x, y, b, h = orte["xp_Menu"][:4]
    warte(lambda: anteil_in_farbe(s, (x + b // 2, y + 2, b // 2 - 2, h - 4), ROT) > 0.9,
          "die Menüleiste in der Farbe des Stylesheets")
    s.seite_zeigen(proc, 1)
    s.log_abwarten(proc, lambda p: p.zeilen.get("Strang_List") == 2, "die zwei Stränge des eigenen Projekts")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
