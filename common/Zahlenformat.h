#pragma once
// Numbers in files, property texts and messages are written and read with a
// decimal point, whatever the desktop's language. The application object sets
// the C library's locale from the environment (LANG, LC_ALL); on a German
// desktop printf, strtod and every library that formats through them (the
// Excel writer) would then write "128,058". The suite's own code formats
// numbers with std::to_chars and QString::number; these two keep the C
// library in step for what calls it behind our back. Where the suite shows a
// decimal comma it writes it itself (Zahl_Mit_Komma).
#include <clocale>
#include <locale.h>

// Each program calls this right after making its application object, before
// anything is read or written.
inline void C_Zahlenformat_Setzen() { std::setlocale(LC_NUMERIC, "C"); }

// The C library's numbers in the C locale for the calling thread while the
// object lives, whatever the process's locale is set to meanwhile: around a
// library that formats numbers with printf.
class C_Zahlenformat_Im_Thread {
public:
    C_Zahlenformat_Im_Thread()
    {
        // The thread's present locale with only the numbers changed: texts
        // keep their character set.
        const locale_t basis = duplocale(uselocale(locale_t{}));
        if (basis == locale_t{}) return;
        eigen_ = newlocale(LC_NUMERIC_MASK, "C", basis);
        if (eigen_ == locale_t{}) {
            freelocale(basis);
            return;
        }
        vorher_ = uselocale(eigen_);
    }
    ~C_Zahlenformat_Im_Thread()
    {
        if (eigen_ == locale_t{}) return;
        uselocale(vorher_);
        freelocale(eigen_);
    }
    C_Zahlenformat_Im_Thread(const C_Zahlenformat_Im_Thread&) = delete;
    C_Zahlenformat_Im_Thread& operator=(const C_Zahlenformat_Im_Thread&) = delete;

private:
    locale_t eigen_{};
    locale_t vorher_{};
};
