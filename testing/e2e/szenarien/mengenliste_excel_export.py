"""Page 3: the quantity list exported through its context menu " als Excel-XLS-Datei exportieren...": the workbook in "Export" beside the project holds every number as a number written with a decimal point ("Bauteil" and "Blattnummer" too), also its column widths, whatever the desktop's language (CI runs this under de_DE.UTF-8); the file is handed to the desktop to open."""
import re
import zipfile

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# The last entries of the menu, from the bottom: HTML, XML, ASCII, CSV to the
# clipboard, CSV, Excel (the separators are passed over).
EXCEL_VON_UNTEN = 6
NAME = re.compile(r"^Berechnungsergebnisse-Export \(\d\d_\d\d_\d{4} \d\d_\d\d_\d\d\)\.xlsx$")
# A number as the workbook's format holds it: a point, never a comma.
ZAHL = re.compile(r"^-?\d+(\.\d+)?([eE][-+]?\d+)?$")


def prüfen(ziel):
    with zipfile.ZipFile(ziel) as z:
        blatt = z.read("xl/worksheets/sheet1.xml").decode("utf-8")
        stile = z.read("xl/styles.xml").decode("utf-8")
    # Cells without a type are numbers; shared and inline texts carry t="...".
    zahlen = re.findall(r'<c r="[A-Z]+\d+"(?: s="\d+")?><v>([^<]*)</v>', blatt)
    if not zahlen:
        raise Fehlschlag("keine Zahl im Tabellenblatt")
    falsch = [v for v in zahlen if not ZAHL.match(v)]
    if falsch:
        raise Fehlschlag("Zahlen nicht im Format der Arbeitsmappe: %r" % falsch[:5])
    if not any("." in v for v in zahlen):
        raise Fehlschlag("keine Zahl mit Nachkommastellen im Tabellenblatt")
    breiten = re.findall(r'width="([^"]*)"', blatt)
    if not breiten:
        raise Fehlschlag("keine Spaltenbreite im Tabellenblatt")
    falsch = [b for b in breiten if not ZAHL.match(b)]
    if falsch:
        raise Fehlschlag("Spaltenbreiten nicht im Format der Arbeitsmappe: %r" % falsch[:5])
    if re.search(r'="-?\d*,\d', blatt + stile):
        raise Fehlschlag("ein Attribut mit Dezimalkomma in der Arbeitsmappe")
    # "Bauteil" and "Blattnummer" hold whole numbers: the workbook's cells
    # of those columns are numbers too, as in the CSV.
    zellen = [(m.group(1), int(m.group(2)), "t=" in m.group(3))
              for m in re.finditer(r'<c r="([A-Z]+)(\d+)"([^>]*)>', blatt)]
    for kopf in ("Bauteil", "Blatt-\nnummer"):
        m = re.search(r'<c r="([A-Z]+)1"[^>]*><is><t[^>]*>%s</t>' % re.escape(kopf), blatt)
        if not m:
            raise Fehlschlag("keine Spalte %r im Tabellenblatt" % kopf)
        spalte = [text for (sp, zeile, text) in zellen if sp == m.group(1) and zeile > 1]
        if not spalte or any(spalte):
            raise Fehlschlag("Spalte %r: %d Zellen, davon %d als Text" % (kopf, len(spalte), sum(spalte)))


def szenario(s):
    """Page 3: the quantity list exported through its context menu " als Excel-XLS-Datei exportieren...": the workbook in "Export" beside the project holds every number as a number written with a decimal point ("Bauteil" and "Blattnummer" too), also its column widths, whatever the desktop's language (CI runs this under de_DE.UTF-8); the file is handed to the desktop to open."""
    pfad = s.projekt()
    export = os.path.join(os.path.dirname(pfad), "Export")
    proc = mengenliste_zeigen(s, pfad)
    ziel = liste_exportieren(s, proc, export, EXCEL_VON_UNTEN, NAME, "Excel-Datei")
    prüfen(ziel)
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
