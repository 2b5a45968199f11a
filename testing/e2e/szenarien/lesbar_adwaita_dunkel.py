"""Under GNOME's dark style for Qt ("Adwaita-Dark", which draws its own dark buttons and lists whatever the palette) the program keeps its classic light scheme in its light twin "Adwaita", and every text of every window stands out from what is drawn behind it (as lesbarkeit_der_fenster reads them: the start picture, the pages, menus, toolbars and print bar, the dialogs, the protocol window, the about window and the messages)."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# Every window opened and read.
DAUER = 120


def szenario(s):
    """Under GNOME's dark style for Qt ("Adwaita-Dark", which draws its own dark buttons and lists whatever the palette) the program keeps its classic light scheme in its light twin "Adwaita", and every text of every window stands out from what is drawn behind it (as lesbarkeit_der_fenster reads them: the start picture, the pages, menus, toolbars and print bar, the dialogs, the protocol window, the about window and the messages)."""
    qt_plugin_fehlt("styles", "adwaita.so", "adwaita-qt6")
    s.umgebung["QT_STYLE_OVERRIDE"] = "Adwaita-Dark"
    lesbarkeit_der_fenster(s, "adwaita", "Desktop")
