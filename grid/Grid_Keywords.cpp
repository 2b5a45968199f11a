/*
 * Turns what a user typed into a column's filter cell into parts, and uses those parts twice: once
 * to write the data source's expression, once to test a cell directly. Filter_Teile does the only
 * parsing, so Parse_Filter_Expression and Filter_Erfüllt follow the same reading of the text. The
 * parts carry values in the expression's notation (apostrophes, #m-d-yy#, True/False), and the
 * testing helpers undo that notation before they compare. A change to how a value is written
 * therefore needs its counterpart in the reading helpers. The column keyword table stands apart
 * from this and shares no state with it.
 */
#include "grid/Grid_Keywords.h"

#include "common/Sortierung.h"
#include "common/Str.h"
#include "gridcontrol/Grid_Model.h"

#include <QDate>
#include <QHash>

// The number alone does not identify a keyword: each prefix counts for itself, so ALIGNMENT_RIGHT,
// SORT_NUMERIC and DTNUMERIC all give 1.
int32_t Parse_Column_Keyword(const QString& keyword)
{
    // Built once, on the first call, and only read afterwards.
    static const QHash<QString, int32_t> table = [] {
        QHash<QString, int32_t> t;
        const auto add = [&t](int32_t n, std::initializer_list<const char*> words) {
            for (const char* w : words) t.insert(QString::fromUtf8(w), n);
        };
        add(0, {"ALIGNMENT_LEFT", "VERTICAL_NONE", "SORT_TEXT", "INPUT_TEXT", "DTTEXT"});
        add(1,
            {"ALIGNMENT_RIGHT", "VERTICAL_BOTTOM_TO_TOP", "TYPE_TEXT", "SORT_NUMERIC", "INPUT_NUMERIC", "DTNUMERIC"});
        add(2, {"ALIGNMENT_CENTER", "VERTICAL_TOP_TO_BOTTOM", "TYPE_CHECKBOX", "SORT_DATE", "INPUT_DATE", "DTBOOLEAN"});
        add(3, {"SORT_DATETIME", "INPUT_TIME", "DTDATE"});
        add(4, {"TYPE_URL", "SORT_CURRENCY", "INPUT_CURRENCY", "DTMEMO"});
        add(5, {"SORT_IMAGE", "INPUT_UPPERCASE", "DTHYPERLINK"});
        add(6, {"SORT_TAG", "INPUT_LOWERCASE", "DTCURRENCY"});
        add(7, {"INPUT_DATETIME"});
        add(8, {"TYPE_EMAIL", "INPUT_IPADDRESS"});
        add(9, {"INPUT_SUBNETMASK"});
        add(10, {"INPUT_USER"});
        add(16, {"TYPE_DOCUMENT"});
        add(32, {"TYPE_COMBOBOX"});
        add(64, {"TYPE_COMBOLIST"});
        add(128, {"TYPE_PASSWORD"});
        add(512, {"TYPE_IMAGE"});
        // The combined types are looked up as one whole text, spaces included, not taken apart: 1
        // + 512 = 513.
        add(513, {"TYPE_TEXT Or TYPE_IMAGE", "TYPE_TEXT + TYPE_IMAGE"});
        return t;
    }();
    // 0 is also the number of real keywords such as SORT_TEXT, so a caller cannot tell an unknown
    // word from one of these.
    return table.value(keyword, 0);
}

bool Grid_Text_Like(int32_t data_type)
{
    return data_type == Grid_Data_Type::Text || data_type == Grid_Data_Type::Memo ||
           data_type == Grid_Data_Type::Hyperlink;
}

namespace {
namespace hier {

// The callers pass the word with its trailing space, so a value like "LIKELY" is not taken for the
// operator LIKE.
bool Starts_With_Word(const QString& part, const char* word)
{
    return part.startsWith(QLatin1String(word), Qt::CaseInsensitive);
}

// Wildcards of a text value: "*" at either end becomes "%", and a LIKE
// without a trailing "%" gets one.
QString Wildcards(QString v, const QString& op)
{
    // Only the two ends are rewritten; a "*" further inside stays and is still a wildcard to Like.
    // With LIKE, "*abc" becomes "%abc%"; with "=", it becomes "%abc".
    if (v.startsWith(u'*')) v[0] = u'%';
    if (v.endsWith(u'*')) v[v.size() - 1] = u'%';
    // The test also holds for NOT LIKE, so both forms match by beginning unless the user closes
    // the pattern himself.
    if (op.contains(QStringLiteral("LIKE")) && !v.endsWith(u'%')) v += u'%';
    return v;
}

QString Quote(const QString& v)
{
    QString inner = v;
    inner.replace(u'\'', QStringLiteral("''"));
    return u'\'' + inner + u'\'';
}

}  // namespace hier
}  // namespace

// Cuts the text at its joiners from left to right and reads operator and value of each piece. ">
// 100 AND < 200" on a numeric column gives ("", ">", "100") and ("AND", "<", "200"). The result
// holds at least one part: an empty text gives one with an empty operator, which Teil_Erfüllt lets
// through.
std::vector<Filter_Teil> Filter_Teile(int32_t data_type, QString text)
{
    const bool text_like = Grid_Text_Like(data_type);
    std::vector<Filter_Teil> teile;
    QString previous_joiner;
    for (;;) {
        QString part, joiner;
        const QString upper = Str_Upper(text);
        const qsizetype p_and = upper.indexOf(QStringLiteral(" AND "));
        const qsizetype p_or = upper.indexOf(QStringLiteral(" OR "));
        if (p_and < 0 && p_or < 0) {
            part = Str_Trim(text);
            text.clear();
        } else if (p_or < 0 || (p_and >= 0 && p_and < p_or)) {
            part = Str_Trim(QStringView(text).left(p_and));
            // Skipping 4 characters passes the blank and the word; the blank after it goes with
            // the trim. In "> 100 AND < 200" the joiner is found at 5, so the rest starts at 9 as
            // " < 200".
            text = Str_Trim(QStringView(text).mid(p_and + 4));
            joiner = QStringLiteral("AND");
        } else {
            part = Str_Trim(QStringView(text).left(p_or));
            text = Str_Trim(QStringView(text).mid(p_or + 3));
            joiner = QStringLiteral("OR");
        }

        // Brings swapped or spaced operators to one spelling before they are tested. Without it
        // "=> 5" would be read as "=" with the value "> 5".
        for (const auto& [from, to] : {std::pair{"< >", "<>"},
                                       {"=>", ">="},
                                       {"=<", "<="},
                                       {"= >", ">="},
                                       {"= <", "<="},
                                       {"< =", "<="},
                                       {"> =", ">="}})
            part.replace(QLatin1String(from), QLatin1String(to));

        QString op;
        qsizetype start = 0;  // 0-based start of the value
        // Longer operators are tested before the shorter ones they begin with: "<>" and "<="
        // before "<", "NOT LIKE " before "NOT ". In another order the rest of the operator would
        // end up in the value.
        if (part.startsWith(QStringLiteral("<>"))) {
            op = QStringLiteral("<>");
            start = 2;
        } else if (hier::Starts_With_Word(part, "NOT LIKE ")) {
            op = QStringLiteral("NOT LIKE");
            start = 9;
        } else if (hier::Starts_With_Word(part, "LIKE ")) {
            op = QStringLiteral("LIKE");
            start = 5;
        } else if (hier::Starts_With_Word(part, "NOT ")) {
            op = QStringLiteral("NOT");
            start = 4;
        } else if (part.startsWith(QStringLiteral(">="))) {
            op = QStringLiteral(">=");
            start = 2;
        } else if (part.startsWith(QStringLiteral("<="))) {
            op = QStringLiteral("<=");
            start = 2;
        } else if (!part.isEmpty() && (part[0] == u'<' || part[0] == u'>' || part[0] == u'=')) {
            op = part.left(1);
            start = 1;
        } else if (part.isEmpty()) {
            start = 1;
        } else {
            // A bare value gets the usual operator of its column: "abc" in a text column means
            // LIKE, "12" in a numeric one means "=".
            op = text_like ? QStringLiteral("LIKE") : QStringLiteral("=");
            start = 0;
        }
        // The limit matters for the empty part, whose start of 1 lies behind its end.
        QString value = Str_Trim(QStringView(part).mid(std::min(start, part.size())));
        // Two double quotes ask for the empty value, so that = "" on a text column finds the empty
        // cells.
        if (value == QStringLiteral("\"\"")) value.clear();

        if (text_like) {
            if (!value.isEmpty()) {
                const bool quoted = value.size() >= 2 && value.startsWith(u'\'') && value.endsWith(u'\'');
                if (quoted && value.size() == 2) {
                    // Two apostrophes: the empty text, as written.
                } else {
                    // The user's own apostrophes come off first, so that the wildcard lands inside
                    // the quotes: 'abc' with LIKE becomes 'abc%', not 'abc'%. Quote then puts them
                    // back and doubles inner ones, so O'Neil becomes 'O''Neil%'.
                    QString inner = quoted ? value.mid(1, value.size() - 2) : value;
                    inner = hier::Wildcards(inner, op);
                    // Teil_Erfüllt takes this mark off again before it compares with the cell's
                    // text.
                    if (data_type == Grid_Data_Type::Hyperlink && !quoted) inner.prepend(u'#');
                    value = hier::Quote(inner);
                }
            }
        } else if (data_type == Grid_Data_Type::Boolean) {
            // The operator stays as written, so "<> ja" becomes "<>" with True.
            value = value.compare(QStringLiteral("JA"), Qt::CaseInsensitive) == 0 ? QStringLiteral("True")
                                                                                  : QStringLiteral("False");
        } else if (data_type == Grid_Data_Type::Date) {
            QDate d;
            for (const char* f : {"d.M.yyyy", "d.M.yy", "yyyy-MM-dd"}) {
                d = QDate::fromString(value, QLatin1String(f));
                if (d.isValid()) break;
            }
            if (d.isValid()) {
                // A two-digit year is read into the 1900s; those below 30 move on to the 2000s.
                // "5.3.24" is read as 1924 and becomes 2024, while "5.3.85" stays 1985. The length
                // of the third field keeps a year written with four digits out of this.
                if (d.year() < 1930 && value.count(u'.') == 2 && value.section(u'.', 2).size() == 2)
                    d = d.addYears(100);
                // Month first: "5.3.2024" becomes #3-5-24#. A value that is no date skips this and
                // stays as typed, without the # marks that Teil_Erfüllt looks for.
                value = u'#' + QString::number(d.month()) + u'-' + QString::number(d.day()) + u'-' +
                        QStringLiteral("%1").arg(d.year() % 100, 2, 10, QChar(u'0')) + u'#';
            }
        }

        // A joiner is found at the end of one piece but stored with the next, hence the detour
        // over previous_joiner; the first part's joiner is thus empty.
        teile.push_back({previous_joiner, op, value});
        previous_joiner = joiner;
        if (joiner.isEmpty()) break;
    }
    return teile;
}

// With the key Preis, "> 100 AND < 200" gives "([Preis] > 100 AND [Preis] < 200)". The first part
// is known by its empty joiner and opens the bracket; since Filter_Teile returns at least one
// part, the closing bracket has its partner.
QString Parse_Filter_Expression(const QString& key, int32_t data_type, QString text)
{
    QString result;
    for (const Filter_Teil& t : Filter_Teile(data_type, std::move(text))) {
        const QString fragment = u'[' + key + QStringLiteral("] ") + t.Operator + u' ' + t.Wert;
        result += t.Verknüpfung.isEmpty() ? u'(' + fragment : u' ' + t.Verknüpfung + u' ' + fragment;
    }
    return result + u')';
}

namespace {
namespace hier {

// LIKE: "%" and "*" stand for any text, "_" and "?" for one character;
// letter case does not count.
bool Like(const QString& text, const QString& pattern)
{
    const QString t = text.toCaseFolded();
    const QString p = pattern.toCaseFolded();
    // star is the place of the last "%" passed in the pattern, -1 before the first; mark is the
    // text position up to which that "%" has swallowed characters.
    qsizetype ti = 0, pi = 0, star = -1, mark = 0;
    while (ti < t.size()) {
        if (pi < p.size() && (p[pi] == u'_' || p[pi] == u'?' || p[pi] == t[ti])) {
            ++ti;
            ++pi;
        } else if (pi < p.size() && (p[pi] == u'%' || p[pi] == u'*')) {
            // The "%" first stands for nothing; it takes characters only when the rest fails to
            // match.
            star = pi++;
            mark = ti;
        } else if (star >= 0) {
            // Goes back to just behind the last "%" and lets it swallow one more character. For
            // "abcbd" against "%bd" the try at the first b fails on c, and the one at the second b
            // succeeds.
            pi = star + 1;
            ti = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && (p[pi] == u'%' || p[pi] == u'*')) ++pi;
    // What is left of the pattern may only be wildcards for any text, so "abc%" matches "abc" but
    // "abc_" does not.
    return pi == p.size();
}

// A text value of the expression without its apostrophes.
QString Unquoted(const QString& v)
{
    // The reverse of hier::Quote: 'O''Neil%' gives O'Neil%. The length test keeps a single
    // apostrophe from counting as both opening and closing one.
    if (v.size() >= 2 && v.startsWith(u'\'') && v.endsWith(u'\'')) {
        QString inner = v.mid(1, v.size() - 2);
        inner.replace(QStringLiteral("''"), QStringLiteral("'"));
        return inner;
    }
    return v;
}

// The result of a comparison by its operator; cmp is below, at or above 0.
bool Compared(const QString& op, int cmp)
{
    if (op == u"=") return cmp == 0;
    if (op == u"<>" || op == u"NOT") return cmp != 0;
    if (op == u"<") return cmp < 0;
    if (op == u">") return cmp > 0;
    if (op == u"<=") return cmp <= 0;
    if (op == u">=") return cmp >= 0;
    // LIKE and NOT LIKE end here too, so they have to be handled before this call.
    return false;
}

// A Boolean cell's text: "True", "Ja", "Wahr" or a number other than 0.
bool Text_Wahr(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* w : {"True", "Ja", "Wahr"})
        if (t.compare(QLatin1String(w), Qt::CaseInsensitive) == 0) return true;
    double v = 0;
    return Zahl_Lesen(t, v) && v != 0;
}

// Reads cell texts as well as the values Filter_Teile wrote, which is what the last format is for.
// An invalid date comes back when no format fits.
QDate Datum_Lesen(const QString& text)
{
    for (const char* f : {"d.M.yyyy", "d.M.yy", "yyyy-MM-dd", "M-d-yy"}) {
        QDate d = QDate::fromString(text.trimmed(), QLatin1String(f));
        if (d.isValid()) {
            // "yyyy" also ends with "yy", so both tests are needed to move only two-digit years;
            // "1.1.1925" keeps its year.
            if (d.year() < 1930 && (QByteArray(f).endsWith("yy") && !QByteArray(f).endsWith("yyyy")))
                d = d.addYears(100);
            return d;
        }
    }
    return {};
}

// Tests one part, its joiner left aside. Text, Boolean and properly written date values have their
// own branches; numbers, and dates that could not be read, reach the last lines.
bool Teil_Erfüllt(const Filter_Teil& t, int32_t data_type, const Filter_Zelle& z)
{
    const QString& op = t.Operator;
    if (op.isEmpty()) return true;  // an empty part asks for nothing
    const bool like = op.contains(QStringLiteral("LIKE"));
    const bool not_like = op == u"NOT LIKE";
    if (Grid_Text_Like(data_type)) {
        QString wert = Unquoted(t.Wert);
        if (data_type == Grid_Data_Type::Hyperlink && wert.startsWith(u'#')) wert.remove(0, 1);
        // Comparing with not_like turns the result round for NOT LIKE.
        if (like) return Like(z.Text, wert) != not_like;
        // Equality ignores letter case and needs no order, so any value other than 0 serves for
        // "different". The sorting rules are asked only for "<", ">", "<=" and ">=".
        if (op == u"=" || op == u"<>" || op == u"NOT")
            return Compared(op, z.Text.compare(wert, Qt::CaseInsensitive) == 0 ? 0 : 1);
        return Compared(op, Deutsche_Sortierung().compare(z.Text, wert));
    }
    if (data_type == Grid_Data_Type::Boolean) {
        const bool soll = t.Wert == u"True";
        const bool ist = z.Angehakt || Text_Wahr(z.Text);
        if (op == u"=") return ist == soll;
        if (op == u"<>" || op == u"NOT") return ist != soll;
        return false;
    }
    if (data_type == Grid_Data_Type::Date && t.Wert.startsWith(u'#') && t.Wert.endsWith(u'#')) {
        const QDate soll = Datum_Lesen(t.Wert.mid(1, t.Wert.size() - 2));
        const QDate ist = Datum_Lesen(z.Text);
        // A cell without a readable date fails every comparison, "<>" included.
        if (!soll.isValid() || !ist.isValid()) return false;
        return Compared(op, ist < soll ? -1 : (soll < ist ? 1 : 0));
    }
    if (like) return Like(z.Text, t.Wert) != not_like;
    double soll = 0;
    // A value that is no number is compared with the shown text instead.
    if (!Zahl_Lesen(t.Wert, soll)) return Compared(op, Deutsche_Sortierung().compare(z.Text, t.Wert));
    // An empty cell, or one that holds no number, meets no comparison.
    if (!z.Hat_Zahl) return false;
    return Compared(op, z.Zahl < soll ? -1 : (soll < z.Zahl ? 1 : 0));
}

}  // namespace hier
}  // namespace

bool Filter_Erfüllt(const std::vector<Filter_Teil>& teile, int32_t data_type, const Filter_Zelle& zelle)
{
    // AND binds before OR, as the expression reads in its data source.
    bool oder = false;
    // True is the neutral start of an AND group; an empty list of parts therefore lets each cell
    // pass.
    bool und = true;
    for (const Filter_Teil& t : teile) {
        if (t.Verknüpfung == u"OR") {
            // An OR closes the group before it and begins a new one. For "< 5 OR > 10 AND < 20"
            // the cell 3 passes by the first group, 15 by the second, and 7 by neither.
            oder = oder || und;
            und = true;
        }
        und = und && hier::Teil_Erfüllt(t, data_type, zelle);
    }
    return oder || und;
}
