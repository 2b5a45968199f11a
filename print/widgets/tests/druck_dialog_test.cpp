// The print dialog's window over its model and its left column on low
// screens, the printers of the print system, a job sent to the CUPS test
// queue, and a picture of the dialog for review.
#include "common/Message.h"
#include "common/widgets/Fokus.h"
#include "print/Druck_Definitionen.h"
#include "print/widgets/Druck_Dialog.h"
#include "print/widgets/Drucker_Eigenschaften.h"
#include "print/widgets/Qt_Druck_Dialog_Dienst.h"
#include "print/widgets/Qt_Drucker_Dienst.h"
#include "print/tests/druck_dialog_fixture.h"
#include "testing/Fenster_Zeigen.h"
#include "testing/Tab_Gang.h"
#include "testing/Test_Ausgabe.h"
#include "controls/entry/spin/UVO_2013_TextSpin.h"
#include "controls/tab2/UVO_2013_Tab2.h"
#include "common/widgets/Rahmen.h"
#include "print/Seiten_Datei.h"
#include "print/Vorschau.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <map>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>
#if __has_include(<cups/cups.h>)
#include <cups/cups.h>
#endif

namespace druck_dialog_test {

namespace {

// True while the job waits or is being printed.
bool Cups_Job_Offen(int32_t job)
{
#if __has_include(<cups/cups.h>)
    cups_job_t* jobs = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
    bool offen = false;
    for (int i = 0; i < n; ++i) offen = offen || jobs[i].id == job;
    cupsFreeJobs(n, jobs);
    return offen;
#else
    (void)job;
    return false;
#endif
}

// The attributes a job carries, by name, as the server reports them
// (several values joined by ","); empty when the server has no such job.
std::map<std::string, std::string> Job_Attribute(const QString& queue, int32_t job)
{
    std::map<std::string, std::string> werte;
#if __has_include(<cups/cups.h>)
    char uri[1024];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.toUtf8().constData());
    ipp_t* anfrage = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddInteger(anfrage, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ipp_t* antwort = cupsDoRequest(CUPS_HTTP_DEFAULT, anfrage, "/");
    if (!antwort) return werte;
    for (ipp_attribute_t* a = ippFirstAttribute(antwort); a; a = ippNextAttribute(antwort)) {
        if (!ippGetName(a) || ippGetGroupTag(a) != IPP_TAG_JOB) continue;
        char text[2048];
        ippAttributeString(a, text, sizeof(text));
        werte[ippGetName(a)] = text;
    }
    ippDelete(antwort);
#else
    (void)queue, (void)job;
#endif
    return werte;
}

// The queue the CUPS test server of tools/cups-test.sh sets up.
const QString Test_Queue = QStringLiteral("KORVAT_Test");

// The test queue among the printers; without it, why not.
std::optional<Drucker_Eintrag> Test_Warteschlange(Qt_Drucker_Dienst& dienst, std::string& grund)
{
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER")) {
        grund = "kein CUPS-Testserver: tools/cups-test.sh start DIR und CUPS_SERVER=DIR/cups.sock setzen";
        return std::nullopt;
    }
    for (const Drucker_Eintrag& d : dienst.Drucker())
        if (d.Name == Test_Queue) return d;
    grund = "der CUPS-Testserver kennt die Warteschlange KORVAT_Test nicht";
    return std::nullopt;
}

}  // namespace

TEST(QtDruckerDienst, PdfDruckerIstImmerDaUndZuletzt)
{
    Qt_Drucker_Dienst dienst;
    const std::vector<Drucker_Eintrag> liste = dienst.Drucker();
    ASSERT_FALSE(liste.empty());
    EXPECT_EQ(liste.back().Name, KORVAT_PDF_Name);
    EXPECT_EQ(liste.back().Port, QStringLiteral("FILE:"));
    ASSERT_TRUE(dienst.Standard_Drucker().has_value());
}

TEST(QtDruckerDienst, CupsWarteschlangeMitAdresseUndPapierenWiedergefunden)
{
    Qt_Drucker_Dienst dienst;
    std::string grund;
    const std::optional<Drucker_Eintrag> e = Test_Warteschlange(dienst, grund);
    if (!e) GTEST_SKIP() << grund;
    EXPECT_TRUE(e->Port.startsWith(QStringLiteral("file:")) || e->Port.startsWith(QStringLiteral("cups-pdf:")))
        << e->Port.toStdString();
    EXPECT_FALSE(e->Treiber.isEmpty());
    EXPECT_EQ(dienst.Treiber_Version(e->Name, e->Port), Treiber_Hash(e->Treiber));
    const Drucker_Fähigkeiten f = dienst.Fähigkeiten(e->Name, e->Port, DM_Bytes());
    EXPECT_NE(std::find(f.Papier_Nummern.begin(), f.Papier_Nummern.end(), int16_t(9)), f.Papier_Nummern.end())
        << "A4 fehlt";
    EXPECT_TRUE(f.Quelle_Nummern.empty());

    QTemporaryDir dir;
    Druck_Definitionen dd;
    dd.DD_Datei = dir.filePath(QStringLiteral("Eingabe.DDUVO"));
    ASSERT_TRUE(dd.Select_DD(dienst, e->Name, e->Port));
    Druck_Definitionen wieder;
    wieder.DD_Datei = dd.DD_Datei;
    wieder.Load_DD();
    int16_t orientierung = 2;
    Beschriebene_Drucker ohne_standard(dienst.Liste(), -1);
    ASSERT_TRUE(wieder.Get_First_DD(ohne_standard, orientierung, nullptr));
    EXPECT_EQ(DD_Name(wieder.DD_Liste[0].Device_Name), Test_Queue);
    EXPECT_EQ(orientierung, 0);
}

class Fenster : public Druck_Dialog_Fixture {
protected:
    std::unique_ptr<Druck_Dialog> d;

    void SetUp() override
    {
        Druck_Dialog_Fixture::SetUp();
        z.Druck_Kopf_Dialog.Text1 = QStringLiteral("Kanalbau Musterstraße");
        z.Druck_Kopf_Dialog.Text1_Flag = 1;
        z.Druck_Kopf_Dialog.Text2 = QStringLiteral("Los 2: Haltungen 1 bis 12");
        z.Druck_Kopf_Dialog.Text2_Flag = 1;
        z.Druck_Kopf_Dialog.Line_Flag = 1;
        protokoll = Zeilen(300, QStringLiteral("V = 12.345 * 2.000 = 24.690 m³   Zeile "));
        Zeigen(1280, 800);
    }
    // The dialog over a new model, laid out at the size given and shown.
    void Zeigen(int breite, int höhe)
    {
        d.reset();
        Modell_Machen();
        Control_Environment env = Control_Environment::Desktop();
        env.Messages = &messages;
        d = std::make_unique<Druck_Dialog>(*m, env);
        d->resize(breite, höhe);
        d->Load();
        m->Warten_Auf_Ende();
        d->Anzeige_Zeigen();
        d->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        d.reset();
        m.reset();
    }
};

TEST_F(Fenster, ZeigtDasModellUndGibtEreignisseWeiter)
{
    EXPECT_EQ(d->windowTitle(), QStringLiteral(" Druckerausgabe"));
    EXPECT_EQ(d->Steuerelement(QStringLiteral("Drucker"))->property("Text").toString(), KORVAT_PDF_Name);
    EXPECT_EQ(d->Steuerelement(QStringLiteral("Port"))->property("Text").toString(), QStringLiteral("FILE:"));
    EXPECT_EQ(d->Steuerelement(QStringLiteral("Orientierung"))->property("SwitchState").toInt(), 1);
    EXPECT_FALSE(d->Steuerelement(QStringLiteral("In_Datei"))->property("Enabled").toBool());
    EXPECT_GT(z.Anzahl_Seiten, 1);
    EXPECT_EQ(static_cast<UVO_2013_Tab2_*>(d->Steuerelement(QStringLiteral("Tab_Seiten")))->get_Tab_Count(),
              z.Anzahl_Seiten);
    // The title panel opens beside its button.
    m->Überschriften_Click();
    d->Anzeige_Zeigen();
    EXPECT_TRUE(d->findChild<QWidget*>(QStringLiteral("Ü_Frame"))->isVisible());
    // Confirming hides the window and leaves the choice.
    m->Drucken_Click();
    d->Anzeige_Zeigen();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(z.Dialog_Result, QStringLiteral("drucken"));
}

TEST_F(Fenster, F1ÖffnetDieHilfe)
{
    int hilfe = 0;
    d->Hilfe = [&] { ++hilfe; };
    // The window's key, whichever field has the focus.
    QShortcut* f1 = nullptr;
    for (QShortcut* s : d->findChildren<QShortcut*>())
        if (s->key() == QKeySequence(Qt::Key_F1)) f1 = s;
    ASSERT_NE(f1, nullptr);
    emit f1->activated();
    EXPECT_EQ(hilfe, 1);
}

TEST_F(Fenster, BildFürDieDurchsicht)
{
    m->Überschriften_Click();
    d->Anzeige_Zeigen();
    QApplication::processEvents();
    const QImage bild = d->grab().toImage();
    EXPECT_EQ(bild.width(), 1280);
    // Kept for review only where KORVAT_GALERIE names a folder; else a folder
    // of the test's own, as another user's picture may stand in /tmp.
    QTemporaryDir eigener;
    const QString ziel = qEnvironmentVariable("KORVAT_GALERIE", eigener.path());
    QDir().mkpath(ziel);
    EXPECT_TRUE(bild.save(ziel + QStringLiteral("/Druck_Dialog.png")));
}

// A page drawn again on the same sheet takes the shadow it drew before: the
// picture is the one drawn in full.
TEST_F(Fenster, VorschauMitGemerktemSchattenGleichtDerGanzGezeichneten)
{
    auto* tabs = static_cast<UVO_2013_Tab2_*>(d->Steuerelement(QStringLiteral("Tab_Seiten")));
    tabs->set_Tab_Index(2);
    tabs->set_Tab_Index(1);
    QApplication::processEvents();
    QWidget* fläche = d->Ausgabe_Größe();
    const QImage gezeigt = fläche->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage erwartet(fläche->size(), QImage::Format_RGB32);
    const Vorschau_Geometrie g = Vorschau_Berechnen(Vorschau_Maße_Von(z, erwartet.width(), erwartet.height()));
    ASSERT_TRUE(g.Gültig);
    QByteArray seite;
    ASSERT_TRUE(Seiten_Datei_Lesen(Seiten_Datei_Name(z.Path_Temp, z.Prozess_Id, 1), seite));
    {
        QPainter p(&erwartet);
        // The corner shows the window's colour, left of and above the shadow.
        Vorschau_Zeichnen(p, g, gezeigt.pixel(0, 0), seite,
                          [](QPainter& q, int l, int t, int r, int b) { Draw_Shadow_Gradient(q, l, t, r, b, 15, 50); });
    }
    EXPECT_EQ(gezeigt, erwartet);
}

namespace {
void Maus(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons knöpfe)
{
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton, knöpfe, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void Klick(QWidget* w)
{
    const QPoint p(w->width() / 2, w->height() / 2);
    Maus(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
    Maus(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
    QApplication::processEvents();
}
void Taste(QWidget* w, int key, const QString& text)
{
    QKeyEvent drücken(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &drücken);
    QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &los);
    QApplication::processEvents();
}
}  // namespace

TEST_F(Fenster, SeitenwahlMitMausUndTastatur)
{
    d->activateWindow();
    Klick(d->Steuerelement(QStringLiteral("Grenzen_Seite")));
    EXPECT_EQ(m->Anzeige.Grenzen_Seite, 1);
    EXPECT_EQ(m->Anzeige.alle_Seiten, 0);
    auto* grenzen = static_cast<Text_Control*>(d->Steuerelement(QStringLiteral("Grenzen")));
    EXPECT_TRUE(grenzen->isEnabled());
    EXPECT_EQ(d->Name_Des_Fokus(), QStringLiteral("Grenzen"));
    QWidget* feld = grenzen->XP_Text();
    grenzen->Let_Text(QString());
    for (const QChar c : QStringLiteral("2-3a "))
        Taste(feld, c.isLetter() ? int(Qt::Key_A) : int(c.unicode()), QString(c));
    EXPECT_EQ(grenzen->Text(), QStringLiteral("2-3"));
    EXPECT_EQ(m->Anzeige.Grenzen, QStringLiteral("2-3"));
    Taste(feld, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(d->Name_Des_Fokus(), QStringLiteral("Drucken"));
    Klick(d->Steuerelement(QStringLiteral("Drucken")));
    EXPECT_EQ(z.Dialog_Result, QStringLiteral("drucken"));
    std::vector<uint8_t> erwartet(size_t(z.Anzahl_Seiten) + 1, 0);
    erwartet[2] = erwartet[3] = 1;
    EXPECT_EQ(z.Druck_Seiten, erwartet);
    EXPECT_FALSE(d->isVisible());
}

// A job sent to the CUPS test queue: one PDF streamed into the job, which the
// queue's filters write into its device file.
using Cups_Druck = Druck_Dialog_Fixture;

TEST_F(Cups_Druck, WarteschlangeErhältDenAuftragUndSchreibtIhreDatei)
{
    Qt_Drucker_Dienst dienst;
    std::string grund;
    const std::optional<Drucker_Eintrag> e = Test_Warteschlange(dienst, grund);
    if (!e) GTEST_SKIP() << grund;
    if (!e->Port.startsWith(QStringLiteral("file:")))
        GTEST_SKIP() << "die Warteschlange schreibt in keine Datei: " << e->Port.toStdString();
    const QString ausgabe = QUrl(e->Port).path();
    QFile::remove(ausgabe);

    protokoll = Zeilen(150);
    Modell_Machen();
    m->Load();
    m->Warten_Auf_Ende();
    ASSERT_GE(z.Anzahl_Seiten, 2);
    z.Drucker_Name = z.Print_Device_Name = Test_Queue;
    z.Druck_Seiten.assign(size_t(z.Anzahl_Seiten) + 1, 1);
    Druck_Umfeld u;
    u.messages = &messages;
    u.Path_Temp = dir.path();
    PDF_Druck_Ausgabe an_cups(z);
    int32_t job = 0;
    QString titel;
    an_cups.Auftrag_Anlegen = [&](const QString& t) {
        titel = t;
        return job = Cups_Auftrag_Anlegen(Test_Queue, t, Cups_Optionen_Von(z));
    };
    an_cups.Auftrag_Senden = [](int32_t j, const QString& pdf, QString& fehler) {
        return Cups_Auftrag_Senden(Test_Queue, j, pdf, fehler);
    };
    Print_Pages(z, u, an_cups);
    for (const auto& meldung : messages.Log()) ADD_FAILURE() << meldung.prompt.toStdString();
    EXPECT_GT(job, 0);
    EXPECT_TRUE(titel.startsWith(QStringLiteral("KORVAT, 1 Kopie, "))) << titel.toStdString();

    // The queue's filters write the device file once the job is done.
    QElapsedTimer uhr;
    uhr.start();
    while (Cups_Job_Offen(job) && uhr.elapsed() < 60000) QThread::msleep(50);
    EXPECT_FALSE(Cups_Job_Offen(job)) << "der Auftrag ist nach einer Minute nicht fertig";
    QFile datei(ausgabe);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << ausgabe.toStdString();
    const QByteArray kopf = datei.read(4);
    EXPECT_TRUE(kopf.startsWith("%!") || kopf.startsWith("%PDF")) << kopf.toStdString();
    EXPECT_GT(datei.size(), 1000);
}

// The worker's reports while a job is composed bring the window up to date
// at most every 50 ms; the report of the finished job at once, with a tab
// for every page and the page count exact, and no timer left running.
TEST_F(Druck_Dialog_Fixture, FortschrittGedrosseltUndEndstandGenau)
{
    protokoll = Zeilen(400);
    Modell_Machen();
    auto uhr = std::make_shared<Manual_Timers>();
    Control_Environment env = Control_Environment::Desktop();
    env.Messages = &messages;
    env.Timers = uhr;
    auto d = std::make_unique<Druck_Dialog>(*m, env);
    d->resize(1280, 800);
    d->Load();
    d->show();
    // The worker has reported every page once it has ended.
    m->Warten_Auf_Ende();
    QApplication::processEvents();
    ASSERT_GT(z.Anzahl_Seiten, 3);
    auto* tabs = static_cast<UVO_2013_Tab2_*>(d->Steuerelement(QStringLiteral("Tab_Seiten")));
    EXPECT_EQ(tabs->get_Tab_Count(), z.Anzahl_Seiten);
    const QString anzahl = QStringLiteral("Seitenanzahl: ") + QString::number(z.Anzahl_Seiten);
    const auto labels = d->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == anzahl; }));
    EXPECT_EQ(uhr->Running(), 0);
    d.reset();
}

// Before a page has been written the preview shows the wait banner alone:
// the first and last buttons come with a job of two pages, on page 1
// "Anfang" off and "Ende" on, and the banner goes once the job is composed.
TEST_F(Druck_Dialog_Fixture, VorDerErstenSeiteNurDasBannerDanachAnfangUndEnde)
{
    protokoll = Zeilen(400);
    Modell_Machen();
    Control_Environment env = Control_Environment::Desktop();
    env.Messages = &messages;
    auto d = std::make_unique<Druck_Dialog>(*m, env);
    d->resize(1280, 800);
    d->Load();
    d->show();
    // No report of the worker has been taken over yet: no page is shown.
    QWidget* anfang = d->Steuerelement(QStringLiteral("Anfang_Button"));
    QWidget* ende = d->Steuerelement(QStringLiteral("Ende_Button"));
    QWidget* banner = d->Steuerelement(QStringLiteral("Vorschau_Button"));
    EXPECT_TRUE(banner->isVisible());
    EXPECT_FALSE(anfang->isVisible());
    EXPECT_FALSE(ende->isVisible());
    m->Warten_Auf_Ende();
    QApplication::processEvents();
    ASSERT_GT(z.Anzahl_Seiten, 1);
    EXPECT_EQ(z.Akt_Seite, 1);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(anfang->isVisible());
    EXPECT_FALSE(anfang->isEnabled());
    EXPECT_TRUE(ende->isVisible());
    EXPECT_TRUE(ende->isEnabled());
    d.reset();
}

// A job asks the queue for the sheet the pages were laid out on, its
// orientation and the chosen quality where the queue offers it; the
// queue "KORVAT_Test" lists 150 to 2400 dpi and the quality "normal" only.
TEST(CupsAuftrag, TrägtPapierAusrichtungUndQualität)
{
    Qt_Drucker_Dienst dienst;
    std::string grund;
    if (!Test_Warteschlange(dienst, grund)) GTEST_SKIP() << grund;
    struct Fall {
        const char* name;
        double breite, höhe;
        int16_t orientierung, qualität;
        const char* media;
        const char* ausrichtung;
        const char* auflösung;      // "" none
        const char* druckqualität;  // "" none
    };
    const Fall fälle[] = {
        {"A3 quer, 600 dpi", 420, 297, 2, 600, "iso_a3_297x420mm", "landscape", "600dpi", ""},
        {"A4 hoch, mittlere Auflösung", 210, 297, 1, -3, "iso_a4_210x297mm", "portrait", "", "normal"},
        {"A4 quer, hohe Auflösung nicht angeboten", 297, 210, 2, -4, "iso_a4_210x297mm", "landscape", "", ""},
        {"A4 hoch, 700 dpi nicht angeboten", 210, 297, 1, 700, "iso_a4_210x297mm", "portrait", "", ""},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Druck_Zustand z;
        z.Druck_DM.daten = QByteArray(DM_Größe_Eigen, 0);
        z.Druck_DM.Set16(DM_Feld::Orientation, f.orientierung);
        z.Druck_DM.Set16(DM_Feld::Print_Quality, f.qualität);
        z.Druck_DM.Set16(DM_Feld::Copies, 2);
        z.Geometrie.Paper_Width_MM = float(f.breite);
        z.Geometrie.Paper_Height_MM = float(f.höhe);
        z.Grau = true;
        const int32_t job = Cups_Auftrag_Anlegen(Test_Queue, QStringLiteral("KORVAT Test"), Cups_Optionen_Von(z));
        ASSERT_GT(job, 0);
        const std::map<std::string, std::string> a = Job_Attribute(Test_Queue, job);
#if __has_include(<cups/cups.h>)
        cupsCancelJob(Test_Queue.toUtf8().constData(), job);
#endif
        ASSERT_FALSE(a.empty());
        auto wert = [&a](const char* name) {
            const auto i = a.find(name);
            return i == a.end() ? std::string() : i->second;
        };
        EXPECT_EQ(wert("media"), f.media);
        EXPECT_EQ(wert("orientation-requested"), f.ausrichtung);
        EXPECT_EQ(wert("printer-resolution"), f.auflösung);
        EXPECT_EQ(wert("print-quality"), f.druckqualität);
        EXPECT_EQ(wert("copies"), "2");
        EXPECT_EQ(wert("print-color-mode"), "monochrome");
    }
}

// A queue added while the program runs is offered the next time the dialog
// reads the printers.
TEST(QtDruckerDienst, NeueWarteschlangeBeimNächstenLesen)
{
    Qt_Drucker_Dienst dienst;
    std::string grund;
    if (!Test_Warteschlange(dienst, grund)) GTEST_SKIP() << grund;
    QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"));
    if (lpadmin.isEmpty())
        lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")});
    if (lpadmin.isEmpty()) GTEST_SKIP() << "lpadmin fehlt";
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    const QString neu = QStringLiteral("KORVAT_Neu_") + QString::number(QCoreApplication::applicationPid());
    auto da = [&] {
        const auto l = dienst.Drucker();
        return std::any_of(l.begin(), l.end(), [&](const Drucker_Eintrag& e) { return e.Name == neu; });
    };
    EXPECT_FALSE(da());
    ASSERT_EQ(QProcess::execute(lpadmin, {QStringLiteral("-h"), server, QStringLiteral("-p"), neu, QStringLiteral("-E"),
                                          QStringLiteral("-v"), QStringLiteral("file:///dev/null")}),
              0);
    EXPECT_FALSE(da());  // read when the service was made
    dienst.Neu_Lesen();
    EXPECT_TRUE(da());
    EXPECT_EQ(dienst.Drucker().back().Name, KORVAT_PDF_Name);
    QProcess::execute(lpadmin, {QStringLiteral("-h"), server, QStringLiteral("-x"), neu});
    dienst.Neu_Lesen();
    EXPECT_FALSE(da());
}

// Escape, wherever the focus is, closes the dialog as its close box does.
TEST_F(Fenster, EscapeClosesTheDialogAsItsCloseBox)
{
    d->activateWindow();
    QApplication::processEvents();
    QWidget* feld = d->Steuerelement(QStringLiteral("Copies"));
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
}

// Enter in every field goes to the field the field names or, where it names
// none or that one takes no focus now, to the next enabled input field in
// tab order: never onto a switch or a button the next Enter would turn or
// press, but from the range of pages to "Drucken", as that field says. With
// the PDF printer the copies are closed; "Alle Seiten" closes the range of
// pages, "Überschriften" opens the title lines.
TEST_F(Fenster, EnterGehtInJedemFeldZumNächstenEingabefeld)
{
    d->activateWindow();
    QApplication::processEvents();
    ASSERT_FALSE(d->Steuerelement(QStringLiteral("Copies"))->isEnabled());
    struct Fall {
        const char* feld;
        const char* ziel;
    };
    const auto gang = [&](std::initializer_list<Fall> fälle) {
        for (const Fall& f : fälle) {
            Set_Focus_Safe(d->Steuerelement(QString::fromUtf8(f.feld)));
            QApplication::processEvents();
            ASSERT_EQ(d->Name_Des_Fokus(), QString::fromUtf8(f.feld));
            Taste(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
            EXPECT_EQ(d->Name_Des_Fokus(), QString::fromUtf8(f.ziel)) << f.feld;
        }
    };
    gang({{"Drucker", "Paper"},
          {"Port", "Paper"},
          {"Paper", "Bin"},
          {"Bin", "Qualität"},
          {"Qualität", "R_links"},
          {"R_links", "R_oben"},
          {"R_oben", "R_unten"},
          {"R_rechts", "R_unten"},
          {"R_unten", "Grenzen"},
          {"Grenzen", "Drucken"}});
    Klick(d->Steuerelement(QStringLiteral("alle_Seiten")));
    gang({{"R_unten", "Drucker"}});
    Klick(d->Steuerelement(QStringLiteral("Überschriften")));
    EXPECT_EQ(d->Name_Des_Fokus(), QStringLiteral("Text1"));
    gang({{"Text1", "Text2"}, {"Text2", "Text3"}, {"Text3", "Text4"}, {"Text4", "Text1"}, {"R_unten", "Text1"}});
    EXPECT_EQ(z.Print_Reverse, 0);
}

// The number boxes of the printer side: keys filtered, a number over the
// bound refused with the box's message and the focus kept, the bound taken
// when the box is left, one message for each thing that happens.
class Zahlenfelder : public Fenster {
protected:
    UVO_2013_TextSpin_* Feld(const char* name)
    {
        return static_cast<UVO_2013_TextSpin_*>(d->Steuerelement(QString::fromLatin1(name)));
    }
    // Focus into the box (its whole text selected) and type.
    void Tippen(const char* name, const QString& text)
    {
        UVO_2013_TextSpin_* f = Feld(name);
        f->XP_Text()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(d->Name_Des_Fokus(), QString::fromLatin1(name));
        static_cast<QLineEdit*>(f->XP_Text())->selectAll();
        Taste(f->XP_Text(), Qt::Key_Backspace, QStringLiteral("\b"));
        for (const QChar c : text) {
            const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
            Taste(f->XP_Text(), key, QString(c));
        }
    }
    float Gespeichert_Links()
    {
        m->Definitionen().Schreiben_Abwarten();
        Druck_Definitionen dd;
        dd.DD_Datei = z.DD_Datei;
        dd.Load_DD();
        return dd.DD_Liste.empty() ? -1.0f : dd.DD_Liste[0].Rand_Links;
    }
    std::vector<QString> Titel() const
    {
        std::vector<QString> t;
        for (const auto& e : messages.Log()) t.push_back(e.title);
        return t;
    }
    void SetUp() override
    {
        Fenster::SetUp();
        d->activateWindow();
        QApplication::processEvents();
        messages.Clear_Log();
    }
};

TEST_F(Zahlenfelder, FilterLässtNurZiffernUndEinenPunktDurch)
{
    struct Fall {
        const char* feld;
        const char* getippt;
        const char* steht;
    };
    const Fall fälle[] = {
        {"R_oben", "1,5,3", "1.53"},   {"R_oben", "1.2.3", "1.23"},  {"R_oben", "ab-x", ""},
        {"R_unten", "12,25", "12.25"}, {"R_unten", "7-,a,5", "7.5"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.getippt);
        Tippen(f.feld, QString::fromUtf8(f.getippt));
        EXPECT_EQ(Feld(f.feld)->Text(), QString::fromUtf8(f.steht));
    }
    // The copies take whole numbers only (the PDF printer makes one copy,
    // so the box is closed here).
    EXPECT_TRUE(Feld("Copies")->RangeFlag());
    EXPECT_EQ(Feld("Copies")->Range(), QStringLiteral("0123456789"));
    // Enter formats to one decimal and moves on; the margin is taken.
    Tippen("R_oben", QStringLiteral("1,5,3"));
    Taste(Feld("R_oben")->XP_Text(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Feld("R_oben")->Text(), QStringLiteral("1.5"));
    EXPECT_NE(d->Name_Des_Fokus(), QStringLiteral("R_oben"));
    EXPECT_FLOAT_EQ(z.Druck_Rand_Oben, 1.5f);
    EXPECT_TRUE(messages.Log().empty());
}

// Left by Tab, the box sets the number back to its bound, and the bound is
// the margin, in the window and in the file; the box's message is the only
// one (no room left on the sheet is told over the preview), and the box
// keeps the focus.
TEST_F(Zahlenfelder, RandÜberDemHöchstwertMitTabWirdDieGrenzeMitEinerMeldung)
{
    Tippen("R_links", QStringLiteral("2000"));
    Taste(Feld("R_links")->XP_Text(), Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(Titel(), std::vector<QString>{QStringLiteral("Maximaler Eingabewert überschritten")});
    EXPECT_EQ(Feld("R_links")->Text(), QStringLiteral("1000.0"));
    EXPECT_EQ(d->Name_Des_Fokus(), QStringLiteral("R_links"));
    EXPECT_EQ(z.Druck_Rand_Links, 1000.0f);
    EXPECT_EQ(Gespeichert_Links(), 1000.0f);
    EXPECT_TRUE(m->Anzeige.Banner);
    EXPECT_EQ(m->Anzeige.Banner_Text, Druck_Anzeige::Kein_Platz_Text);
    // Left again: nothing new to take, nothing more to tell.
    Taste(Feld("R_links")->XP_Text(), Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_NE(d->Name_Des_Fokus(), QStringLiteral("R_links"));
    EXPECT_EQ(Gespeichert_Links(), 1000.0f);
    EXPECT_EQ(messages.Log().size(), 1u);
}

TEST_F(Zahlenfelder, EnterÜberDemHöchstwertEineMeldung)
{
    Tippen("R_links", QStringLiteral("3000"));
    Taste(Feld("R_links")->XP_Text(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Feld("R_links")->Text(), QStringLiteral("1000.0"));
    EXPECT_EQ(d->Name_Des_Fokus(), QStringLiteral("R_oben"));
    EXPECT_EQ(z.Druck_Rand_Links, 1000.0f);
    EXPECT_EQ(Gespeichert_Links(), 1000.0f);
    EXPECT_EQ(Titel(), std::vector<QString>{QStringLiteral("Maximaler Eingabewert überschritten")});
}

TEST_F(Zahlenfelder, AbwärtsBeiNullMeldetUndBehältDenFokus)
{
    for (const char* name : {"R_oben", "R_rechts"}) {
        SCOPED_TRACE(name);
        messages.Clear_Log();
        UVO_2013_TextSpin_* f = Feld(name);
        Tippen(name, QStringLiteral("0"));
        Maus(f->Down_Button(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        Maus(f->Down_Button(), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
        QApplication::processEvents();
        EXPECT_EQ(Titel(), std::vector<QString>{QStringLiteral("Minimaler Eingabewert unterschritten")});
        EXPECT_EQ(f->Text(), QStringLiteral("0.0"));
        EXPECT_EQ(d->Name_Des_Fokus(), QString::fromLatin1(name));
        // The next digit lands in this box, over the selected bound.
        Taste(f->XP_Text(), '7', QStringLiteral("7"));
        EXPECT_EQ(f->Text(), QStringLiteral("7"));
    }
}

// A margin over its bound, however the box is left (Tab, Enter, a click into
// another margin), is told over the number typed: while the message is open
// the box shows it and the margin, the output area and the pages stay as
// they were, though the message runs the events as a message box of the
// desktop does (the composition's reports among them); once it is closed
// the box shows the bound, the margin is the bound and the pages are
// composed for it.
TEST_F(Zahlenfelder, DieMeldungStehtÜberDemGetipptenUndDieGrenzeFolgtIhr)
{
    auto* bereich = d->findChild<QLabel*>(QStringLiteral("Ausgabebereich"));
    ASSERT_NE(bereich, nullptr);
    // A4 across on the PDF printer at 600 dpi: the sheet in whole dots,
    // 297 mm = 7016 dots = 297.0107 mm by 210 mm = 4961 dots = 210.0157 mm;
    // out of reach 1/6 inch = 100 dots = 4.2333 mm left and top, and what
    // the 297 - 2 x 4.2333 by 210 - 2 x 4.2333 mm printable leave right
    // (4.2440) and bottom (4.2490). Margins of 0: 297.0107 - 4.2440 - 4.2333
    // = 288.53 by 210.0157 - 4.2490 - 4.2333 = 201.53. A margin of 1000 mm:
    // left 297.0107 - 4.2440 - 1000 = -707.23, right 297.0107 - 1000 - 4.2333
    // = -707.22, top 210.0157 - 4.2490 - 1000 = -794.23, bottom
    // 210.0157 - 1000 - 4.2333 = -794.22.
    const QString frei = QStringLiteral("Ausgabebereich: 288.53 x 201.53");
    const QString mit_rand[] = {
        QStringLiteral("Ausgabebereich: -707.23 x 201.53"), QStringLiteral("Ausgabebereich: -707.22 x 201.53"),
        QStringLiteral("Ausgabebereich: 288.53 x -794.23"), QStringLiteral("Ausgabebereich: 288.53 x -794.22")};
    ASSERT_EQ(bereich->text(), frei);
    float* rand[] = {&z.Druck_Rand_Links, &z.Druck_Rand_Rechts, &z.Druck_Rand_Oben, &z.Druck_Rand_Unten};
    const char* namen[] = {"R_links", "R_rechts", "R_oben", "R_unten"};
    enum class Weg { Tab, Enter, Klick };
    struct Fall {
        int feld;
        Weg weg;
    };
    std::vector<Fall> fälle;
    for (int i = 0; i < 4; ++i)
        for (Weg w : {Weg::Tab, Weg::Enter, Weg::Klick}) fälle.push_back({i, w});
    for (const Fall& f : fälle) {
        const QString name = QString::fromLatin1(namen[f.feld]);
        SCOPED_TRACE(name.toStdString() + (f.weg == Weg::Tab ? " Tab" : f.weg == Weg::Enter ? " Enter" : " Klick"));
        UVO_2013_TextSpin_* feld = Feld(namen[f.feld]);
        struct Stand {
            QString gezeigt, bereich;
            float rand = -1;
            bool kein_platz = false;
            int kompositionen = 0;
            bool fokus_in_meldung = false;
        } offen;
        messages.Clear_Log();
        messages.While_Open = [&](const QString&) {
            QWidget meldung;
            auto* ok = new QPushButton(QStringLiteral("OK"), &meldung);
            meldung.show();
            meldung.activateWindow();
            ok->setFocus();
            QApplication::processEvents();
            offen.fokus_in_meldung = QApplication::focusWidget() == ok;
            m->Warten_Auf_Ende();
            QApplication::processEvents();
            offen.gezeigt = feld->XP_Text()->text();
            offen.bereich = bereich->text();
            offen.rand = *rand[f.feld];
            offen.kein_platz = m->Anzeige.Banner_Text == Druck_Anzeige::Kein_Platz_Text;
            offen.kompositionen = m->Kompositionen();
            meldung.close();
            d->activateWindow();
            QApplication::processEvents();
        };
        const int vorher = m->Kompositionen();
        Tippen(namen[f.feld], QStringLiteral("1500"));
        if (f.weg == Weg::Tab)
            Taste(feld->XP_Text(), Qt::Key_Tab, QStringLiteral("\t"));
        else if (f.weg == Weg::Enter)
            Taste(feld->XP_Text(), Qt::Key_Return, QStringLiteral("\r"));
        else
            QTest::mouseClick(Feld(f.feld == 2 ? "R_unten" : "R_oben")->XP_Text(), Qt::LeftButton);
        QApplication::processEvents();
        messages.While_Open = nullptr;
        m->Warten_Auf_Ende();
        QApplication::processEvents();
        EXPECT_EQ(Titel(), std::vector<QString>{QStringLiteral("Maximaler Eingabewert überschritten")});
        EXPECT_TRUE(offen.fokus_in_meldung);
        EXPECT_EQ(offen.gezeigt, QStringLiteral("1500.0"));
        EXPECT_EQ(offen.rand, 0.0f);
        EXPECT_EQ(offen.bereich, frei);
        EXPECT_FALSE(offen.kein_platz);
        EXPECT_EQ(offen.kompositionen, vorher);
        EXPECT_EQ(feld->XP_Text()->text(), QStringLiteral("1000.0"));
        EXPECT_EQ(*rand[f.feld], 1000.0f);
        EXPECT_EQ(bereich->text(), mit_rand[f.feld]);
        // No room left on the sheet: the preview tells so.
        EXPECT_TRUE(m->Anzeige.Banner);
        EXPECT_EQ(m->Anzeige.Banner_Text, Druck_Anzeige::Kein_Platz_Text);
        // Enter moves on once the bound is in; Tab and a click leave the box
        // holding the focus with its message.
        if (f.weg == Weg::Enter)
            EXPECT_NE(d->Name_Des_Fokus(), name);
        else
            EXPECT_EQ(d->Name_Des_Fokus(), name);
        // The margin back to 0 for the next case.
        Tippen(namen[f.feld], QStringLiteral("0"));
        Taste(feld->XP_Text(), Qt::Key_Tab, QStringLiteral("\t"));
        m->Warten_Auf_Ende();
        QApplication::processEvents();
        ASSERT_EQ(bereich->text(), frei);
    }
}

namespace {
// What the printer's settings window offers to change: its fields, without
// the dialog's own buttons.
QStringList Angeboten(QDialog& fenster)
{
    QStringList namen;
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        const bool feld = qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                          qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) ||
                          qobject_cast<QRadioButton*>(w) || qobject_cast<QGroupBox*>(w);
        if (feld && w->isVisibleTo(&fenster) && !qobject_cast<QLineEdit*>(w->parentWidget())) namen << w->objectName();
    }
    namen.sort();
    return namen;
}

// The printers whose settings window the print dialog opens: "KORVAT PDF",
// and the test queue where the CUPS test server runs.
std::vector<QString> Drucker_Mit_A3(Qt_Drucker_Dienst& dienst)
{
    std::vector<QString> namen{KORVAT_PDF_Name};
    std::string grund;
    if (const auto e = Test_Warteschlange(dienst, grund)) namen.push_back(e->Name);
    return namen;
}
}  // namespace

// A printer's settings open on the sheet and the orientation the print
// dialog has (A3 across), offer only them, and OK without a change gives
// back the settings as they were; a change comes back as chosen, and
// "Abbrechen" changes nothing.
TEST(DruckerEigenschaften, ÖffnenAufBlattUndLageUndBietenNurSieAn)
{
    Qt_Drucker_Dienst dienst;
    for (const QString& name : Drucker_Mit_A3(dienst)) {
        SCOPED_TRACE(name.toStdString());
        DM_Bytes ein;
        ASSERT_TRUE(dienst.Standard_Block(name, ein));
        ein.Set16(DM_Feld::Paper_Size, 8);  // A3
        ein.Set16(DM_Feld::Orientation, 2);
        DM_Bytes a3_quer;
        ASSERT_EQ(dienst.Block_Mischen(name, ein, a3_quer), 1);
        struct Fall {
            const char* was;
            std::function<void(Drucker_Eigenschaften&)> tun;
            int32_t antwort;
            int16_t papier, lage;
        };
        const Fall fälle[] = {
            {"OK ohne Änderung", [](Drucker_Eigenschaften& f) { f.accept(); }, 1, 8, 2},
            {"A4 hoch",
             [](Drucker_Eigenschaften& f) {
                 f.Papier()->setCurrentIndex(f.Papier()->findData(9));
                 f.Hochformat()->setChecked(true);
                 f.accept();
             },
             1, 9, 1},
            {"Abbrechen",
             [](Drucker_Eigenschaften& f) {
                 f.Querformat()->setChecked(false);
                 f.Hochformat()->setChecked(true);
                 f.reject();
             },
             2, 8, 2},
        };
        for (const Fall& fall : fälle) {
            SCOPED_TRACE(fall.was);
            QString gezeigt;
            bool quer = false;
            QStringList angeboten;
            dienst.Bei_Eigenschaften = [&](Drucker_Eigenschaften& f) {
                f.show();
                // For review where KORVAT_GALERIE names a folder.
                if (qEnvironmentVariableIsSet("KORVAT_GALERIE") && name == KORVAT_PDF_Name)
                    f.grab().save(qEnvironmentVariable("KORVAT_GALERIE") +
                                  QStringLiteral("/Drucker_Eigenschaften.png"));
                gezeigt = f.Papier()->currentText();
                quer = f.Querformat()->isChecked() && !f.Hochformat()->isChecked();
                angeboten = Angeboten(f);
                fall.tun(f);
            };
            DM_Bytes aus = a3_quer;
            EXPECT_EQ(dienst.Eigenschaften(name, a3_quer, aus), fall.antwort);
            EXPECT_EQ(gezeigt, QStringLiteral("A3"));
            EXPECT_TRUE(quer);
            EXPECT_EQ(angeboten, (QStringList{QStringLiteral("Hochformat"), QStringLiteral("Papier"),
                                              QStringLiteral("Querformat")}));
            EXPECT_EQ(aus.dmPaperSize(), fall.papier);
            EXPECT_EQ(aus.dmOrientation(), fall.lage);
            if (fall.papier == 8) {
                EXPECT_EQ(aus, a3_quer);
            }
        }
    }
}

// Enter confirms the printer's settings wherever the focus stands: on the
// orientation reached by its access key, on the closed list of sheets, on
// "OK"; on "Abbrechen" it presses that. In the open list it only picks the
// sheet, and the next Enter confirms.
TEST(DruckerEigenschaften, EnterBestätigtVonJedemFeld)
{
    const Drucker_Beschreibung pdf = KORVAT_PDF_Drucker();
    DM_Bytes a4_hoch;
    a4_hoch.daten = QByteArray(DM_Größe_Eigen, '\0');
    a4_hoch.Set16(DM_Feld::Paper_Size, 9);
    a4_hoch.Set16(DM_Feld::Orientation, 1);
    const int a4 = [&] {
        for (size_t i = 0; i < pdf.Papiere.size(); ++i)
            if (pdf.Papiere[i].Nummer == 9) return int(i);
        return -1;
    }();
    ASSERT_GE(a4, 0);
    ASSERT_LT(size_t(a4 + 1), pdf.Papiere.size());
    const int16_t nach_a4 = pdf.Papiere[size_t(a4 + 1)].Nummer;
    struct Fall {
        const char* was;
        std::function<void(Drucker_Eigenschaften&)> hin;  // where the focus goes before Enter
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        QDialog::DialogCode ergebnis;
        int16_t lage;
    };
    const auto zugriff = [](Qt::Key k) {
        return [k](Drucker_Eigenschaften&) { QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier); };
    };
    const auto knopf = [](const QString& text) {
        return [text](Drucker_Eigenschaften& f) {
            for (QPushButton* b : f.findChildren<QPushButton*>())
                if (b->text() == text) b->setFocus(Qt::TabFocusReason);
        };
    };
    const Fall fälle[] = {
        {"Querformat über Alt+Q, Return", zugriff(Qt::Key_Q), Qt::Key_Return, Qt::NoModifier, QDialog::Accepted, 2},
        {"Querformat über Alt+Q, Enter des Ziffernblocks", zugriff(Qt::Key_Q), Qt::Key_Enter, Qt::KeypadModifier,
         QDialog::Accepted, 2},
        {"Hochformat über Alt+H", zugriff(Qt::Key_H), Qt::Key_Return, Qt::NoModifier, QDialog::Accepted, 1},
        {"Papierformat", [](Drucker_Eigenschaften& f) { f.Papier()->setFocus(); }, Qt::Key_Return, Qt::NoModifier,
         QDialog::Accepted, 1},
        {"OK", knopf(QStringLiteral("OK")), Qt::Key_Return, Qt::NoModifier, QDialog::Accepted, 1},
        {"Abbrechen", knopf(QStringLiteral("&Abbrechen")), Qt::Key_Return, Qt::NoModifier, QDialog::Rejected, 1},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.was);
        Drucker_Eigenschaften f(pdf, a4_hoch);
        ASSERT_TRUE(Aktiv_Gezeigt(f));
        fall.hin(f);
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        QTest::keyClick(fokus, fall.taste, fall.mit);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), fall.ergebnis);
        EXPECT_EQ(f.Block().dmOrientation(), fall.lage);
        EXPECT_EQ(f.Block().dmPaperSize(), 9);
    }
    // The open list: Down and Enter pick the next sheet and close the list only.
    Drucker_Eigenschaften f(pdf, a4_hoch);
    ASSERT_TRUE(Aktiv_Gezeigt(f));
    f.Papier()->setFocus();
    f.Papier()->showPopup();
    QWidget* liste = f.Papier()->view();
    ASSERT_TRUE(liste->isVisible());
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Return);
    EXPECT_FALSE(liste->isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Block().dmPaperSize(), nach_a4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Block().dmPaperSize(), nach_a4);
}

// In the print dialog: paper A3 chosen, "…", OK without a change: the dialog
// keeps A3 across, composes nothing anew and leaves the stored definition
// as it is.
TEST_F(Druck_Dialog_Fixture, EigenschaftenOhneÄnderungBehaltenBlattUndDefinition)
{
    Qt_Drucker_Dienst dienst;
    for (const QString& name : Drucker_Mit_A3(dienst)) {
        SCOPED_TRACE(name.toStdString());
        z = Druck_Zustand();
        z.Druck_Art = Druck_Arten::Gesamt_Berechnungsprotokoll;
        z.DD_Datei = dir.filePath(QStringLiteral("DDUVO/Protokoll_%1.DDUVO").arg(name == KORVAT_PDF_Name ? 1 : 2));
        z.DD_Orientierung = 2;
        Modell_Machen(nullptr, &dienst);
        Control_Environment env = Control_Environment::Desktop();
        env.Messages = &messages;
        auto d = std::make_unique<Druck_Dialog>(*m, env);
        d->resize(1280, 800);
        d->Load();
        m->Warten_Auf_Ende();
        const std::vector<Drucker_Eintrag> drucker = dienst.Drucker();
        const auto e =
            std::find_if(drucker.begin(), drucker.end(), [&](const Drucker_Eintrag& x) { return x.Name == name; });
        ASSERT_NE(e, drucker.end());
        m->Drucker_Click(int32_t(e - drucker.begin()), int32_t(e - drucker.begin()));
        const auto a3 = std::find(m->Papier_Nummern.begin(), m->Papier_Nummern.end(), int16_t(8));
        ASSERT_NE(a3, m->Papier_Nummern.end());
        m->Paper_Click(int32_t(a3 - m->Papier_Nummern.begin()), 0);
        m->Warten_Auf_Ende();
        d->Anzeige_Zeigen();
        d->show();
        QApplication::processEvents();
        ASSERT_EQ(m->Anzeige.Paper, QStringLiteral("A3"));
        ASSERT_EQ(m->Anzeige.Orientierung, 1);
        // The file as the dialog stored it: a write puts a new file in its
        // place (written beside and renamed).
        QFile datei(z.DD_Datei);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray vorher = datei.readAll();
        datei.close();
        struct stat alt {};
        ASSERT_EQ(::stat(QFile::encodeName(z.DD_Datei).constData(), &alt), 0);
        const int kompositionen = m->Kompositionen();
        QString gezeigt;
        dienst.Bei_Eigenschaften = [&](Drucker_Eigenschaften& f) {
            gezeigt = f.Papier()->currentText() + (f.Querformat()->isChecked() ? QStringLiteral(" quer") : QString());
            f.accept();
        };
        Klick(d->Steuerelement(QStringLiteral("Eigenschaften")));
        dienst.Bei_Eigenschaften = nullptr;
        m->Warten_Auf_Ende();
        EXPECT_EQ(gezeigt, QStringLiteral("A3 quer"));
        EXPECT_EQ(m->Anzeige.Paper, QStringLiteral("A3"));
        EXPECT_EQ(m->Anzeige.Orientierung, 1);
        EXPECT_EQ(m->DM_Aktuell.dmPaperSize(), 8);
        EXPECT_EQ(m->Kompositionen(), kompositionen);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.readAll(), vorher);
        datei.close();
        struct stat neu {};
        ASSERT_EQ(::stat(QFile::encodeName(z.DD_Datei).constData(), &neu), 0);
        EXPECT_EQ(neu.st_ino, alt.st_ino);
        EXPECT_EQ(neu.st_mtim.tv_sec, alt.st_mtim.tv_sec);
        EXPECT_EQ(neu.st_mtim.tv_nsec, alt.st_mtim.tv_nsec);
        d.reset();
        m.reset();
    }
}

namespace {

// A shown part of the left column: its name and where it stands.
struct Teil {
    QString name;
    QRect ort;
};

std::string Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

std::string Text(const Teil& t) { return t.name.toStdString() + " " + Text(t.ort); }

// The print dialog's left column on low screens: a screen of 1280 x 720
// pixels (2560 x 1440 scaled by 2, 1920 x 1080 by 1.5) less a desktop's
// panel leaves the dialog less than the column is designed for.
class Spalte : public Fenster {
protected:
    // The shown widgets of the dialog left of the page tabs, in the
    // dialog's pixels (the column's in the area it scrolls in), each cut to
    // that column (a group's line runs on under the tabs).
    std::vector<Teil> Teile() const
    {
        const int rechts = Ort("Tab_Seiten").x();
        QList<QWidget*> alle = d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (const auto* spalte = d->findChild<QWidget*>(QStringLiteral("Spalte_Inhalt")))
            alle += spalte->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        std::vector<Teil> teile;
        for (QWidget* w : alle) {
            const QRect ort(w->mapTo(d.get(), QPoint(0, 0)), w->size());
            if (!w->isVisible() || ort.x() >= rechts || w->objectName() == QStringLiteral("Spalte")) continue;
            QString name = Steuerelement_Name(w, d.get());
            if (auto* l = qobject_cast<QLabel*>(w); l && name.isEmpty()) name = l->text();
            teile.push_back({name, ort.intersected(QRect(0, 0, rechts, d->height()))});
        }
        return teile;
    }
    QRect Ort(const char* name) const
    {
        const QWidget* w = d->Steuerelement(QString::fromUtf8(name));
        return QRect(w->mapTo(d.get(), QPoint(0, 0)), w->size());
    }
};

}  // namespace

// 720 pixels less a panel, less the window's title: at every height down
// to 600 every control of the column, "Drucken" and the line above it
// stand inside the dialog, none over another, the page count above
// "Drucken"; the title panel opens inside the dialog.
TEST_F(Spalte, PasstAufNiedrigeBildschirme)
{
    for (const int höhe : {720, 700, 680, 660, 640, 620, 600}) {
        SCOPED_TRACE(höhe);
        Zeigen(1280, höhe);
        const std::vector<Teil> teile = Teile();
        // Every group, field and size of the column is among them.
        ASSERT_GE(teile.size(), size_t(40));
        for (size_t i = 0; i < teile.size(); ++i) {
            EXPECT_TRUE(d->rect().contains(teile[i].ort)) << Text(teile[i]);
            for (size_t j = i + 1; j < teile.size(); ++j)
                EXPECT_FALSE(teile[i].ort.intersects(teile[j].ort)) << Text(teile[i]) << " / " << Text(teile[j]);
        }
        EXPECT_LT(Ort("Seitenanzahl").bottom(), Ort("Line_Drucken").top());
        EXPECT_EQ(Ort("Drucken").bottom(), höhe - 1 - 5);
        // A field keeps room for its text.
        EXPECT_GE(Ort("Port").height(), 20);
        EXPECT_GE(Ort("Seitenanzahl").height(), 16);
        // The title panel opens beside its button, inside the dialog.
        m->Überschriften_Click();
        d->Anzeige_Zeigen();
        const QWidget* titel = d->findChild<QWidget*>(QStringLiteral("Ü_Frame"));
        ASSERT_TRUE(titel->isVisible());
        EXPECT_EQ(titel->y(), Ort("Überschriften").y());
        EXPECT_TRUE(d->rect().contains(titel->geometry())) << Text(titel->geometry());
    }
}

// Lower than the column at its tightest (a screen of 1366 x 768 at 150 %,
// 512 pixels high, less a title bar): the column scrolls above "Drucken",
// beside its scroll bar; the keys on its last control bring the sizes below
// it into view, and on its first the printer's group above it.
TEST_F(Spalte, ZuNiedrigRolltSieÜberDrucken)
{
    Zeigen(1280, 480);
    const auto* spalte = d->findChild<QScrollArea*>(QStringLiteral("Spalte"));
    ASSERT_TRUE(spalte);
    const QRect sicht(spalte->viewport()->mapTo(d.get(), QPoint(0, 0)), spalte->viewport()->size());
    EXPECT_EQ(Text(sicht), Text(QRect(0, 0, 300, 480 - 44)));
    EXPECT_EQ(Ort("Drucken").bottom(), 480 - 1 - 5);
    EXPECT_EQ(Ort("Line_Drucken").y(), 480 - 44);
    EXPECT_GE(Ort("Tab_Seiten").x(), spalte->geometry().right() + 1);
    d->activateWindow();
    QApplication::setActiveWindow(d.get());
    d->Steuerelement(QStringLiteral("Grenzen_Seite"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Each cut to the column (a group's line runs on under the tabs).
    const auto gezeigt = [&](const char* n) { return sicht.contains(Ort(n).intersected(QRect(0, 0, 300, 480))); };
    for (const char* n : {"Line_Abmessungen", "Ausgabegröße", "akt_Druckbereich", "max_Bereich", "Ausgabebereich",
                          "Seitenanzahl", "Grenzen_Seite"})
        EXPECT_TRUE(gezeigt(n)) << n << " " << Text(Ort(n));
    EXPECT_LT(Ort("Drucker").bottom(), sicht.top());
    d->Steuerelement(QStringLiteral("Drucker"))->setFocus(Qt::BacktabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(gezeigt("Line_Drucker")) << Text(Ort("Line_Drucker"));
    EXPECT_TRUE(gezeigt("Drucker"));
}

// The title panel at the top and right edge of "Überschriften", right of
// the column's scroll bar where the column scrolls: within the dialog on
// every screen, lower where the button stands too low for it, its fields
// narrower where the dialog is too narrow (683 x 340: 1366 x 768 at 200 %),
// its five switches shown on it, over neither the bar nor "Drucken".
TEST_F(Spalte, DieÜberschriftenLiegenImDialogNebenDerSpalte)
{
    for (const QSize größe : {QSize(1280, 720), QSize(1280, 480), QSize(683, 340)}) {
        SCOPED_TRACE(größe.width() * 10000 + größe.height());
        // (A dialog made narrower than 800 takes the work area as it loads.)
        Zeigen(std::max(800, größe.width()), größe.height());
        d->setFixedSize(größe);
        m->Überschriften_Click();
        d->Anzeige_Zeigen();
        const QWidget* titel = d->findChild<QWidget*>(QStringLiteral("Ü_Frame"));
        ASSERT_TRUE(titel->isVisible());
        const QRect t = titel->geometry();
        EXPECT_TRUE(d->rect().contains(t)) << Text(t);
        const auto* spalte = d->findChild<QScrollArea*>(QStringLiteral("Spalte"));
        const bool rollt = spalte->verticalScrollBar()->isVisible();
        EXPECT_EQ(t.x(), rollt ? spalte->geometry().right() + 1 : Ort("Überschriften").right() + 1);
        EXPECT_FALSE(t.intersects(Ort("Drucken")));
        if (t.y() != Ort("Überschriften").y()) {
            EXPECT_EQ(t.bottom(), d->height() - 1 - 4);
        }
        for (const char* n : {"Text1", "Text4", "Text1_Flag", "Text2_Flag", "Text3_Flag", "Text4_Flag", "Line_Flag"}) {
            const QRect r = Ort(n);
            EXPECT_TRUE(t.contains(r)) << n << " " << Text(r);
            EXPECT_TRUE(d->Steuerelement(QString::fromUtf8(n))->isVisible()) << n;
        }
        EXPECT_LT(Ort("Text1").right(), Ort("Text1_Flag").left());
        m->Überschriften_Click();
        d->Anzeige_Zeigen();
    }
}

// As high as the column is designed, it stands as designed: the page count
// 668 pixels down (6 above the printer's group, its line 24 and its row 32;
// the settings' line 24, seven rows of 26 and 4; the margins' line 24 and
// their rows 84; the two switches and "Überschriften" 24, 26 and 32; the
// page choice's line and rows 24, 24, 24 and 30; the sizes' line 24 and four
// lines of 20), 18 high; the line over "Drucken" 44 above the foot.
TEST_F(Spalte, WoSiePasstStehtSieWieEntworfen)
{
    const int entworfen = 6 + 24 + 32 + 24 + 7 * 26 + 4 + 24 + 84 + 24 + 26 + 32 + 24 + 24 + 24 + 30 + 24 + 4 * 20;
    ASSERT_EQ(entworfen, 668);
    for (const int höhe : {668 + 18 + 44, 800}) {
        SCOPED_TRACE(höhe);
        Zeigen(1280, höhe);
        EXPECT_EQ(Text(Ort("Seitenanzahl")), Text(QRect(8, entworfen, 284, 18)));
        EXPECT_EQ(Ort("Drucker").y(), 6 + 24);
        EXPECT_EQ(Text(Ort("Port")), Text(QRect(108, 6 + 24 + 32 + 24, 184, 22)));
        EXPECT_EQ(Ort("Überschriften").y(), 6 + 24 + 32 + 24 + 7 * 26 + 4 + 24 + 84 + 24 + 26);
        EXPECT_EQ(Ort("Line_Drucken").y(), höhe - 44);
    }
}

// Tab walks the column in the same order on a low screen as on a high one,
// and Enter leads from field to field as it does there.
TEST_F(Spalte, TastaturGehtAufJederHöheGleich)
{
    QStringList gänge[2];
    int n = 0;
    for (const int höhe : {800, 620}) {
        SCOPED_TRACE(höhe);
        Zeigen(1280, höhe);
        d->activateWindow();
        Set_Focus_Safe(d->Steuerelement(QStringLiteral("Drucker")));
        QApplication::processEvents();
        gänge[n++] = Tab_Gang(*d, 24);
        QStringList enter{QStringLiteral("R_links")};
        Set_Focus_Safe(d->Steuerelement(enter.front()));
        QApplication::processEvents();
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            enter << d->Name_Des_Fokus();
        }
        EXPECT_EQ(enter.join(QLatin1Char(' ')), QStringLiteral("R_links R_oben R_unten Grenzen Drucken"));
    }
    EXPECT_EQ(gänge[0].join(QLatin1Char(' ')), gänge[1].join(QLatin1Char(' ')));
    // The walk goes down the whole column.
    for (const char* name : {"Drucker", "Qualität", "R_unten", "Überschriften", "Grenzen", "Drucken"})
        EXPECT_TRUE(gänge[0].contains(QString::fromUtf8(name))) << name;
}

}  // namespace druck_dialog_test
