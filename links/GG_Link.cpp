/*
 * Runs one pick in a GEOgraf window: Auswahl finds the window, loads the client library, sends a
 * request object and copies the answers out before the object is freed. The public picks hand
 * Auswahl their selection type, user text, ini section and slot names, and the click functions
 * pass the picked point numbers on to the take-over. GG_Link holds the state of one pick, and its
 * calls build on each other: GG_Find_Window fills GG_Job, GG_Open_Link connects with it,
 * GG_Close_Link disconnects and unloads. GG_Bibliothek below it is a table of function pointers
 * that is filled completely or not handed out.
 */
#include "links/GG_Link.h"

#include "common/Codepage.h"
#include "common/Dateien.h"
#include "common/Fensterbild.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Registry.h"
#include "common/Str.h"
#include "links/INGRADA_Uebernahme.h"

#include <QDir>
#include <QFile>
#include <array>
#include <dlfcn.h>

// ---------------------------------------------------------------- the library

struct GG_Bibliothek::Funktionen {
    // The signatures are a contract with the library: dlsym yields a bare address, so a wrong
    // parameter type here would still compile and show up only in the call.
    int32_t (*client_start)(const char*) = nullptr;
    void (*set_clienthwnd)(int32_t) = nullptr;
    void (*set_foreground)() = nullptr;
    int32_t (*alloc_object)() = nullptr;
    void (*append_attr)(int32_t, const char*, const char*) = nullptr;
    int32_t (*send)(int32_t) = nullptr;
    void (*value2)(int32_t, const char*, char*, int32_t) = nullptr;
    void (*free_object)(int32_t) = nullptr;
    void (*client_end)() = nullptr;
    int32_t (*test_verbindung)() = nullptr;
};

namespace {
namespace hier {

// T is deduced from the target pointer, so the cast takes its signature from the member it fills.
// On a missing name ziel keeps its old value and fehler names the function.
template <typename T>
bool Binden(void* handle, const char* name, T& ziel, QString& fehler)
{
    void* p = ::dlsym(handle, name);
    if (!p) {
        fehler = QStringLiteral("Die Funktion '%1' fehlt in der Bibliothek.").arg(QString::fromLatin1(name));
        return false;
    }
    ziel = reinterpret_cast<T>(p);
    return true;
}

}  // namespace hier
}  // namespace

std::unique_ptr<GG_Bibliothek> GG_Bibliothek::Laden(const QString& pfad, QString& fehler)
{
    ::dlerror();
    // RTLD_NOW resolves the library's undefined functions at load, so a missing dependency fails
    // here and not in the middle of a pick. RTLD_LOCAL keeps its symbols from serving libraries
    // loaded later.
    void* h = ::dlopen(QFile::encodeName(pfad).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        // dlerror hands out a message once and may return null, hence the fallback text. The call
        // before dlopen dropped any older message, so this one belongs to this load.
        const char* e = ::dlerror();
        fehler = e ? QString::fromLocal8Bit(e) : QStringLiteral("unbekannter Fehler");
        return nullptr;
    }
    auto f = std::make_unique<Funktionen>();
    // The chain stops at the first missing name, so fehler tells that one.
    const bool alle = hier::Binden(h, "oli_client_start", f->client_start, fehler) &&
                      hier::Binden(h, "oli_set_clienthwnd", f->set_clienthwnd, fehler) &&
                      hier::Binden(h, "oli_set_foreground", f->set_foreground, fehler) &&
                      hier::Binden(h, "oli_alloc_object", f->alloc_object, fehler) &&
                      hier::Binden(h, "oli_append_attr", f->append_attr, fehler) &&
                      hier::Binden(h, "oli_send", f->send, fehler) &&
                      hier::Binden(h, "oli_value2", f->value2, fehler) &&
                      hier::Binden(h, "oli_free_object", f->free_object, fehler) &&
                      hier::Binden(h, "oli_client_end", f->client_end, fehler) &&
                      hier::Binden(h, "oli_test_verbindung", f->test_verbindung, fehler);
    if (!alle) {
        ::dlclose(h);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<GG_Bibliothek> b(new GG_Bibliothek);
    // From here on the destructor closes the handle; until now a failed binding had to close it by
    // hand.
    b->handle_ = h;
    b->f_ = std::move(f);
    return b;
}

// Unloading leaves the pointers in f_ dangling, so the object must outlive the calls made through
// it.
GG_Bibliothek::~GG_Bibliothek()
{
    if (handle_) ::dlclose(handle_);
}

// The forwarders use f_ unchecked: Laden is the one place that builds the object, and it does so
// with a full table.
int32_t GG_Bibliothek::oli_client_start(const char* job) { return f_->client_start(job); }
void GG_Bibliothek::oli_set_clienthwnd(int32_t window) { f_->set_clienthwnd(window); }
void GG_Bibliothek::oli_set_foreground() { f_->set_foreground(); }
int32_t GG_Bibliothek::oli_alloc_object() { return f_->alloc_object(); }
void GG_Bibliothek::oli_append_attr(int32_t o, const char* n, const char* v) { f_->append_attr(o, n, v); }
int32_t GG_Bibliothek::oli_send(int32_t o) { return f_->send(o); }
void GG_Bibliothek::oli_value2(int32_t o, const char* n, char* b, int32_t s) { f_->value2(o, n, b, s); }
void GG_Bibliothek::oli_free_object(int32_t o) { f_->free_object(o); }
void GG_Bibliothek::oli_client_end() { f_->client_end(); }
int32_t GG_Bibliothek::oli_test_verbindung() { return f_->test_verbindung(); }

// ---------------------------------------------------------------- the link

namespace {
namespace hier {

const QString Init_Fehler = QStringLiteral("GGOli-Initialisierungsfehler");

}  // namespace hier
}  // namespace

// "kanal.par (Plan 1)" becomes "KANAL.PAR (PLAN 1)", the part before "(" is "KANAL.PAR", and the
// job is "KANAL". Capitals come first, so Strip_PAR_Extension sees the extension in one spelling.
// A title that starts with "(" gives an empty job.
QString GG_Job_Aus_Titel(const QString& titel)
{
    if (titel.isEmpty()) return QString();
    const QString t = Str_Upper(Str_Trim(titel));
    QString job = Str_Trim(Str_Field(t, 1, QStringLiteral("(")));
    if (!job.isEmpty()) job = Strip_PAR_Extension(job);
    return job;
}

// Destroys the library object but sends no oli_client_end; an orderly end of the connection takes
// GG_Close_Link first.
GG_Link::~GG_Link() = default;

// The three results are reset first, so a failed search does not leave the window or job of an
// earlier one behind. The first window with a matching class wins, which is the topmost in the
// order GG_Fenster promises.
bool GG_Link::GG_Find_Window()
{
    GG_Main_Window = 0;
    GG_Main_Window_Minimiert = false;
    GG_Job.clear();
    if (!u_.fenster) return false;
    for (const GG_Fenster_Info& f : u_.fenster->Fenster()) {
        const QString k = Str_Upper(f.Klasse);
        if (k != QStringLiteral("GGDLGMAIN") && k != QStringLiteral("GGMAIN")) continue;
        GG_Main_Window = f.Id;
        GG_Main_Window_Minimiert = f.Minimiert;
        GG_Job = GG_Job_Aus_Titel(f.Titel.left(512));
        return true;
    }
    return false;
}

// Needs GG_Find_Window before it, because GG_Job is the job it connects to. Each failure shows one
// message and returns false.
bool GG_Link::GG_Open_Link()
{
    QString ordner;
    Reg_Read(*u_.registry, Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\HHK Datentechnik\\GeoGraf"),
             QStringLiteral("Path"), ordner, QString());
    ordner = Str_Trim(ordner);
    // Returns false so that each error exit can be a single return statement.
    auto melden = [this](const QString& text) {
        Show_Message(*u_.messages, Msg::OK | Msg::Kritisch, text, hier::Init_Fehler);
        return false;
    };
    // Only a library in GEOgraf's own, absolutely named folder is loaded.
    if (ordner.isEmpty())
        return melden(
            QStringLiteral("Der Installationsordner von GEOgraf ist nicht eingetragen "
                           "(Registrierung 'Software\\HHK Datentechnik\\GeoGraf', Wert 'Path')."));
    if (!QDir::isAbsolutePath(ordner))
        return melden(QStringLiteral("Der Installationsordner von GEOgraf '%1' ist kein absoluter Pfad.").arg(ordner));
    const QString pfad = Add_Backslash(ordner) + u_.bibliothek;
    QString fehler;
    std::unique_ptr<GG_Bibliothek> b = GG_Bibliothek::Laden(pfad, fehler);
    if (!b)
        return melden(
            QStringLiteral("Die GEOgraf-Bibliothek '%1' konnte nicht geladen werden:\r\n%2").arg(pfad, fehler));
    // Stored before the connection is tried: after a refused start the library stays loaded, and
    // GG_Close_Link then ends and unloads it.
    bibliothek_ = std::move(b);
    // Zero means connected. The encoded job name is a temporary, so the pointer given to the
    // library is valid just for the length of the call.
    if (bibliothek_->oli_client_start(Ansi_Encode(GG_Job).constData()) == 0) return true;
    return melden(QStringLiteral("Eine Verbindung zu dem Auftrag '") + GG_Job +
                  QStringLiteral("' konnte nicht hergestellt werden!"));
}

// A window of 0 means there is no client window to register; the foreground call is made all the
// same.
void GG_Link::GG_Set_Client(int32_t window)
{
    if (!bibliothek_) return;
    if (window != 0) bibliothek_->oli_set_clienthwnd(window);
    bibliothek_->oli_set_foreground();
}

// The result is not trimmed. If nothing is written to the buffer, the 100 blanks come back as the
// value; if the library writes "17" and a NUL, the result is "17".
QString GG_Link::GG_Get_Value(int32_t object, const QString& name)
{
    // 100 blanks and one NUL behind them that the library is not told of: a
    // value that fills the buffer reads as 100 characters and never beyond.
    std::array<char, 101> puffer;
    puffer.fill(' ');
    puffer[100] = '\0';
    if (bibliothek_) bibliothek_->oli_value2(object, Ansi_Encode(name).constData(), puffer.data(), 100);
    qsizetype n = 0;
    while (n < 100 && puffer[static_cast<std::size_t>(n)] != '\0') ++n;
    return Ansi_Decode(puffer.data(), n);
}

// Repeats the end call until oli_test_verbindung answers nonzero, which counts as disconnected.
// The limit is 200 passes with two waits of 10, at most 4000 event rounds; without wait_events the
// passes follow each other with no pause. False means no library or no such answer up to the last
// pass.
bool GG_Link::GG_Disconnect()
{
    if (!bibliothek_) return false;
    for (int pass = 0; pass < 200; ++pass) {
        Warten(10);
        bibliothek_->oli_client_end();
        Warten(10);
        if (bibliothek_->oli_test_verbindung() != 0) return true;
    }
    return false;
}

// The result of GG_Disconnect does not matter here: the client is ended once more and the library
// unloaded either way. The reset comes last because the calls run in the loaded code; a second
// call finds no library and returns.
void GG_Link::GG_Close_Link()
{
    if (!bibliothek_) return;
    GG_Disconnect();
    bibliothek_->oli_client_end();
    bibliothek_.reset();
}

// ---------------------------------------------------------------- the picks

namespace {
namespace hier {

struct Attribut {
    const char* name;
    QString wert;
};

// One request with its attributes and result slots; the results in order.
bool Auswahl(GG_Umfeld& u, const char* select, const char* userinfo, const char* ini_abschnitt,
             const std::vector<const char*>& ergebnisse, const std::vector<QString>& lesen, std::vector<QString>& werte)
{
    GG_Link link(u);
    if (!link.GG_Find_Window()) {
        Show_Message(*u.messages, Msg::OK | Msg::Kritisch,
                     QStringLiteral("Es ist zur Zeit kein GEOgraf-Auftrag geöffnet!"), QStringLiteral("Kein Auftrag"));
        return false;
    }
    bool ergebnis = false;
    // Tells whether vorher holds a state that was really read, so the window is put back only
    // after it was minimised here.
    bool minimiert = false;
    GG_Hauptfenster::Zustand vorher = GG_Hauptfenster::Zustand::Normal;
    if (link.GG_Open_Link()) {
        if (u.hauptfenster) {
            vorher = u.hauptfenster->Fenster_Zustand();
            u.hauptfenster->Set_Fenster_Zustand(GG_Hauptfenster::Zustand::Minimiert);
            minimiert = true;
        }
        // u.fenster is set at this point, since GG_Find_Window returns true only with it.
        if (link.GG_Main_Window_Minimiert) u.fenster->Maximieren(link.GG_Main_Window);
        u.fenster->Nach_Vorne(link.GG_Main_Window);

        // Not null after a successful GG_Open_Link.
        GG_Client& c = *link.GG_Library();
        // The request object lives from here to oli_free_object; its values must be read in
        // between.
        const int32_t objekt = c.oli_alloc_object();
        auto anhängen = [&](const char* name, const QString& wert) {
            c.oli_append_attr(objekt, name, Ansi_Encode(wert).constData());
        };
        anhängen("SELECT", QString::fromLatin1(select));
        anhängen("USERINFO", QString::fromLatin1(userinfo));
        // Attached for both picks, which read it back as their first value.
        anhängen("RECNUMMER", QString());
        // A filter that is blank or not set in the ini section is left out of the request instead
        // of being sent empty.
        for (const char* filter : {"AFILTER", "EFILTER"}) {
            const QString f = Str_Trim(u.cache->Read(QString::fromLatin1(ini_abschnitt), QString::fromLatin1(filter),
                                                     u.uvo_ini, QString(), Ini_Cache::UVO));
            if (!f.isEmpty()) anhängen(filter, f);
        }
        std::array<char, 100> leer{};
        for (const char* slot : ergebnisse) c.oli_append_attr(objekt, slot, leer.data());
        link.GG_Set_Client(u.hauptfenster ? u.hauptfenster->Handle() : 0);
        // Zero means answered; any other result leaves werte untouched and the pick fails. The
        // values are read in the order of lesen, by which the callers index them.
        if (c.oli_send(objekt) == 0) {
            werte.clear();
            for (const QString& name : lesen) werte.push_back(link.GG_Get_Value(objekt, name));
            ergebnis = true;
        }
        c.oli_free_object(objekt);
    }
    // Runs after a failed GG_Open_Link too: with no library loaded it returns at once, after a
    // refused start it still ends and unloads.
    link.GG_Close_Link();
    if (u.hauptfenster) {
        if (minimiert) u.hauptfenster->Set_Fenster_Zustand(vorher);
        u.hauptfenster->Nach_Vorne();
    }
    if (u.wait_events) u.wait_events(25);
    return ergebnis;
}

}  // namespace hier
}  // namespace

// punktnummer is emptied before the pick, while recnummer, art and ebene keep the caller's values
// when it fails.
bool GG_Select_Schacht(GG_Umfeld& u, QString& punktnummer, QString& recnummer, QString& art, QString& ebene)
{
    punktnummer.clear();
    std::vector<QString> w;
    if (!hier::Auswahl(u, "GEODOT", "einen Schacht", "GG_Schacht", {"PUNKTNUMMER", "ART", "EBENE"},
                       {QStringLiteral("RECNUMMER"), QStringLiteral("PUNKTNUMMER"), QStringLiteral("ART"),
                        QStringLiteral("EBENE")},
                       w))
        return false;
    // The indices follow the second list handed to Auswahl, which starts with RECNUMMER; a change
    // of that list must be made here as well.
    recnummer = w[0];
    punktnummer = Str_Trim(w[1]);
    art = w[2];
    ebene = w[3];
    return true;
}

// Both end points are cleared before the pick. Five names are read back, so w[0] to w[4] exist
// once Auswahl returns true.
bool GG_Select_Haltung(GG_Umfeld& u, QString& pnra, QString& pnre, QString& recnummer, QString& art, QString& ebene)
{
    pnra.clear();
    pnre.clear();
    std::vector<QString> w;
    if (!hier::Auswahl(u, "GEOLIN", "eine Haltung", "GG_Haltung", {"PNRA", "PNRE", "ART", "EBENE"},
                       {QStringLiteral("RECNUMMER"), QStringLiteral("PNRA"), QStringLiteral("PNRE"),
                        QStringLiteral("ART"), QStringLiteral("EBENE")},
                       w))
        return false;
    recnummer = w[0];
    pnra = Str_Trim(w[1]);
    pnre = Str_Trim(w[2]);
    art = w[3];
    ebene = w[4];
    return true;
}

// With no manholes in the table the pick is not started. The point number arrives trimmed, so
// isEmpty also catches one made of blanks and treats the pick as failed.
bool GG_Schacht_Click(GG_Umfeld& gg, INGRADA_Übernahme_Umfeld& u, const INGRADA_Tabellen& t, bool ende)
{
    if (t.KSch.Anzahl < 1) return false;
    QString pnr, rec, art, ebene;
    if (!GG_Select_Schacht(gg, pnr, rec, art, ebene) || pnr.isEmpty()) return false;
    return GG_Schacht_Übernehmen(u, t, ende, pnr);
}

// Needs rows in both tables, checked before GEOgraf is brought forward. Record number, kind and
// layer of the pick are not used.
bool GG_Haltung_Click(GG_Umfeld& gg, INGRADA_Übernahme_Umfeld& u, const INGRADA_Tabellen& t)
{
    if (t.KSch.Anzahl < 1 || t.KHal.Anzahl < 1) return false;
    QString a, e, rec, art, ebene;
    if (!GG_Select_Haltung(gg, a, e, rec, art, ebene)) return false;
    return GG_Haltung_Übernehmen(u, t, a, e);
}
