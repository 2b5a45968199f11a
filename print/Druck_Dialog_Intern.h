#pragma once
// What the print dialog model's files share (Druck_Dialog_Modell.cpp,
// Druck_Dialog_Anzeige.cpp, Druck_Dialog_Komposition.cpp,
// Druck_Dialog_Seiten.cpp): the composition's worker and a text.
#include "print/Druck_Dialog_Modell.h"

#include "common/Message.h"
#include "common/Rueckmeldung.h"

#include <atomic>
#include <functional>
#include <future>

namespace Druck_Dialog_Intern {
// A print quality as the lists show it: the four named qualities, or dpi.
QString Qualität_Text(int32_t q);
}  // namespace Druck_Dialog_Intern

struct Druck_Dialog_Modell::Lauf {
    // The composer's feedback: pages written, and the cancel.
    class Kanal final : public Rückmeldung {
    public:
        explicit Kanal(Lauf& l) : l_(l) {}
        void Set_Progress(int64_t done, int64_t) override
        {
            l_.geschrieben.store(int32_t(done));
            if (l_.melden) l_.melden();
        }
        void Set_Status(const QString&) override {}
        bool Cancel_Requested() override { return l_.abbrechen.load(); }

    private:
        Lauf& l_;
    };
    // What the composer has to tell waits until it has ended.
    class Sammler final : public Message_Service {
    public:
        std::vector<Scripted_Messages::Eintrag> meldungen;

    protected:
        QString Fragen(int32_t style, const QString& prompt, const QString& title) override
        {
            meldungen.push_back({style, prompt, title, QString()});
            return Message_Default_Answer(style);
        }
    };

    Druck_Auftrag auftrag;
    Referenz_Gerät gerät;
    bool grau = false;
    std::atomic<bool> abbrechen{false};
    std::atomic<bool> fertig{false};
    std::atomic<int32_t> geschrieben{0};
    Druck_Ergebnis ergebnis;
    Sammler sammler;
    Kanal kanal{*this};
    std::function<void()> melden;
    std::future<void> ende;
    bool übernommen = false;
    bool erste_gezeigt = false;

    void Starten(Arbeits_Faden& faden)
    {
        auftrag.EMF_Reference_DC = &gerät;
        auftrag.messages = &sammler;
        auftrag.rückmeldung = &kanal;
        ende = faden.Geben([this] {
            Compose_Print_Pages(auftrag, grau, ergebnis);
            if (!abbrechen.load()) geschrieben.store(ergebnis.Seiten_Anzahl);
            fertig.store(true);
            if (melden) melden();
        });
    }
    void Warten()
    {
        if (ende.valid()) ende.wait();
    }
    void Abbrechen()
    {
        abbrechen.store(true);
        Warten();
    }
    ~Lauf() { Abbrechen(); }
};
