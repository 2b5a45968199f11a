#pragma once
// The print dialog " Druckerausgabe": the left column with the printer, its
// settings, the margins, the page choice, the sizes and "Drucken"; the page
// tabs with the preview surface filling the rest; the title panel that
// "Überschriften" opens. The window shows Druck_Dialog_Modell's Anzeige and
// hands each event of its controls to the model's handler of the same name;
// it decides nothing itself.
#include "controls/entry/Entry_Module.h"
#include "controls/entry/list/UVO_2013_List.h"
#include "controls/entry/spin/UVO_2013_TextSpin.h"
#include "controls/switch/Switch_Module.h"
#include "controls/tab2/Tab_Model.h"
#include "hosting/Ole_Form.h"
#include "print/Druck_Dialog_Modell.h"
#include "print/Vorschau.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>

class Control_Site;
struct Druck_Dialog_Spalte;
class Fortschritt_Drossel;
class QLabel;
class Rollfläche;
class UVO_2013_Button_;
class UVO_2013_Check_;
class UVO_2013_Line_;
class UVO_2013_Tab2_;
class UVO_2013_Text_;

class Druck_Dialog : public Ole_Form {
    Q_OBJECT
public:
    Druck_Dialog(Druck_Dialog_Modell& modell, const Control_Environment& env, QWidget* parent = nullptr);
    ~Druck_Dialog() override;

    // Places the controls, loads the model and shows its state.
    void Load();
    // Shows the model's state in the controls.
    void Anzeige_Zeigen();
    Druck_Dialog_Modell& Modell() { return m_; }
    // F1 anywhere in the dialog: the help file.
    std::function<void()> Hilfe;

    // A control by its name (tests, the focus rules).
    QWidget* Steuerelement(const QString& name) const;
    // The name of the control that has the focus ("" for none of them).
    QString Name_Des_Fokus() const { return Name_Von(QApplication::focusWidget()); }
    // The preview surface laid over the tab strip's client area.
    QWidget* Ausgabe_Größe() const { return ausgabe_; }

signals:
    // The worker wrote a page or ended (sent from its thread, queued here).
    void fortschritt();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    template <typename C, typename... A>
    C* Setzen(const QString& name, const QRect& px, A&&... args);
    template <typename C, typename... A>
    C* Setzen_In(Ole_Container* rahmen, const QString& name, const QRect& px, A&&... args);
    void Tip(const QString& name, const QString& text);
    // The controls placed group by group; the left column's groups at the
    // rows of the column laid out for the dialog's height.
    // The column's controls made since vorher into the area it scrolls in.
    void Spalte_Rollen(const Druck_Dialog_Spalte& s, const QList<QWidget*>& vorher);
    // The column's area above "Drucken", as wide as its scroll bar asks.
    void Spalte_Platz();
    void Drucker_Setzen(const Druck_Dialog_Spalte& s);
    void Einstellungen_Setzen(const Druck_Dialog_Spalte& s);
    void Ränder_Setzen(const Druck_Dialog_Spalte& s);
    void Ausgabe_Setzen(const Druck_Dialog_Spalte& s);
    void Seitenwahl_Setzen(const Druck_Dialog_Spalte& s);
    void Abmessungen_Setzen(const Druck_Dialog_Spalte& s);
    void Seiten_Setzen();
    void Drucken_Setzen();
    void Überschriften_Setzen();
    // The title panel beside "Überschriften" as far as the dialog leaves room.
    void Überschriften_Platz();
    QLabel* Beschriftung(const QString& text, const QRect& px, const QString& tip = QString());
    UVO_2013_Line_* Gruppe(const QString& caption, const QRect& px);
    void Verbinden();
    void Fokus_Wechsel(QWidget* alt, QWidget* neu);
    // The number boxes whose number the model takes as they are left: the
    // copies and the four margins.
    std::array<UVO_2013_TextSpin_*, 5> Zahlenfelder() const;
    // The box named so among them; null for another control.
    UVO_2013_TextSpin_* Zahlenfeld(const QString& name) const;
    // Hands the box's number to the model.
    void Zahl_Übernehmen(UVO_2013_TextSpin_* feld);
    // A number box's range message is open or due: the dialog takes no
    // click until it has been closed.
    bool Meldung_Steht_Aus() const;
    QString Name_Von(QWidget* w) const;
    void Fokus_Nach(const QString& name);
    void Liste_Füllen(UVO_2013_List_* liste, const std::vector<Listen_Eintrag>& einträge);
    void Seitenplatz();
    void Vorschau_Zeichnen();
    // The picture of the page file chosen last, at dichte device pixels per pixel.
    void Vorschau_Bild(qreal dichte);
    // The page tabs and the first/last buttons as the page choice says;
    // wählen: the tab of the page shown is chosen.
    void Seiten_Tabs(const Vorschau_Seitenwahl& s, bool wählen);
    void Seiten_Nachführen();

    Druck_Dialog_Modell& m_;
    Switch_Module switch_;
    Entry_Module text_;
    Spin_Module spin_;
    List_Module list_;
    Tab_State tab_;
    std::map<QString, Control_Site*> sites_;
    std::map<QWidget*, QString> namen_;
    bool geladen_ = false;
    bool aktiviert_ = false;
    bool zeigt_ = false;  // the window itself writes into its controls
    bool vorschau_läuft_ = false;
    QByteArray vorschau_seite_;  // the page the preview shows (empty: none)
    // The preview's background with the sheet's shadow, for the sheet's place.
    struct {
        QImage bild;
        QRect ort;
        QRgb hintergrund = 0;
    } schatten_;

    UVO_2013_List_ *drucker_ = nullptr, *paper_ = nullptr, *bin_ = nullptr, *qualität_ = nullptr;
    UVO_2013_Button_ *eigenschaften_ = nullptr, *orientierung_ = nullptr, *color_ = nullptr, *drucken_ = nullptr,
                     *überschriften_ = nullptr, *anfang_ = nullptr, *ende_ = nullptr, *vorschau_ = nullptr;
    UVO_2013_Text_ *port_ = nullptr, *grenzen_ = nullptr;
    UVO_2013_TextSpin_* copies_ = nullptr;
    UVO_2013_TextSpin_* ränder_[4] = {};  // links, rechts, oben, unten
    bool an_grenze_[4] = {};              // the spin ended at a bound (the box kept the focus)
    UVO_2013_Check_ *in_datei_ = nullptr, *umgekehrt_ = nullptr, *alle_ = nullptr, *aktuelle_ = nullptr,
                    *grenzen_seite_ = nullptr;
    UVO_2013_Text_* titel_[4] = {};
    UVO_2013_Check_* flags_[5] = {};
    UVO_2013_Tab2_* tab_seiten_ = nullptr;
    QLabel *max_copies_ = nullptr, *ausgabegröße_ = nullptr, *akt_druckbereich_ = nullptr, *max_bereich_ = nullptr,
           *ausgabebereich_ = nullptr, *seitenanzahl_ = nullptr;
    Ole_Frame* ü_frame_ = nullptr;
    // The left column's area and its width (its scroll bar's beside it).
    Rollfläche* spalte_ = nullptr;
    int spalte_breite_ = 300;
    QWidget* ausgabe_ = nullptr;
    // The worker's reports: one waiting in the queue, and how often they are shown.
    std::atomic<bool> fortschritt_gemeldet_{false};
    std::unique_ptr<Fortschritt_Drossel> drossel_;
};
