"""Under Qt's own style with a dark palette that the desktop sets (qt6ct, the desktop's Qt settings outside KDE, with its colour scheme "darker") every text of every window stands out from what is drawn behind it (as lesbarkeit_der_fenster reads them)."""
import os

from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# Every window opened and read.
DAUER = 120


def szenario(s):
    """Under Qt's own style with a dark palette that the desktop sets (qt6ct, the desktop's Qt settings outside KDE, with its colour scheme "darker") every text of every window stands out from what is drawn behind it (as lesbarkeit_der_fenster reads them)."""
    qt_plugin_fehlt("platformthemes", "libqt6ct.so", "qt6ct")
    schema = "/usr/share/qt6ct/colors/darker.conf"
    if not os.path.exists(schema):
        raise Übersprungen("%s fehlt (Paket qt6ct; tools/install-deps.sh installiert es)" % schema)
    ordner = os.path.join(s.umgebung["HOME"], ".config", "qt6ct")
    os.makedirs(ordner)
    with open(os.path.join(ordner, "qt6ct.conf"), "w") as f:
        f.write("[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n" % schema)
    s.umgebung["QT_QPA_PLATFORMTHEME"] = "qt6ct"
    lesbarkeit_der_fenster(s, "qt6ct-style", "Desktop")
