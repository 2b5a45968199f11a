#pragma once
// A small RTF reader of the tests' own: it checks that the groups balance
// and gives back the text of the document body (paragraphs as lines), with
// the control words of every paragraph, so the tests read what a reader of
// the file would see.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include <gtest/gtest.h>

namespace rtf_test {

struct Absatz {
    QString text;
    QStringList wörter;  // control words in front of the text (\b, \ul, \tx1800 ...)
};

struct Gelesen {
    bool ausgeglichen = false;
    std::vector<Absatz> absätze;
};

inline Gelesen Lesen(const QByteArray& rtf)
{
    Gelesen g;
    int tiefe = 0;
    int uc_überspringen = 0;
    bool kopf_gruppe = false;  // inside \fonttbl or \colortbl
    int kopf_tiefe = 0;
    Absatz a;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++tiefe;
            continue;
        }
        if (c == '}') {
            if (kopf_gruppe && tiefe == kopf_tiefe) kopf_gruppe = false;
            if (--tiefe < 0) return g;
            continue;
        }
        if (c == '\r' || c == '\n') continue;
        if (c == '\\') {
            const char d = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
            if (d == '\\' || d == '{' || d == '}') {
                if (!kopf_gruppe) a.text.append(QChar(d));
                ++i;
                continue;
            }
            if (d == '\'') {
                const int byte = rtf.mid(i + 2, 2).toInt(nullptr, 16);
                if (uc_überspringen > 0)
                    --uc_überspringen;
                else if (!kopf_gruppe)
                    a.text.append(QChar(byte));
                i += 3;
                continue;
            }
            qsizetype j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
            const QByteArray wort = rtf.mid(i + 1, j - i - 1);
            qsizetype k = j;
            if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) ++k;
            while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
            const QByteArray zahl = rtf.mid(j, k - j);
            if (k < rtf.size() && rtf[k] == ' ') ++k;  // the delimiting blank
            i = k - 1;
            if (wort == "fonttbl" || wort == "colortbl") {
                kopf_gruppe = true;
                kopf_tiefe = tiefe;
            } else if (wort == "u") {
                int n = zahl.toInt();
                if (n < 0) n += 65536;
                if (!kopf_gruppe) a.text.append(QChar(static_cast<char16_t>(n)));
                uc_überspringen = 1;
            } else if (wort == "tab") {
                a.text.append(u'\t');
            } else if (wort == "par") {
                g.absätze.push_back(a);
                a = Absatz();
            } else if (!kopf_gruppe) {
                a.wörter.append(QString::fromLatin1(wort + zahl));
            }
            continue;
        }
        if (kopf_gruppe) continue;
        if (uc_überspringen > 0) {
            --uc_überspringen;
            continue;
        }
        a.text.append(QChar(static_cast<unsigned char>(c)));
    }
    g.ausgeglichen = tiefe == 0;
    return g;
}

inline QStringList Texte(const Gelesen& g)
{
    QStringList t;
    for (const auto& a : g.absätze) t.append(a.text);
    return t;
}

}  // namespace rtf_test
