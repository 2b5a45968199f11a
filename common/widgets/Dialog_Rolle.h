#pragma once
// Every dialog window the program shows fits the room the desktop gives it
// (Dialog_Raum, common/Fensterplatz.h), one that nothing placed centred over
// the window it belongs to. One watch of the application places and fits
// each dialog as it is shown, whichever way it is shown (Show_Dialog, a
// QDialog's exec), so no dialog needs code of its own for it; the dialogs
// Qt lays out itself (message boxes, the file dialog) are Qt's.
// A dialog made lower or narrower than it was built keeps its foot (the
// row of buttons along its bottom and the line above them) at its bottom
// edge, and what lies above scrolls; the keys (Tab, Enter's chain, an access
// key, the focus the program gives) bring the control they reach into view
// as a tab strip's page does (hosting/Bildlauf.h), a click leaves it where
// it stands. A dialog that lays itself out to any size it is given (the
// print dialog, the protocol window) is only fitted (Legt_Sich_Selbst_Aus).
#include <QRect>
#include <QScrollArea>
#include <vector>

class QWidget;

// An area of a window in which a surface larger than the area scrolls
// (setWidget; the caller lets the window's colour show through it, which
// setWidget turns off): the keys bring the control they reach on it into view, the
// least move that shows it whole, a click leaves it where it stands. It
// takes no key itself.
class Rollfläche final : public QScrollArea {
public:
    explicit Rollfläche(QWidget* parent);
    // Shows the control w is part of with its caption (hosting/Bildlauf.h),
    // and what only informs above the first control the keys reach or below
    // the last.
    void Fokus_Zeigen(QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    // A bar only where the surface does not fit beside the other one.
    void resizeEvent(QResizeEvent* e) override;
    // Tab goes through the window's focus chain, whose order the controls'
    // TabIndex makes, and the area shows what it reaches as the other keys
    // do, not with Qt's own margin of 50 pixels.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// Puts controls of window onto surface, a widget of the same window placed
// where they stood: each keeps its place, whether it is shown, the keys'
// order through the window and the focus.
void Auf_Fläche_Legen(QWidget* window, const std::vector<QWidget*>& teile, QWidget* surface);

// The room of a dialog of owner's window: an outer rectangle, pixels.
QRect Dialog_Raum(const QWidget* owner);
// Fits dialog (a window) into the room of owner, null: the window it
// belongs to (its parent's, the one it stands in front of, else the active
// one); centres it over that window first where nothing placed it yet.
void Dialog_Einpassen(QWidget* dialog, const QWidget* owner = nullptr);
// Marks a dialog that lays itself out to the size it is given.
void Legt_Sich_Selbst_Aus(QWidget* dialog);
// Sets up the application's watch once (a QApplication must exist).
void Dialog_Wache_Einrichten();
