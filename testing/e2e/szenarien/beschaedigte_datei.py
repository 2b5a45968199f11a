"""A damaged project: the German message appears, nothing is written, the program stays usable. Random bytes, at the start and chosen in the open dialog: the same message with its reason, no version question, nothing opened under the file's name, nothing written over it."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

KEINE = "Die Datei enthält keine Projektdaten."


def zufallsbytes(anzahl):
    """Bytes of no kind, the same for every run."""
    x, bytes_ = 2463534242, bytearray()
    for _ in range(anzahl):
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        bytes_.append(x >> 24)
    return bytes(bytes_)


def im_dialog_gewählt(s, zufall):
    """The sample open, the random bytes chosen in the open dialog: told, the sample stays open
    under its name, the file stays as it was."""
    pfad = s.projekt()
    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.klick(proc, "Open_Button")
    # The file dialog and the message are both titled "Öffnen".
    dialog = dateiname_eintippen(s, "Öffnen", zufall)
    warte(lambda: any(titel == "Öffnen" and KEINE in text for titel, text in meldungen(proc)),
          "Meldung '%s'" % KEINE)
    meldung = warte(lambda: [i for i in s.xdotool("search", "--onlyvisible", "--name", "^Öffnen$").split()
                             if i != dialog] or None, "Meldung 'Öffnen'")[0]
    s.xdotool("windowfocus", "--sync", meldung)
    s.bild("Meldung Öffnen")
    s.tasten("Return")
    warte(lambda: s.kein_fenster("^Öffnen$"), "Meldung 'Öffnen' geschlossen")
    if any(titel == "Versionskonflikt" for titel, _ in meldungen(proc)):
        raise Fehlschlag("eine Versionsfrage: %r" % meldungen(proc))
    s.fenster("^" + re.escape(pfad) + "$")
    s.log_abwarten(proc, lambda p: p.fokus, "Fokus im Hauptfenster nach der Meldung")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")


def szenario(s):
    """A damaged project: the German message appears, nothing is written, the program stays usable. Random bytes, at the start and chosen in the open dialog: the same message with its reason, no version question, nothing opened under the file's name, nothing written over it."""
    # The sample with line counts that no file can hold.
    with open(os.path.join(s.ordner, "Demo", "Demo.Massen"), "rb") as f:
        kaputt = f.read().replace(b"\r\nStrang_Anzahl=3\r\n", b"\r\nStrang_Anzahl=99999999\r\n", 1)
    datei_abgewiesen(s, s.projekt("Kaputt.Massen", kaputt), kaputt, "Die Anzahl der Stränge '99999999' ist ungültig.")
    # 4000 random bytes, taken before for a project of version 1.0 without content.
    zufall = zufallsbytes(4000)
    pfad = s.projekt("Zufall.Massen", zufall)
    datei_abgewiesen(s, pfad, zufall, KEINE, strg_s=True)
    im_dialog_gewählt(s, pfad)
    gleich(lies(pfad), zufall, "Datei aus Zufallsbytes")
