#pragma once
// The protocol window " Berechnungen": the toolbar Ausgabe_Leiste (on more
// rows, each broken after a separator, in a window too narrow for one) with
// "Drucken" over its first tool, the protocol as a read-only line view
// (Berechnung_Text), the status bar with its text and " Abbruch". It shows
// Berechnung_Form_Modell and hands every command, key and timer to it.
#include "controls/switch/Switch_Module.h"
#include "grid/Coolbar.h"
#include "hosting/Ole_Form.h"
#include "print/Berechnung_Form_Modell.h"

#include <QAbstractScrollArea>
#include <functional>
#include <memory>
#include <vector>

class Coolbar_Widget;
class QFrame;
class QLabel;
class UVO_2013_Button_;

// The protocol's lines painted from the line view; selection by mouse and
// keys (Shift with the arrows, pages, Home and End; Ctrl+A all; Ctrl+C the
// selection as text); the caret while it has the focus.
class Protokoll_Text_Ansicht : public QAbstractScrollArea {
    Q_OBJECT
public:
    Protokoll_Text_Ansicht(Berechnung_Form_Modell& m, QWidget* parent);
    // Scrolls the selection's start into view.
    void Auswahl_Zeigen();
    int Zeilenhöhe() const { return zeile_; }
    int64_t Erste_Zeile() const;
    // The position under a point of the viewport.
    int64_t Position_Bei(QPoint p) const;
    std::function<void(int key)> Taste_Unten;
    std::function<void(int key)> Taste_Oben;
    std::function<void()> Maus_Bewegt;
    std::function<void(const QString& text)> Kopieren;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void Bereich();
    void Gehe_Zu(int64_t pos, bool erweitern);
    QFont Schrift(const Protokoll_Absatz& a) const;
    // x of a character in the line, from the text's left edge.
    int X_Von(const Protokoll_Absatz& a, const QFontMetrics& fm, int zeichen) const;
    int Höhe(const Protokoll_Absatz& a) const;

    Berechnung_Form_Modell& m_;
    int zeile_ = 16, groß_ = 21;  // line heights of the two sizes
    int64_t anker_ = 0, cursor_ = 0;
};

class Berechnung_Form : public Ole_Form {
    Q_OBJECT
public:
    Berechnung_Form(Berechnung_Form_Modell& modell, const Control_Environment& env, QWidget* parent = nullptr);
    ~Berechnung_Form() override;

    // Builds the controls and places them in the given screen area (the
    // desktop's work area; the window fills it less 10 pixels at each side).
    void Load(const QRect& arbeitsbereich);
    Berechnung_Form_Modell& Modell() { return m_; }
    Protokoll_Text_Ansicht* Berechnung_Text() const { return text_; }
    Coolbar& Ausgabe_Leiste() { return leiste_; }
    QWidget* Steuerelement(const QString& name) const;

    // F1: the help file. The pointer back to the arrow (the opener's hourglass).
    std::function<void()> Hilfe;
    std::function<void()> Zeiger_Zurück;

protected:
    // Return prints, as the window's default button "Drucken" does, where
    // the focused control leaves it (the text, which is only read).
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    // The window manager's frame, known once it is shown, may leave the
    // window less room than it was laid out for: the status bar stays at
    // its foot, the text takes what is left.
    void resizeEvent(QResizeEvent* e) override;

private:
    void Unten_Setzen(int breite, int höhe);
    void Leiste_Setzen(int breite);
    void Drucken_Setzen();
    void Status_Setzen();
    void Text_Setzen(int breite, int höhe);
    void Modell_Verbinden();
    void Timer_Anlegen();

    Berechnung_Form_Modell& m_;
    Switch_Module switch_;
    Coolbar leiste_, status_;
    std::vector<Coolbar_Widget*> leisten_;  // the toolbar's rows
    Coolbar_Widget* status_widget_ = nullptr;
    QLabel* status_text_ = nullptr;
    UVO_2013_Button_* drucken_ = nullptr;
    QFrame* rahmen_ = nullptr;
    Protokoll_Text_Ansicht* text_ = nullptr;
    std::unique_ptr<Ole_Timer> such_timer_, focus_timer_, vorschau_timer_;
};
