#pragma once
// A print job as the project gives it: everything the composer needs of the
// project, the program's settings and the quantity list, for one document
// kind; the print dialog adds the page rectangle, the printer and the page
// titles it edits. The job is copied onto the composing worker: the project
// and the list it points to must stay unchanged until the job has ended (the
// print commands hold the window disabled and the session busy meanwhile).
#include "print/Protokoll_Verbinden.h"
#include "print/Seiten_Komposition.h"

#include <QString>
#include <cstdint>
#include <vector>

class Message_Service;
class Projekt_Sitzung;
class Seiten_Satz;
struct Projekt;
struct Umgebung;

// What a job is made of besides its kind.
struct Druck_Quelle {
    const Projekt* projekt = nullptr;
    const Umgebung* env = nullptr;
    Message_Service* messages = nullptr;
    // The quantity list as it shows (the total protocol, the result list,
    // the input sheets of all sections); nullptr: none.
    const Druck_Liste* liste = nullptr;
};

// The job of kind art with its page files in satz. The protocols of the
// kinds 3 (the current section) and 4 (the active rows of the list) are
// joined here; the date is today's.
Druck_Auftrag Druck_Auftrag_Für(const Druck_Quelle& quelle, int16_t art, const Seiten_Satz& satz);

// The same for the open project of a session; the window is asked first to
// commit the edits it still holds.
Druck_Auftrag Druck_Auftrag_Für(Projekt_Sitzung& sitzung, int16_t art, const Druck_Liste* liste,
                                const Seiten_Satz& satz);

// The rows of a list as the total protocol reads them.
std::vector<Protokoll_Listenzeile> Protokoll_Zeilen_Von(const Druck_Liste& liste);
