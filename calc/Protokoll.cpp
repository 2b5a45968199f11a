#include "calc/Protokoll.h"

void Prot_Unterstrich(QString& p, qsizetype anzahl)
{
    if (anzahl > 0)
        p.append(QString(anzahl, QChar(0x00AF)));
    p.append(u"\r\n");
}

namespace {
// Heading line and its underline; abzug is what the length of the whole
// heading line is reduced by for the underline.
void Mit_Linie(QString& p, QStringView präfix, QStringView text, qsizetype abzug)
{
    p.append(präfix);
    p.append(text);
    p.append(u"\r\n");
    Prot_Unterstrich(p, präfix.size() + text.size() - abzug);
}

// "name (symbol)", or the name alone without symbol.
void Name_Symbol(QString& p, QStringView name, QStringView symbol)
{
    p.append(name);
    if (!symbol.isEmpty()) {
        p.append(u" (");
        p.append(symbol);
        p.append(u')');
    }
}
}  // namespace

void Prot_Titel(QString& p, QStringView text) { Mit_Linie(p, u"{BU^}", text, 4); }

void Prot_Überschrift(QString& p, QStringView text) { Mit_Linie(p, u"{U}", text, 3); }

void Prot_Überschrift_Ohne_Linie(QString& p, QStringView text)
{
    p.append(u"{U}");
    p.append(text);
    p.append(u"\r\n");
}

void Prot_Eingabe(QString& p, QStringView name, QStringView symbol, const QString& wert, QStringView einheit)
{
    Name_Symbol(p, name, symbol);
    p.append(u": ");
    p.append(wert);
    p.append(einheit);
    p.append(u"\r\n");
}

void Prot_Formel(QString& p, QStringView name, QStringView symbol, QStringView formel, QStringView werte,
                 const QString& ergebnis, QStringView einheit)
{
    Name_Symbol(p, name, symbol);
    p.append(u'=');
    p.append(formel);
    p.append(u'=');
    p.append(werte);
    p.append(u'=');
    p.append(ergebnis);
    p.append(einheit);
    p.append(u"\r\n");
}

void Prot_Nicht_Bestimmt(QString& p, QStringView artikel, QStringView name, QStringView symbol)
{
    p.append(artikel);
    p.append(u' ');
    Name_Symbol(p, name, symbol);
    p.append(u" ist nicht bestimmt!\r\n");
}

void Prot_Leeren(QString& p, qsizetype zeichen)
{
    p.resize(0);
    if (p.capacity() < zeichen)
        p.reserve(zeichen);
}
