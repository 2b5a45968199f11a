"""Started as GNOME starts it, the program's save questions are GTK's file dialog, driven by keys: a name typed without an extension, then Return. The section's protocol printed with "KORVAT PDF" is written as that name with ".PDF", the DA11 export as that name with ".D11", and nothing under the bare name. The same DA11 name typed again while its file exists: the program asks whether to replace that file (GTK asked nothing, the name typed being free); "Nein" shows the dialog again, Escape there leaves the file as it was."""
import os
import re
import subprocess

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

PDF_DIALOG = "Druckausgabe als PDF speichern"
DA11_DIALOG = "Datenart 11 - Export (REB-VB 23.003 - Ausgabe 2009)"


def fenster_mit_titel(s, titel, gtk):
    """The visible window titled titel that is GTK's file dialog (gtk) or any other window, once it
    shows: its id. GTK's dialog names its role; a window of Qt's own names none."""
    def suche():
        for fenster in s.xdotool("search", "--onlyvisible", "--name", "^%s$" % re.escape(titel)).split():
            rolle = subprocess.run(["xprop", "-id", fenster, "WM_WINDOW_ROLE"], env=s.umgebung,
                                   capture_output=True, text=True, timeout=WARTEZEIT).stdout
            if ("GtkFileChooserDialog" in rolle) == gtk:
                return fenster
        return None
    return warte(suche, "%s '%s'" % ("GTKs Dateidialog" if gtk else "Fenster", titel))


def weg(s, fenster, was, zeit=WARTEZEIT):
    """Waits until the window fenster is no longer shown (another of the same title may follow it)."""
    warte(lambda: fenster not in s.xdotool("search", "--onlyvisible", "--name", ".").split(), was, zeit)


def gtk_name_eingeben(s, titel, name):
    """GTK's file dialog titled titel: name typed over the one it proposes (its name field has the
    keys), then Return; waits until the dialog has gone. GTK's name field drops a Return that comes
    while it still completes the letters just typed, as a user's quick Return is dropped, and the
    user presses it again: so does this, while the dialog still shows with the keys."""
    dialog = fenster_mit_titel(s, titel, gtk=True)
    s.xdotool("windowfocus", "--sync", dialog)
    s.bild("GTK-Dialog " + titel)
    s.tasten("ctrl+a")
    s.xdotool("type", "--delay", "20", name)
    s.tasten("Return")
    for _ in range(3):
        try:
            weg(s, dialog, "GTKs Dialog '%s' geschlossen" % titel, zeit=3)
            return
        except Fehlschlag:
            if s.xdotool("getactivewindow").strip() != dialog:
                break
            s.tasten("Return")
    weg(s, dialog, "GTKs Dialog '%s' geschlossen" % titel)


def nur(ordner, name, endung):
    """Fails unless the folder holds name with endung and nothing else under name."""
    namen = sorted(n for n in os.listdir(ordner) if n.startswith(name))
    gleich(namen, [name + endung], "Dateien %s* in %s" % (name, ordner))


def da11_exportieren(s, proc):
    s.klick(proc, "DA11")
    gtk_name_eingeben(s, DA11_DIALOG, "Export150")


def szenario(s):
    """GTK's file dialog: a name without extension gets the chosen type's; the replace question is the program's, asked of the file written."""
    wie_gnome(s, dunkel=True)
    proc, beispiel_pdf = pdf_druck_starten(s)
    projekte = os.path.dirname(beispiel_pdf)

    # The section's protocol printed into a PDF file named without ".PDF".
    s.seite_zeigen(proc, 2)
    s.klick(proc, "H_Drucken")
    s.fenster("^Berechnungen$")
    form = Fensterlog(proc, "Berechnung_Form")
    s.log_abwarten(form, lambda p: p.fokus == "Berechnung_Text", "Fokus im Text des Protokollfensters")
    s.tasten("Return")
    s.fenster("^ Druckerausgabe$")
    drucken_klicken(s, proc)
    gtk_name_eingeben(s, PDF_DIALOG, "Protokoll150")
    pdf = os.path.join(projekte, "Protokoll150.PDF")

    def ganz():
        inhalt = lies(pdf) if os.path.exists(pdf) else b""
        return inhalt.startswith(b"%PDF-") and inhalt.rstrip().endswith(b"%%EOF")
    warte(ganz, "vollständige PDF-Datei " + pdf)
    nur(projekte, "Protokoll150", ".PDF")
    s.xdotool("windowfocus", "--sync", s.fenster("^Berechnungen$"))
    s.tasten("Escape")
    warte(lambda: s.kein_fenster("^Berechnungen$"), "Protokollfenster geschlossen")

    # The DA11 export named without ".D11", into the folder it proposes.
    d11 = os.path.join(projekte, "Export", "D11")
    da11_exportieren(s, proc)
    antworten(s, "Datenart 11 - Export", "Tab", "Return")  # "Nein": not opened
    nur(d11, "Export150", ".D11")
    if not lies(os.path.join(d11, "Export150.D11")).startswith(b"00"):
        raise Fehlschlag("Export150.D11 ist keine DA11-Datei")

    # Again, while that file exists: the program asks about it; "Nein", then Escape in the dialog
    # shown again, leave it as it was.
    alt = b"vorher\r\n"
    with open(os.path.join(d11, "Export150.D11"), "wb") as f:
        f.write(alt)
    gesehen = len(meldungen(proc))
    da11_exportieren(s, proc)
    frage = fenster_mit_titel(s, DA11_DIALOG, gtk=False)
    s.xdotool("windowfocus", "--sync", frage)
    s.bild("Frage Ersetzen")
    s.tasten("Return")  # its default: "Nein"
    weg(s, frage, "Frage nach dem Ersetzen beantwortet")
    dialog = fenster_mit_titel(s, DA11_DIALOG, gtk=True)
    s.xdotool("windowfocus", "--sync", dialog)
    s.tasten("Escape")
    weg(s, dialog, "GTKs Dialog abgebrochen")
    gleich(meldungen(proc)[gesehen:], [(DA11_DIALOG, "Die Datei Export150.D11 existiert bereits.\n"
                                                     "Soll sie überschrieben werden?")], "Meldungen")
    gleich(lies(os.path.join(d11, "Export150.D11")), alt, "Export150.D11 nach 'Nein'")
    nur(d11, "Export150", ".D11")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
