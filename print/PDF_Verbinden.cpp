/*
 * Joins several finished PDFs into one, writing to the output as each arrives. Anhängen finds a
 * piece's objects through its cross-reference table, splits them into tokens, renumbers them and
 * copies them out; Abschließen adds information, catalogue, page tree, table and trailer. The
 * calls share orte_, the offsets of the objects written, and kinder_, the pages so far, so pieces
 * are appended in page order and Abschließen comes last. Only a narrow form is read: objects 1 to
 * 3 in fixed roles and one plain table starting at object 0. When a call returns false, fehler_
 * holds the reason.
 */
#include "print/PDF_Verbinden.h"

#include <algorithm>
#include <cstring>

namespace {
namespace hier {

bool Weiß(char c) { return c == 0 || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }
// strchr also finds the terminating zero of its list, hence the test for 0 first.
bool Trenner(char c) { return c != 0 && std::strchr("()<>[]{}/%", c) != nullptr; }

// A token of an object's text: where it stands and what it is ('w' a word:
// number or keyword, '/' a name, '(' or '<' a string, '{' "<<", '}' ">>",
// '[' and ']').
struct Token {
    qsizetype a = 0, e = 0;
    char art = 'w';
};

// The tokens from i on up to the keyword "stream" or "endobj" outside
// every bracket; ende: where that keyword begins (-1: damaged).
qsizetype Tokens(const QByteArray& b, qsizetype i, qsizetype grenze, std::vector<Token>& t)
{
    t.clear();
    // Counts open "[" and "<<" together; which kind closes which is not checked.
    int tiefe = 0;
    while (i < grenze) {
        const char c = b[i];
        if (Weiß(c)) {
            ++i;
        } else if (c == '%') {
            while (i < grenze && b[i] != '\n' && b[i] != '\r') ++i;
        } else if (c == '(') {
            const qsizetype a = i++;
            // Parentheses may nest inside a string and a backslash takes the next character with
            // it, so "(a\)b(c))" is one token.
            for (int offen = 1; i < grenze && offen > 0; ++i) {
                if (b[i] == '\\')
                    ++i;
                else if (b[i] == '(')
                    ++offen;
                else if (b[i] == ')')
                    --offen;
            }
            t.push_back({a, i, '('});
        } else if (c == '<' && i + 1 < grenze && b[i + 1] == '<') {
            t.push_back({i, i + 2, '{'});
            i += 2, ++tiefe;
        } else if (c == '>' && i + 1 < grenze && b[i + 1] == '>') {
            t.push_back({i, i + 2, '}'});
            i += 2, --tiefe;
        } else if (c == '<') {
            const qsizetype a = i;
            while (i < grenze && b[i] != '>') ++i;
            t.push_back({a, ++i, '<'});
        } else if (c == '[' || c == ']') {
            t.push_back({i, i + 1, c});
            tiefe += c == '[' ? 1 : -1;
            ++i;
        } else {
            // The first character is taken unseen: it may be the "/" of a name, and a stray
            // delimiter still moves i on, so the loop cannot stand still.
            const qsizetype a = i++;
            while (i < grenze && !Weiß(b[i]) && !Trenner(b[i])) ++i;
            const QByteArrayView wort(b.constData() + a, i - a);
            // Stopping here keeps a stream's binary bytes from being read as tokens.
            if (c != '/' && tiefe == 0 && (wort == "stream" || wort == "endobj")) return a;
            t.push_back({a, i, c == '/' ? '/' : 'w'});
        }
        if (tiefe < 0) return -1;
    }
    return -1;
}

bool Zahl(const QByteArray& b, const Token& t, int64_t& n)
{
    if (t.art != 'w') return false;
    bool ok = false;
    n = QByteArrayView(b.constData() + t.a, t.e - t.a).toLongLong(&ok);
    return ok;
}

bool Ist(const QByteArray& b, const Token& t, const char* text)
{
    return QByteArrayView(b.constData() + t.a, t.e - t.a) == QByteArrayView(text);
}

// Index after the value that begins at token i.
size_t Wert_Ende(const QByteArray& b, const std::vector<Token>& t, size_t i)
{
    // A key without a value yields an empty range, which the caller recognises by ende == wert.
    if (i >= t.size()) return i;
    if (t[i].art == '[' || t[i].art == '{') {
        int tiefe = 0;
        for (; i < t.size(); ++i) {
            if (t[i].art == '[' || t[i].art == '{') ++tiefe;
            if (t[i].art == ']' || t[i].art == '}') --tiefe;
            if (tiefe == 0) return i + 1;
        }
        return i;
    }
    int64_t n;
    // A reference is three tokens, so it needs the look ahead: from the 3 in "/Parent 3 0 R" the
    // result is i + 3, from the 2 in "/Count 2" it is i + 1.
    if (i + 2 < t.size() && Zahl(b, t[i], n) && Zahl(b, t[i + 1], n) && Ist(b, t[i + 2], "R")) return i + 3;
    return i + 1;
}

// Qt names a font subset "Q" and five letters told from its descriptor's
// object number.
QByteArray Teilsatz_Kennung(int64_t nummer)
{
    QByteArray k("Q");
    // Base 26 with the lowest digit first: 27 is 1 + 1 * 26 and gives "QBBAAA". Numbers that
    // differ by a multiple of 26^5 share a tag.
    for (int i = 0; i < 5; ++i) {
        k += char('A' + nummer % 26);
        nummer /= 26;
    }
    return k;
}

bool Ist_Kennung(const QByteArray& b, const Token& t)
{
    // Counted from the slash, Q is at 1, the letters at 2 to 6 and the plus at 7, as in
    // "/QBBAAA+Name".
    if (t.art != '/' || t.e - t.a < 8 || b[t.a + 1] != 'Q' || b[t.a + 7] != '+') return false;
    for (qsizetype i = t.a + 2; i < t.a + 7; ++i)
        if (b[i] < 'A' || b[i] > 'Z') return false;
    return true;
}

// One piece read: where its objects stand and how it ends.
struct Stück {
    // A reference, so the piece's bytes must outlive this object.
    const QByteArray& b;
    std::vector<qsizetype> orte;  // index: object number
    qsizetype xref = 0;

    bool Lesen()
    {
        if (!b.startsWith("%PDF-")) return false;
        const qsizetype s = b.lastIndexOf("startxref");
        if (s < 0) return false;
        bool ok = false;
        // The 9 is the length of "startxref"; the offset is the first line after it.
        xref = QByteArray(b.mid(s + 9, 24)).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
        if (!ok || xref <= 0 || xref >= s || !b.mid(xref, 4).startsWith("xref")) return false;
        // One section from object 0: "xref", "0 n", then n lines of 20 bytes.
        qsizetype i = b.indexOf('\n', xref) + 1;
        const qsizetype zeile_ende = b.indexOf('\n', i);
        if (i <= 0 || zeile_ende < 0) return false;
        const QList<QByteArray> kopf = b.mid(i, zeile_ende - i).trimmed().split(' ');
        if (kopf.size() != 2 || kopf[0] != "0") return false;
        const qsizetype anzahl = kopf[1].toLongLong(&ok);
        // At least 4 entries means that numbers 0 to 3 exist, so orte[1] and orte[3] can be read
        // later. The size is checked here because the loop below reads the entries through a bare
        // pointer.
        if (!ok || anzahl < 4 || zeile_ende + 1 + anzahl * 20 > b.size()) return false;
        orte.assign(size_t(anzahl), 0);
        for (qsizetype n = 1; n < anzahl; ++n) {
            const char* z = b.constData() + zeile_ende + 1 + n * 20;
            // An entry is a ten-digit offset, a space, a five-digit generation and a space, which
            // puts the letter at 17. Entries not in use keep the offset 0.
            if (z[17] != 'n') continue;
            orte[size_t(n)] = QByteArrayView(z, 10).toLongLong(&ok);
            if (!ok || orte[size_t(n)] <= 0 || orte[size_t(n)] >= xref) return false;
        }
        return true;
    }
    // Where object n's text ends: the next object, or the table.
    qsizetype Ende(size_t n, const std::vector<qsizetype>& sortiert) const
    {
        // Objects need not stand in number order, hence the sorted offsets: with 15, 120 and 300,
        // the object at 120 ends at 300 and the one at 300 ends at the table.
        const auto it = std::upper_bound(sortiert.begin(), sortiert.end(), orte[n]);
        return it == sortiert.end() ? xref : *it;
    }
};

}  // namespace hier
}  // namespace

// Offsets in the joined file count from anfang_, so the output may already hold other bytes before
// it. position_ is initialised from anfang_, which therefore has to be declared first.
PDF_Verbinder::PDF_Verbinder(QIODevice& aus) : aus_(aus), anfang_(aus.pos()), position_(anfang_) {}

bool PDF_Verbinder::Schreiben(const QByteArray& bytes)
{
    // A short write counts as a failure; position_ moves on only after a full one, since the
    // offsets in the table depend on it.
    if (aus_.write(bytes) != bytes.size()) {
        fehler_ = aus_.errorString();
        return false;
    }
    position_ += bytes.size();
    return true;
}

bool PDF_Verbinder::Objekt_Beginnen(int32_t nummer)
{
    // Numbers skipped on the way get the offset 0 and end up as free entries in the table.
    if (size_t(nummer) >= orte_.size()) orte_.resize(size_t(nummer) + 1, 0);
    orte_[size_t(nummer)] = position_ - anfang_;
    return Schreiben(QByteArray::number(nummer) + " 0 obj\n");
}

bool PDF_Verbinder::Anhängen(const QByteArray& b)
{
    hier::Stück s{b, {}, 0};
    if (!s.Lesen()) {
        fehler_ = QStringLiteral("Ein Teil der Druckausgabe ist kein lesbares PDF.");
        return false;
    }
    std::vector<qsizetype> sortiert;
    for (const qsizetype o : s.orte)
        if (o > 0) sortiert.push_back(o);
    std::sort(sortiert.begin(), sortiert.end());
    // The piece's objects from 4 on follow the objects written so far; 1 to
    // 3 (information, catalogue, page tree) are the joined document's own.
    const int64_t versatz = int64_t(orte_.size()) - 4;
    // With 10 entries in orte_ the shift is 6: object 4 becomes 10, while 3 stays 3, so a page's
    // "/Parent 3 0 R" points to the joined page tree. The shift is fixed before the first object
    // is written, because orte_ grows with each one.
    const auto neu = [&](int64_t n) { return n <= 3 ? n : n + versatz; };
    const int64_t höchste = int64_t(s.orte.size()) - 1;

    std::vector<hier::Token> t;
    // The page tree first: without it nothing of the piece is written.
    std::vector<int32_t> kinder;
    QByteArray rest;
    {
        const qsizetype kopf = s.orte[3] > 0 ? b.indexOf("obj", s.orte[3]) : -1;
        if (kopf < 0 || hier::Tokens(b, kopf + 3, s.Ende(3, sortiert), t) < 0 || t.empty() || t[0].art != '{') {
            fehler_ = QStringLiteral("Ein Teil der Druckausgabe hat keinen Seitenbaum.");
            return false;
        }
        // Steps from key to key of the outer dictionary; Wert_Ende jumps over nested values, so a
        // key inside them is not mistaken for one of the tree's own.
        for (size_t i = 1; i < t.size() && t[i].art != '}';) {
            const size_t wert = i + 1, ende = hier::Wert_Ende(b, t, wert);
            if (hier::Ist(b, t[i], "/Kids")) {
                int64_t n, g;
                // Starts behind the "[" and takes three tokens per reference; the closing "]" is
                // too few to begin another round.
                for (size_t k = wert + 1; k + 2 < ende; k += 3)
                    if (hier::Zahl(b, t[k], n) && hier::Zahl(b, t[k + 1], g) && n > 3 && n <= höchste)
                        kinder.push_back(int32_t(neu(n)));
            } else if (!hier::Ist(b, t[i], "/Type") && !hier::Ist(b, t[i], "/Count") && ende > wert) {
                // Type, Count and Kids are left out because Abschließen writes them anew for the
                // whole document.
                rest += b.mid(t[i].a, t[ende - 1].e - t[i].a) + '\n';
            }
            i = ende;
        }
    }
    if (!begonnen_) {
        begonnen_ = true;
        // The first piece's version; a comment of bytes above 127 marks the file as binary.
        if (!Schreiben(b.left(b.indexOf('\n')).trimmed() + "\n%\xE2\xE3\xCF\xD3\n")) return false;
        // The other entries of the page tree come from the first piece; those of later pieces are
        // dropped.
        seiten_rest_ = rest;
        if (s.orte[1] > 0) {
            const qsizetype kopf = b.indexOf("obj", s.orte[1]) + 3;
            const qsizetype ende = b.lastIndexOf("endobj", s.Ende(1, sortiert));
            // A failed search for "obj" gives -1 + 3 = 2, which kopf > 3 rejects.
            if (kopf > 3 && ende > kopf) info_ = b.mid(kopf, ende - kopf).trimmed();
        }
    }
    for (size_t n = 4; n < s.orte.size(); ++n) {
        if (s.orte[n] == 0) continue;
        const qsizetype ende = s.Ende(n, sortiert);
        // The piece's own "n 0 obj" is skipped, as Objekt_Beginnen writes a new one.
        const qsizetype kopf = b.indexOf("obj", s.orte[n]);
        const qsizetype schluss = kopf < 0 || kopf >= ende ? -1 : hier::Tokens(b, kopf + 3, ende, t);
        if (schluss < 0) {
            fehler_ = QStringLiteral("Ein Teil der Druckausgabe ist beschädigt.");
            return false;
        }
        const int64_t nummer = neu(int64_t(n));
        QByteArray text;
        // The first byte not yet copied. Each replacement first copies the stretch from here up to
        // itself, so everything between replacements stays byte for byte as it was.
        qsizetype von = kopf + 3;
        for (size_t i = 0; i < t.size(); ++i) {
            int64_t r, g;
            if (i + 2 < t.size() && hier::Zahl(b, t[i], r) && hier::Zahl(b, t[i + 1], g) &&
                hier::Ist(b, t[i + 2], "R") && r >= 1 && r <= höchste) {
                // With a shift of 6, "5 0 R" becomes "11 0 R"; only the number is exchanged, and "
                // 0 R" follows with the next stretch.
                text += QByteArrayView(b.constData() + von, t[i].a - von);
                text += QByteArray::number(neu(r));
                von = t[i].e;
            } else if (hier::Ist_Kennung(b, t[i])) {
                // Tested before the /BaseFont case, so a name that already has a tag gets it
                // replaced, not a second one in front. The slash is copied, and the plus and the
                // name stay.
                text += QByteArrayView(b.constData() + von, t[i].a + 1 - von);
                text += hier::Teilsatz_Kennung(nummer);
                von = t[i].a + 7;
            } else if (i > 0 && t[i].art == '/' && hier::Ist(b, t[i - 1], "/BaseFont")) {
                // The fonts of every piece are subsets of their own: their
                // names tell them apart.
                text += QByteArrayView(b.constData() + von, t[i].a + 1 - von);
                // One tag for the whole piece: with a shift of 6, "/Name" becomes "/QGAAAA+Name".
                text += hier::Teilsatz_Kennung(versatz) + '+';
                von = t[i].a + 1;
            }
        }
        // The rest, a stream's bytes among it, as it stands.
        text += QByteArrayView(b.constData() + von, ende - von);
        // The text runs to the start of the next object and so brings its own "endobj" along.
        if (!Objekt_Beginnen(int32_t(nummer)) || !Schreiben(text)) return false;
    }
    // Entered after the last object is written, so a piece that failed midway adds no pages to the
    // tree.
    kinder_.insert(kinder_.end(), kinder.begin(), kinder.end());
    return true;
}

bool PDF_Verbinder::Abschließen()
{
    if (!begonnen_ || kinder_.empty()) {
        // An earlier message is kept, since it tells why there are no pages.
        if (fehler_.isEmpty()) fehler_ = QStringLiteral("Die Druckausgabe hat keine Seite.");
        return false;
    }
    QByteArray seiten = "<<\n/Type /Pages\n/Kids \n[\n";
    for (const int32_t k : kinder_) seiten += QByteArray::number(k) + " 0 R\n";
    // Count is the number of entries in Kids, which is right as long as each piece lists its pages
    // directly and not through further tree nodes.
    seiten += "]\n/Count " + QByteArray::number(qsizetype(kinder_.size())) + '\n' + seiten_rest_ + ">>\nendobj\n";
    // The trailer names object 1 in any case, so an empty dictionary stands in when the first
    // piece had no information.
    if (!Objekt_Beginnen(1) || !Schreiben((info_.isEmpty() ? QByteArray("<<\n>>") : info_) + "\nendobj\n"))
        return false;
    if (!Objekt_Beginnen(2) || !Schreiben("<<\n/Type /Catalog\n/Pages 3 0 R\n>>\nendobj\n")) return false;
    if (!Objekt_Beginnen(3) || !Schreiben(seiten)) return false;
    const qint64 xref = position_ - anfang_;
    QByteArray tabelle = "xref\n0 " + QByteArray::number(qsizetype(orte_.size())) + "\n0000000000 65535 f \n";
    for (size_t n = 1; n < orte_.size(); ++n) {
        if (orte_[n] == 0) {
            tabelle += "0000000000 65535 f \n";
            continue;
        }
        // Each line must be exactly 20 bytes, as readers compute an entry's place from its number:
        // offset 15 gives "0000000015 00000 n", a space and the line feed.
        tabelle += QByteArray::number(orte_[n]).rightJustified(10, '0') + " 00000 n \n";
    }
    tabelle += "trailer\n<<\n/Size " + QByteArray::number(qsizetype(orte_.size())) +
               "\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return Schreiben(tabelle);
}
