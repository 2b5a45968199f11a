// Renders the program's windows to PNG files for review, headless
// (QT_QPA_PLATFORM=offscreen): the main window at 1280 x 800 with a copy of
// the sample project on each of its three pages (page 3 also at 144 dots per
// inch and in a narrow window), the manhole dimensions dialog, the splash and
// the about window. The copy lies in a temporary installation of data/
// (testing/Installation.h), so nothing of the source tree is written.
// Every window pictured has its texts checked at 96 and at 144 dots per inch,
// its switches' captions also as each shows them with the focus
// (Text_Pruefung.h): a text too wide for its box that texte_zu_breit.txt does
// not name fails the run; all are listed in OUTDIR/texte_zu_breit.txt.
//
//   korvat_window_gallery [OUTDIR]
//
// Each window that joins the program adds its pictures here.
#include "app/Hauptfenster_Regeln.h"
#include "app/widgets/DIN_EN_1610.h"
#include "common/Aufruf.h"
#include "app/widgets/gallery/Text_Pruefung.h"
#include "grundeinstellungen/widgets/DP_H_Form.h"
#include "app/widgets/Grundeinstellungen_Platz.h"
#include "app/widgets/Haltungs_Platz.h"
#include "app/widgets/Druck_Leiste.h"
#include "print/widgets/Druck_Dialog.h"
#include "print/widgets/Qt_Druck_Dialog_Dienst.h"
#include "app/widgets/Info.h"
#include "mengenseite/widgets/Mengen_Seite.h"
#include "mengenseite/widgets/Mengen_Seite_Widget.h"
#include "mengenseite/widgets/D83_OZ_Form.h"
#include "app/widgets/Seiten.h"
#include "app/widgets/Start_Form.h"
#include "editor/widgets/Abmessungen_Form.h"
#include "project/Projekt.h"
#include "project/Projekt_Aenderung.h"
#include "project/Projekt_Dokument.h"
#include "common/Message.h"
#include "common/Umgebung.h"
#include "common/Zahlenformat.h"
#include "links/widgets/INGRADA_Anschluss.h"
#include "testing/Ingrada_Tabellen.h"
#include "strangimport/widgets/Galerie.h"
#include "testing/Hauptfenster_Zugang.h"
#include "testing/Installation.h"
#include "hosting/Schriften.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTimer>
#include <cstdio>
#include <tuple>

namespace {
namespace hier {

int Bilder = 0;
std::vector<Text_Zu_Breit> Zu_Breit;

// The window's texts at 96 and at 144 dots per inch.
void Texte_Prüfen(QWidget& w, const QString& name)
{
    for (const int dpi : {96, 144})
        for (Text_Zu_Breit& z : Texte_Zu_Breit(w, name, dpi)) Zu_Breit.push_back(std::move(z));
    for (Text_Zu_Breit& z : Fokus_Texte_Zu_Breit(w, name)) Zu_Breit.push_back(std::move(z));
}

void Speichern(QWidget* w, const QString& ordner, const QString& name)
{
    QApplication::processEvents();
    if (w->grab().toImage().save(QDir(ordner).filePath(name + QStringLiteral(".png"))))
        ++Bilder;
    else
        std::fprintf(stderr, "%s.png konnte nicht geschrieben werden\n", qPrintable(name));
    Texte_Prüfen(*w, name);
}

// Lists every text too wide for its box into ordner/texte_zu_breit.txt;
// false when one of them is not among the known ones.
bool Texte_Melden(const QString& ordner)
{
    const QStringList bekannt =
        Bekannte_Texte_Lesen(QStringLiteral(KORVAT_SOURCE_DIR "/app/widgets/gallery/texte_zu_breit.txt"));
    QFile f(QDir(ordner).filePath(QStringLiteral("texte_zu_breit.txt")));
    const bool schreiben = f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    bool alle_bekannt = true;
    QStringList gesehen;
    for (const Text_Zu_Breit& z : Zu_Breit) {
        const QString zeile =
            z.Schlüssel() + QStringLiteral("\t%1 > %2 px").arg(z.Breite, 0, 'f', 1).arg(z.Platz, 0, 'f', 1);
        if (schreiben) f.write(zeile.toUtf8() + '\n');
        // A field that shows what the machine has (the default printer's
        // device address) is known by "*" in place of its text.
        Text_Zu_Breit jeder_text = z;
        jeder_text.Text = QStringLiteral("*");
        const QString jeder = jeder_text.Schlüssel();
        gesehen << z.Schlüssel() << jeder;
        if (!bekannt.contains(z.Schlüssel()) && !bekannt.contains(jeder)) {
            alle_bekannt = false;
            std::fprintf(stderr, "Text zu breit: %s\n", qPrintable(zeile));
        }
    }
    for (const QString& s : bekannt)
        if (!gesehen.contains(s) && !s.contains(QStringLiteral("\t*\t")))
            std::fprintf(stderr, "Passt jetzt (aus texte_zu_breit.txt streichen): %s\n", qPrintable(s));
    return alle_bekannt;
}

// The window as a screen of dpr device pixels per pixel shows it (1.5: 144
// dots per inch, where Qt scales every window as a whole).
void Speichern(QWidget* w, const QString& ordner, const QString& name, double dpr)
{
    QApplication::processEvents();
    QImage bild((QSizeF(w->size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::white);
    w->render(&bild);
    if (bild.save(QDir(ordner).filePath(name + QStringLiteral(".png"))))
        ++Bilder;
    else
        std::fprintf(stderr, "%s.png konnte nicht geschrieben werden\n", qPrintable(name));
}

// The main window's three pages with the sample project.
void Seiten_Bilder(DIN_EN_1610& fenster, const QString& aus)
{
    for (int seite = 1; seite <= 3; ++seite) {
        fenster.set_Tab_Index(seite);
        Speichern(&fenster, aus, QStringLiteral("hauptfenster_seite") + QString::number(seite));
    }
}

// Page 1's soil-disposal group off, in whole-excavation and in part-volume
// mode; the section's dialog in both modes.
// The project's soil-disposal settings as a picture needs them, unseen by
// the modified flag: the gallery puts them back before it goes on.
class Deponie_Setzen final : public Projekt_Änderung {
public:
    explicit Deponie_Setzen(Deponie_Parameter deponie) : deponie_(deponie) {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override { projekt.Deponie = deponie_; }

private:
    Deponie_Parameter deponie_;
};

void Deponie_Bilder(DIN_EN_1610& fenster, Grundeinstellungen_Platz& platz1, const QString& aus)
{
    const Projekt& p = fenster.Dokument().Daten();
    const Deponie_Parameter vorher = p.Deponie;
    fenster.set_Tab_Index(1);
    for (auto [berechnung, ga, name] :
         {std::tuple{0, 0, "seite1_deponie_aus"}, std::tuple{1, 1, "seite1_deponie_gesamt"},
          std::tuple{1, 0, "seite1_deponie_teilmassen"}}) {
        Deponie_Parameter deponie = p.Deponie;
        deponie.Berechnung = static_cast<int16_t>(berechnung);
        deponie.GA = static_cast<int16_t>(ga);
        fenster.Dokument().Ändern(Deponie_Setzen(deponie));
        platz1.Seite().Set_Parameter(p);
        Speichern(platz1.Widget(), aus, QString::fromLatin1(name));
    }
    fenster.Dokument().Ändern(Deponie_Setzen(vorher));
    platz1.Seite().Set_Parameter(p);
    for (auto [ga, name] : {std::pair{0, "dp_h_form_teilmassen"}, std::pair{1, "dp_h_form_gesamt"}}) {
        Deponie_Haltung modell;
        Haltung_Daten h = p.Haltung(p.Current_Strang, p.Strang(p.Current_Strang).Current_Index);
        h.DP_GA = static_cast<int16_t>(ga);
        modell.Füllen(h);
        modell.Set_DP();
        DP_H_Form form(modell, fenster.Environment(), &fenster.Dienste(), &fenster);
        form.show();
        Speichern(&form, aus, QString::fromLatin1(name));
    }
}

// The quantity list in its DA11 edit mode, scrolled to the first quantities;
// at 144 dots per inch; in a window narrower than its toolbar at 96 and 144
// dots per inch (the page chosen anew, as a user would reach it).
void Mengenliste_Bilder(DIN_EN_1610& fenster, const QString& aus)
{
    auto& liste = fenster.Mengenseite();
    fenster.set_Tab_Index(3);
    liste.Modell().DA11_Werkzeug_Setzen(true);
    liste.Modell().DA11_bearbeiten_Open(false, true);
    liste.Seite_Widget()->Anzeigen();
    liste.DN().Set_Horizontal_Scroll(560);
    Speichern(&fenster, aus, QStringLiteral("hauptfenster_seite3_da11"));
    liste.Modell().DA11_Werkzeug_Setzen(false);
    liste.Modell().DA11_bearbeiten_Open(false, true);
    liste.DN().Set_Horizontal_Scroll(0);
    liste.Seite_Widget()->Anzeigen();

    Speichern(&fenster, aus, QStringLiteral("hauptfenster_seite3_144dpi"), 1.5);
    fenster.setFixedSize(900, 640);
    fenster.set_Tab_Index(1);
    fenster.set_Tab_Index(3);
    Speichern(&fenster, aus, QStringLiteral("hauptfenster_seite3_schmal"));
    Speichern(&fenster, aus, QStringLiteral("hauptfenster_seite3_schmal_144dpi"), 1.5);
    fenster.setFixedSize(1280, 800);
    fenster.set_Tab_Index(1);
    fenster.set_Tab_Index(3);
}

// A small tender in D83 form: two titles, their groups and five positions.
void Leistungsverzeichnis_Schreiben(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(
        "00                          KA-2024                           1122PPP    \r\n"
        "11 1\r\n12Kanalbau Lindenstra\xE1"
        "e\r\n"
        "11 1 1\r\n12Erdarbeiten\r\n"
        "21 1 1 10\r\n25Graben ausheben, Boden\r\n25Bodenklasse 3-5\r\n"
        "21 1 1 20\r\n25Graben verf\x81llen\r\n"
        "11 1 2\r\n12Rohrleitungen\r\n"
        "21 1 2 10\r\n25Rohr DN 400 SB liefern und verlegen\r\n"
        "21 1 2 20\r\n25Rohr DN 300 PP liefern und verlegen\r\n"
        "11 2\r\n12Stra\xE1"
        "enbau\r\n"
        "11 2 1\r\n12Oberbau\r\n"
        "21 2 1 10\r\n25Asphalt aufbrechen\r\n");
}

// The position picker over the small tender, its tree opened, a position
// chosen; and over a tender it can take little of (a position before the
// first area, one of number 0, positions of one level and without their
// short text), its rows marked and the longest reason under the tree, at 96
// and at 144 dots per inch.
void Positionswahl_Bild(DIN_EN_1610& fenster, const QString& lv, Message_Service& messages, const QString& aus)
{
    Leistungsverzeichnis_Schreiben(lv);
    D83_Auswahl auswahl;
    auswahl.Laden(lv, QStringLiteral("1122PPP"), &messages);
    {
        D83_OZ_Form picker(auswahl, fenster.Dienste(), &fenster);
        picker.OZ_Tree()->expandAll();
        picker.OZ_Tree()->setCurrentIndex(
            picker.Modell().Index_Von(auswahl.Baum().Suchen(QStringLiteral("_01.02.010"))));
        picker.show();
        Speichern(&picker, aus, QStringLiteral("d83_oz_form"));
        picker.hide();
    }
    QFile f(lv);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(
        "21 5\r\n25Baustelle einrichten\r\n"
        "11 1\r\n12Kanalbau Lindenstra\xE1"
        "e\r\n"
        "21 1 10\r\n25Graben ausheben\r\n"
        "11 1 1\r\n12Erdarbeiten\r\n"
        "21 1 1 10\r\n"
        "21 1 1 0\r\n25Boden abfahren\r\n"
        "21 1 1 20\r\n25Graben verf\x81llen\r\n");
    f.close();
    auswahl.Laden(lv, QStringLiteral("1122PPP"), &messages);
    D83_OZ_Form picker(auswahl, fenster.Dienste(), &fenster);
    picker.OZ_Tree()->expandAll();
    picker.show();
    picker.OZ_Tree()->setCurrentIndex(picker.Modell().index(0, 0));
    Speichern(&picker, aus, QStringLiteral("d83_oz_form_gruende"));
    Speichern(&picker, aus, QStringLiteral("d83_oz_form_gruende_144dpi"), 1.5);
    picker.hide();
}

// The manhole dimensions dialog over the first manhole of the sample.
void Abmessungen_Bild(DIN_EN_1610& fenster, const QString& aus)
{
    const Projekt& p = fenster.Dokument().Daten();
    Abmessungen_Modell modell;
    modell.Laden(p.Schacht(p.Current_Strang, p.Strang(p.Current_Strang).Current_Index));
    Abmessungen_Form form(modell, fenster.Environment(), &fenster.Dienste(), &fenster);
    form.show();
    Speichern(&form, aus, QStringLiteral("abmessungen"));
}

// The INGRADA pick lists over the tables given (which the lists read while the
// window lives): every manhole whose name begins "SW 1"; then the sections at them.
void Ingrada_Bilder(DIN_EN_1610& fenster, Haltungs_Platz& platz2, const INGRADA_Tabellen& ingrada, const QString& aus)
{
    INGRADA_Anschluss& anschluss = platz2.INGRADA();
    anschluss.Listen().Tabellen_Quelle([&ingrada]() -> const INGRADA_Tabellen& { return ingrada; });
    fenster.set_Tab_Index(2);
    anschluss.INGRADA_Knöpfe(true);
    Haltungsseite_Modell& seite2 = platz2.Seite().Modell();
    seite2[Feld::E_Schacht_Text].Text = QStringLiteral("SW 1");
    anschluss.E_Schacht_INGRADA_Click();
    Speichern(&fenster, aus, QStringLiteral("ingrada_schaechte"));
    anschluss.KSch_List()->hide();
    seite2[Feld::A_Schacht_Text].Text = QStringLiteral("SW 1");
    seite2[Feld::E_Schacht_Text].Text.clear();
    anschluss.Haltung_INGRADA_Click();
    Speichern(&fenster, aus, QStringLiteral("ingrada_haltungen"));
    anschluss.KHal_List()->hide();
}

// The print toolbar's windows, each pictured and closed as it shows.
void Druck_Bilder(DIN_EN_1610& fenster, const QString& aus)
{
    Druck_Leiste& druck = Hauptfenster_Zugang::Druck_Leiste_Befehle(fenster);
    QString name;
    druck.Bei_Fenster = [&](QWidget& w) {
        w.show();
        Speichern(&w, aus, name);
        if (name.startsWith(QStringLiteral("berechnung_form")))
            Speichern(&w, aus, name + QStringLiteral("_144dpi"), 1.5);
        QTimer::singleShot(0, &w, [&w] { w.hide(); });
    };
    if (auto* dialog = dynamic_cast<Qt_Druck_Dialog_Dienst*>(&druck.Druck_Dialog()))
        dialog->Bei_Anzeige = [&](QWidget& w) {
            auto& d = static_cast<Druck_Dialog&>(w);
            d.show();
            d.Modell().Warten_Auf_Ende();
            d.Anzeige_Zeigen();
            Speichern(&d, aus, name);
            if (name == QStringLiteral("druck_dialog_ergebnisliste_ohne_von"))
                Speichern(&d, aus, name + QStringLiteral("_144dpi"), 1.5);
            if (name == QStringLiteral("druck_dialog_eingabe")) {
                // The title panel open, as "Überschriften" shows it.
                d.Modell().Überschriften_Click();
                d.Anzeige_Zeigen();
                Speichern(&d, aus, name + QStringLiteral("_titel"));
            }
            QTimer::singleShot(0, &d, [&d] { d.hide(); });
        };
    const std::vector<std::pair<QString, QString>> befehle = {
        {QStringLiteral("H_Drucken"), QStringLiteral("berechnung_form")},
        {QStringLiteral("Print_button"), QStringLiteral("berechnung_form_gesamt")},
        {QStringLiteral("Show_Schichten"), QStringLiteral("schichten_form")},
        {QStringLiteral("Show_Haltung"), QStringLiteral("schichten_form_haltung")},
        {QStringLiteral("Haltung_Liste_Druck"), QStringLiteral("druck_dialog_ergebnisliste")},
        {QStringLiteral("Ein_Drucken"), QStringLiteral("druck_dialog_eingabe")},
    };
    for (const auto& [key, bild] : befehle) {
        name = bild;
        fenster.set_Tab_Index(1);
        Hauptfenster_Zugang::Druck_Leiste_Befehle(fenster).Print_Leiste_Click(key);
    }
    // The result list as the user set the list up: "von" hidden on page 3,
    // printed from there.
    auto& liste = fenster.Mengenseite();
    fenster.set_Tab_Index(3);
    liste.DN().Set_Column_Visible(Spalte::von, false);
    name = QStringLiteral("druck_dialog_ergebnisliste_ohne_von");
    Hauptfenster_Zugang::Druck_Leiste_Befehle(fenster).Print_Leiste_Click(QStringLiteral("Haltung_Liste_Druck"));
    liste.DN().Set_Column_Visible(Spalte::von, true);
    fenster.set_Tab_Index(1);
}

// The splash and the about window.
void Start_Und_Info_Bilder(DIN_EN_1610& fenster, const Umgebung& env, Aufzeichnende_Shell& shell,
                           Message_Service& messages, const QString& aus)
{
    Start_Form splash(Splash_Bild_Datei(env), env.Program_Version_Text);
    splash.show();
    Speichern(&splash, aus, QStringLiteral("start_form"));

    Info info(env, fenster.Dienste(), shell, messages, &fenster);
    info.show();
    Speichern(&info, aus, QStringLiteral("info"));
    info.hide();
}

}  // namespace hier
}  // namespace

int main(int argc, char** argv)
{
    const Aufruf aufruf = Aufruf_Lesen(
        argc, argv,
        QStringLiteral("Aufruf: korvat_window_gallery [AUSGABEORDNER]\n"
                       "Zeichnet die Fenster von KORVAT 1610 mit dem Beispielprojekt als PNG-Bilder in den\n"
                       "AUSGABEORDNER (ohne Angabe: window_gallery), ohne Bildschirm."),
        0, 1);
    if (aufruf.Ende) return *aufruf.Ende;
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    Schriften_Ersetzen();
    const QString aus = aufruf.Namen.value(0, QStringLiteral("window_gallery"));
    QDir().mkpath(aus);

    Test_Installation inst;
    Scripted_Messages messages;
    if (!inst.Daten_Kopieren(QStringLiteral(KORVAT_SOURCE_DIR "/data")) ||
        !inst.Umgebung_Anlegen(messages, QStringLiteral("GALERIE"))) {
        std::fprintf(stderr, "Die Installation konnte nicht angelegt werden\n");
        return 1;
    }
    const Umgebung& env = inst.env;
    const QString projekt = inst.Daten(QStringLiteral("Projekte/Demo.Massen"));
    QFile::copy(inst.Daten(QStringLiteral("Demo/Demo.Massen")), projekt);
    QFile::copy(inst.Daten(QStringLiteral("Demo/Demo.Def")), inst.Daten(QStringLiteral("Projekte/Demo.Def")));

    Aufzeichnende_Shell shell;
    int import_bilder = 0;  // the line-import and pipe-catalogue windows
    {
        Hauptfenster_Dienste d;
        d.Messages = &messages;
        d.Shell = &shell;
        d.Timers = std::make_shared<Manual_Timers>();
        d.Fades = false;
        DIN_EN_1610 fenster(env, std::move(d));
        const Programm_Seiten seiten = Seiten_Einsetzen(fenster);
        fenster.Form_Load(projekt);
        fenster.setFixedSize(1280, 800);
        hier::Seiten_Bilder(fenster, aus);
        hier::Deponie_Bilder(fenster, seiten.Platz1, aus);
        hier::Mengenliste_Bilder(fenster, aus);
        hier::Positionswahl_Bild(fenster, inst.Daten(QStringLiteral("Projekte/LV.D83")), messages, aus);
        hier::Abmessungen_Bild(fenster, aus);
        // The sample project's own manholes and sections as INGRADA's tables.
        const INGRADA_Tabellen ingrada = Ingrada_Tabellen_Aus(fenster.Dokument().Daten());
        hier::Ingrada_Bilder(fenster, seiten.Platz2, ingrada, aus);
        hier::Druck_Bilder(fenster, aus);
        hier::Start_Und_Info_Bilder(fenster, env, shell, messages, aus);

        // The line-import and pipe-catalogue windows at 96 and 144 dots per inch.
        import_bilder += Strang_Import_Galerie(fenster.Dienste(), fenster.Seiten_Umfeld().Grids, messages, shell,
                                               fenster.Dokument(), aus, QString(), 1.0, hier::Texte_Prüfen);
        import_bilder += Strang_Import_Galerie(fenster.Dienste(), fenster.Seiten_Umfeld().Grids, messages, shell,
                                               fenster.Dokument(), aus, QStringLiteral("_144dpi"), 1.5);
    }
    for (const auto& m : messages.Log())
        std::fprintf(stderr, "Meldung '%s': %s\n", qPrintable(m.title), qPrintable(m.prompt));
    std::printf("%d Bilder in %s\n", hier::Bilder + import_bilder, qPrintable(aus));
    const bool texte = hier::Texte_Melden(aus);
    if (import_bilder != 4) return 1;
    return hier::Bilder == 31 && texte ? 0 : 1;
}
