#pragma once
// The C library's numbers as on a German desktop (a decimal comma) while the
// object lives: every test program starts in the C format, as the programs
// do, so a test of what a German desktop does sets it for its own duration.
// Gesetzt() is false where no German locale is installed
// (tools/install-deps.sh makes one); such a test skips and says so.
#include <clocale>
#include <string>

class Deutsches_Zahlenformat {
public:
    Deutsches_Zahlenformat()
    {
        const char* jetzt = std::setlocale(LC_NUMERIC, nullptr);
        vorher_ = jetzt ? jetzt : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_NUMERIC, name)) {
                gesetzt_ = *std::localeconv()->decimal_point == ',';
                break;
            }
        }
    }
    ~Deutsches_Zahlenformat() { std::setlocale(LC_NUMERIC, vorher_.c_str()); }
    Deutsches_Zahlenformat(const Deutsches_Zahlenformat&) = delete;
    Deutsches_Zahlenformat& operator=(const Deutsches_Zahlenformat&) = delete;

    bool Gesetzt() const { return gesetzt_; }

private:
    std::string vorher_;
    bool gesetzt_ = false;
};
