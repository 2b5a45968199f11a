"""As GNOME starts the program under its light theme (Qt's GTK platform theme with GTK's Adwaita, no style forced), every text of every window stands out from what is drawn behind it, each read on the screen while the window is shown: the start picture, the three pages, the menus, toolbars and the print bar, the print dialog and its preview, the protocol window and its search, the pipe catalogue, the line import, the manhole dimensions and soil disposal dialogs, the about window, a message and the question before the end; the print dialog's title panel, an open drop-down list, the printer's settings, page 3's edited cell and the position picker with its current node marked; every window in the classic light scheme, each text field of the dialogs white and its frame, each switch's and option button's mark standing out from what surrounds it; the toolbar's separators and the lists' empty heading corners are of the colour around them. On 1366 x 768 at 100 % and on 2048 x 1152 at 150 % (Xft.dpi 144); on the small screen a second start at 125 % (Xft.dpi 120) reads the start picture and the main window."""
from korvat_e2e import *  # noqa: F401,F403  (the runner's helpers)

# At 150 % the larger screen gives the program the room the smaller gives it at 100 % (1365 x 768
# of its pixels, scaled), where every control read stands shown; the windows that fill the screen
# (the main window, the print dialog, the protocol) are read as large as that room makes them.
BILDSCHIRME = ["1366x768", "2048x1152"]
# Every window opened and read, on each screen.
DAUER = 150


def szenario(s):
    """As GNOME starts the program under its light theme every window is drawn in the classic light scheme and every text, field and mark of it stands out from what is drawn behind it, at 100 %, 125 % and 150 %."""
    groß = s.x.breite >= 2048
    wie_gnome(s, dunkel=False, dpi=144 if groß else None)
    lesbarkeit_der_fenster(s, "fusion")
    if not groß:
        wie_gnome(s, dunkel=False, dpi=120)
        lesbarkeit_der_fenster(s, "fusion", nur_hauptfenster=True)
