"""A manhole picked from the INGRADA list of the section page and saved: the start manhole of the first section carries the INGRADA manhole's name in the file."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

import glob
import re
import sqlite3


def szenario(s):
    """A manhole picked from the INGRADA list of the section page and saved: the start manhole of the first section carries the INGRADA manhole's name in the file."""
    # An INGRADA database of its own as the data source SP_SUBPROJECT.
    db = os.path.join(s.ordner, "ingrada.sqlite")
    ordner = os.path.join(s.ordner, "ingrada")
    subprocess.run([os.path.join(s.build, "bin", "ingrada_db_schreiben"), db, ordner, "--synthetisch", "40", "30"],
                   check=True, capture_output=True)
    treiber = (glob.glob("/usr/lib/*/odbc/libsqlite3odbc.so") + glob.glob("/usr/lib/*/libsqlite3odbc.so") +
               glob.glob("/usr/lib/odbc/libsqlite3odbc.so"))
    if not treiber:
        raise Fehlschlag("der SQLite-ODBC-Treiber fehlt")
    odbc = os.path.join(s.ordner, "odbc")
    os.makedirs(odbc)
    with open(os.path.join(odbc, "odbcinst.ini"), "w") as f:
        f.write("[SQLite3]\nDriver=%s\n" % treiber[0])
    with open(os.path.join(odbc, "odbc.ini"), "w") as f:
        f.write("[SP_SUBPROJECT]\nDriver=SQLite3\nDatabase=%s\n" % db)
    s.umgebung["ODBCSYSINI"] = odbc
    s.umgebung["ODBCINSTINI"] = "odbcinst.ini"
    s.umgebung["ODBCINI"] = os.path.join(odbc, "odbc.ini")
    with sqlite3.connect(db) as c:
        namen = {r[0] for r in c.execute("SELECT Ident FROM KSch")}

    # The project names the folder.
    pfad = s.projekt()
    inhalt = re.sub(rb"\r\nINGRADA_Dir=[^\r]*\r\n", b"\r\nINGRADA_Dir=" + ordner.encode() + b"\r\n", lies(pfad))
    with open(pfad, "wb") as f:
        f.write(inhalt)
    vorher = abschnitte(inhalt)[b"Strang_1_Schacht 1"][b"Schacht_Beschreibung"]

    proc = s.starten(pfad)
    s.hauptfenster(proc)
    s.seite_zeigen(proc, 2)
    # The click gives the button the focus; under a real X server a click on
    # a suite button raises no Click yet, so the space bar presses it.
    s.klick(proc, "A_Schacht_INGRADA")
    s.tasten("space")
    # No INGRADA manhole is called like the page's: every manhole is listed,
    # the first one current, and the list takes the keys; Enter takes it.
    s.fokus_abwarten(proc, "KSch_List")
    gleich(proc.orte["Save_Button"][5], False, "Speichern vor der Übernahme frei")
    s.tasten("Return")
    s.log_abwarten(proc, lambda p: p.orte["Save_Button"][5], "Projekt nach der Übernahme geändert")
    s.tasten("ctrl+s")
    warte(lambda: os.path.exists(pfad[:-len("Massen")] + "XXX"), "Sicherung .XXX nach Strg+S")
    beenden_über_menü(s, proc)
    gleich(s.ende_abwarten(proc), EXIT_OK, "Exit-Code")
    name = abschnitte(lies(pfad))[b"Strang_1_Schacht 1"][b"Schacht_Beschreibung"]
    if name == vorher or name.decode("cp1252") not in namen:
        raise Fehlschlag("Anfangsschacht %r ist kein INGRADA-Schacht" % name)
