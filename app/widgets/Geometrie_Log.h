#pragma once
// Where the named controls of a window stand on the screen, written as a
// file so that a test driving the real program (clicks through the window
// system) can find them. The main window writes it once it is shown when
// the environment variable KORVAT_GEOMETRIE_LOG names the file, and again
// after every page change, every focus change within it, every move of the
// keys from tool to tool on one of its toolbars and every move of its shown
// page's scroll bars.
//
// The first line "Stand", the write's running number and the page shown
// (tab-separated) tells a reader which write it sees; the second, "Fokus"
// and the name of the control that holds the window's focus (a text box,
// not the edit inside it; on a toolbar the key of the tool the keys stand
// on; empty when none does, or while the window has yet to give the focus
// it means), where the keys go; "Fokus_gezeigt" and the rectangle of that
// control the screen shows (its own where it is shown whole; less where a
// page area, its window or the screen cuts it; a tool: its toolbar's); then
// "Stil" and the style's name; while the window has yet to give the focus,
// "Fokus_vorerst" and the control that has it until then; "Farben",
// "Desktop" where the desktop sets colours of its own (which the program's
// windows leave for the classic ones, Klassische_Farben_Nehmen), "klassisch"
// where it sets none; "Dichte", the screen's device pixels to a pixel
// of the window. Then the caller's own lines (the main window:
// "Haltung", the line and the section its section page shows, "Text",
// the key and the text of each text field of its status bar, and
// "Bildlauf", how far its shown page is scrolled across and down, in the
// window's pixels, 0 where it does not scroll), and for each
// list "Zeilen", the name of the control that holds it and its row count. Then one line per
// control, tab-separated: name, left, top, width, height (the screen's
// own pixels, its device pixels where it is scaled), visible (1/0), enabled (1/0). Names: the object names of the
// window's widgets, toolbar tools by their keys (a toolbar's "»" as
// "<toolbar>.Weitere"), menu titles and entries by
// their names (entries where the opened menu shows them), and the tabs of a
// tab strip as "<strip>.Tab<n>". Each name once; a shown control wins.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Writes the log beside datei and renames it over datei, so a reader never
// sees half a file; without fokus_gegeben the focus line names no control.
// False when it cannot be written.
bool Geometrie_Log_Schreiben(QWidget* fenster, const QString& datei, int stand = 0, int seite = 0,
                             bool fokus_gegeben = true, const QStringList& zeilen = {});

// For a window other than the main one: writes the log once the window is
// shown and again, with the next running number, whenever it moves, changes
// size or the focus moves within it; a window manager places a window (below
// its title bar) only after it is shown. With zeilen, the window's own lines follow the focus
// line, then for each named label and text field what it shows ("Text",
// name, text), and the log is written anew whenever any of that or the
// focus changes, also while a message box stands over the window.
void Geometrie_Log_Folgen(QWidget* fenster, const QString& datei, std::function<QStringList()> zeilen = {});

// Every other window the program shows from now on (a dialog, a message
// box) and no log follows yet, except ausser, is followed as above, its log
// "<datei>.<its object's name>", its class's name where it has none (a
// message box: "QMessageBox").
void Geometrie_Log_Fenster_Folgen(const QString& datei, const QWidget* ausser);
