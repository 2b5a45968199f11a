#pragma once
// The link to a running GEOgraf: its main window and the job open in it,
// GEOgraf's client library loaded at run time from GEOgraf's installation
// folder (the machine's registry value "Path"), one client connection per
// pick, and the two picks of a manhole point and a section line.
//
// The library is only ever loaded from an absolute folder; a folder that is
// not set, not absolute, a library that does not load or lacks one of the
// ten functions is told ("GGOli-Initialisierungsfehler") and nothing of it
// is called.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Ini_Cache;
class Message_Service;
class Registry_Store;

// The ten functions of the client library as the program calls them. Texts
// cross as NUL-terminated Windows-1252.
class GG_Client {
public:
    virtual ~GG_Client() = default;
    virtual int32_t oli_client_start(const char* job) = 0;
    virtual void oli_set_clienthwnd(int32_t window) = 0;
    virtual void oli_set_foreground() = 0;
    virtual int32_t oli_alloc_object() = 0;
    virtual void oli_append_attr(int32_t object, const char* name, const char* value) = 0;
    virtual int32_t oli_send(int32_t object) = 0;
    virtual void oli_value2(int32_t object, const char* name, char* buffer, int32_t size) = 0;
    virtual void oli_free_object(int32_t object) = 0;
    virtual void oli_client_end() = 0;
    virtual int32_t oli_test_verbindung() = 0;
};

// The client library loaded with dlopen; every function bound before any
// is called.
class GG_Bibliothek : public GG_Client {
public:
    // Null with the reason in fehler when the file does not load or a
    // function is missing (nothing of it is called then).
    static std::unique_ptr<GG_Bibliothek> Laden(const QString& pfad, QString& fehler);
    ~GG_Bibliothek() override;

    int32_t oli_client_start(const char* job) override;
    void oli_set_clienthwnd(int32_t window) override;
    void oli_set_foreground() override;
    int32_t oli_alloc_object() override;
    void oli_append_attr(int32_t object, const char* name, const char* value) override;
    int32_t oli_send(int32_t object) override;
    void oli_value2(int32_t object, const char* name, char* buffer, int32_t size) override;
    void oli_free_object(int32_t object) override;
    void oli_client_end() override;
    int32_t oli_test_verbindung() override;

private:
    GG_Bibliothek() = default;
    struct Funktionen;
    void* handle_ = nullptr;
    std::unique_ptr<Funktionen> f_;
};

// The top-level windows of the desktop as the pick sees them.
struct GG_Fenster_Info {
    uint32_t Id = 0;
    QString Klasse;  // the window's class, in capitals
    QString Titel;
    bool Minimiert = false;
};

class GG_Fenster {
public:
    virtual ~GG_Fenster() = default;
    // The top-level windows, the topmost first.
    virtual std::vector<GG_Fenster_Info> Fenster() = 0;
    virtual void Maximieren(uint32_t id) = 0;
    virtual void Nach_Vorne(uint32_t id) = 0;
};

// The program's own main window during a pick.
class GG_Hauptfenster {
public:
    enum class Zustand : uint8_t { Normal, Minimiert, Maximiert };
    virtual ~GG_Hauptfenster() = default;
    virtual Zustand Fenster_Zustand() const = 0;
    virtual void Set_Fenster_Zustand(Zustand z) = 0;
    virtual int32_t Handle() const = 0;
    // Topmost on and at once off again: brings the window to the front.
    virtual void Nach_Vorne() = 0;
};

// What a pick needs around it.
struct GG_Umfeld {
    const Registry_Store* registry = nullptr;
    Message_Service* messages = nullptr;
    Ini_Cache* cache = nullptr;
    QString uvo_ini;
    GG_Fenster* fenster = nullptr;
    GG_Hauptfenster* hauptfenster = nullptr;
    // Lets pending window events run n times; may be empty.
    std::function<void(int)> wait_events;
    // The library file name in GEOgraf's folder.
    QString bibliothek = QStringLiteral("ggolibr.so");
};

// One pick's link: GEOgraf's main window and job, the loaded library.
class GG_Link {
public:
    explicit GG_Link(GG_Umfeld& u) : u_(u) {}
    ~GG_Link();

    uint32_t GG_Main_Window = 0;
    bool GG_Main_Window_Minimiert = false;
    QString GG_Job;
    GG_Client* GG_Library() const { return bibliothek_.get(); }

    bool GG_Find_Window();
    bool GG_Open_Link();
    void GG_Set_Client(int32_t window);
    QString GG_Get_Value(int32_t object, const QString& name);
    bool GG_Disconnect();
    void GG_Close_Link();

private:
    void Warten(int n)
    {
        if (u_.wait_events) u_.wait_events(n);
    }
    GG_Umfeld& u_;
    std::unique_ptr<GG_Client> bibliothek_;
};

// The job name in a GEOgraf title: before the first "(", trimmed, in
// capitals, without a trailing ".PAR".
QString GG_Job_Aus_Titel(const QString& titel);

// The picks: true when GEOgraf answered; point numbers trimmed, the record
// number, kind and layer as the library gave them.
bool GG_Select_Schacht(GG_Umfeld& u, QString& punktnummer, QString& recnummer, QString& art, QString& ebene);
bool GG_Select_Haltung(GG_Umfeld& u, QString& pnra, QString& pnre, QString& recnummer, QString& art, QString& ebene);

struct INGRADA_Tabellen;
struct INGRADA_Übernahme_Umfeld;

// The three GEOgraf buttons over the imported tables: the pick, then the
// take-over of the picked manhole or section into the page. True when
// something was taken; a failed pick or a point number that is no INGRADA
// manhole changes nothing.
bool GG_Schacht_Click(GG_Umfeld& gg, INGRADA_Übernahme_Umfeld& u, const INGRADA_Tabellen& t, bool ende);
bool GG_Haltung_Click(GG_Umfeld& gg, INGRADA_Übernahme_Umfeld& u, const INGRADA_Tabellen& t);
