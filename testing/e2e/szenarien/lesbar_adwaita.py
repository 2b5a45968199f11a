"""Under GNOME's light style for Qt ("Adwaita", as the desktop chooses it by QT_STYLE_OVERRIDE) every text of the main window stands out from what is drawn behind it: the menu titles, the toolbars, the print bar, the fields and their captions on every page, the lists' headings and rows, the pipe catalogue's window and the print dialog."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)


def szenario(s):
    """Under GNOME's light style for Qt ("Adwaita", as the desktop chooses it by QT_STYLE_OVERRIDE) every text of the main window stands out from what is drawn behind it: the menu titles, the toolbars, the print bar, the fields and their captions on every page, the lists' headings and rows, the pipe catalogue's window and the print dialog."""
    qt_plugin_fehlt("styles", "adwaita.so", "adwaita-qt6")
    s.umgebung["QT_STYLE_OVERRIDE"] = "Adwaita"
    lesbarkeit_der_fenster(s, "adwaita")
