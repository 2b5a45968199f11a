#pragma once
// The one channel through which long work (the recalculation of a whole
// project, printing, exports, imports) tells how far it has got, shows a
// status text and learns that the user wants it to stop. A window shows it
// with its progress bar and status texts; a batch run ignores it
// (Keine_Rückmeldung); tests script it (Scripted_Rückmeldung).
//
// Work that cannot stop halfway without leaving a mixed state (the
// recalculation: every section's results belong to one run) reports its
// progress and does not ask for the cancel request.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class Rückmeldung {
public:
    virtual ~Rückmeldung() = default;
    // done of total steps; total 0: the amount of work is not known.
    virtual void Set_Progress(int64_t done, int64_t total) = 0;
    // An empty text clears the status.
    virtual void Set_Status(const QString& text) = 0;
    // True once the user asked the work to stop; it stays true. A channel
    // that offers no way to cancel (no cancel button) never says so.
    virtual bool Cancel_Requested() { return false; }
};

// A batch run: nothing is shown and nothing is ever cancelled.
class Keine_Rückmeldung final : public Rückmeldung {
public:
    void Set_Progress(int64_t, int64_t) override {}
    void Set_Status(const QString&) override {}
};

// The channel as tests drive it: records every report and requests the
// cancel once the reported progress reaches a given step.
class Scripted_Rückmeldung final : public Rückmeldung {
public:
    struct Schritt {
        int64_t done = 0;
        int64_t total = 0;
        bool operator==(const Schritt&) const = default;
    };
    void Cancel_At(int64_t done) { cancel_at_ = done; }
    void Set_Progress(int64_t done, int64_t total) override;
    void Set_Status(const QString& text) override { status_ << text; }
    bool Cancel_Requested() override;

    const std::vector<Schritt>& Progress() const { return progress_; }
    const QStringList& Status() const { return status_; }
    int Cancel_Questions() const { return questions_; }

private:
    std::vector<Schritt> progress_;
    QStringList status_;
    int64_t cancel_at_ = -1;
    bool cancelled_ = false;
    int questions_ = 0;
};

// A status text for the length of a scope: shown at once, cleared at the
// end of the scope whichever way it is left.
class Status_Für_Dauer {
public:
    Status_Für_Dauer(Rückmeldung& kanal, const QString& text) : kanal_(kanal) { kanal_.Set_Status(text); }
    ~Status_Für_Dauer() { kanal_.Set_Status(QString()); }
    Status_Für_Dauer(const Status_Für_Dauer&) = delete;
    Status_Für_Dauer& operator=(const Status_Für_Dauer&) = delete;

private:
    Rückmeldung& kanal_;
};
