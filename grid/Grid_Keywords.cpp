#include "grid/Grid_Keywords.h"

#include "common/Str.h"
#include "gridview/Grid_Model.h"

#include <QDate>
#include <QHash>

int32_t Parse_Column_Keyword(const QString& keyword)
{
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
        add(513, {"TYPE_TEXT Or TYPE_IMAGE", "TYPE_TEXT + TYPE_IMAGE"});
        return t;
    }();
    return table.value(keyword, 0);
}

bool Grid_Text_Like(int32_t data_type)
{
    return data_type == Grid_Data_Type::Text || data_type == Grid_Data_Type::Memo ||
           data_type == Grid_Data_Type::Hyperlink;
}

namespace {

bool Starts_With_Word(const QString& part, const char* word)
{
    return part.startsWith(QLatin1String(word), Qt::CaseInsensitive);
}

// Wildcards of a text value: "*" at either end becomes "%", and a LIKE
// without a trailing "%" gets one.
QString Wildcards(QString v, const QString& op)
{
    if (v.startsWith(u'*')) v[0] = u'%';
    if (v.endsWith(u'*')) v[v.size() - 1] = u'%';
    if (op.contains(QStringLiteral("LIKE")) && !v.endsWith(u'%')) v += u'%';
    return v;
}

QString Quote(const QString& v)
{
    QString inner = v;
    inner.replace(u'\'', QStringLiteral("''"));
    return u'\'' + inner + u'\'';
}

}  // namespace

QString Parse_Filter_Expression(const QString& key, int32_t data_type, QString text)
{
    const bool text_like = Grid_Text_Like(data_type);
    QString result;
    QString previous_joiner;
    bool first = true;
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
            text = Str_Trim(QStringView(text).mid(p_and + 4));
            joiner = QStringLiteral("AND");
        } else {
            part = Str_Trim(QStringView(text).left(p_or));
            text = Str_Trim(QStringView(text).mid(p_or + 3));
            joiner = QStringLiteral("OR");
        }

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
        if (part.startsWith(QStringLiteral("<>"))) {
            op = QStringLiteral("<>");
            start = 2;
        } else if (Starts_With_Word(part, "NOT LIKE ")) {
            op = QStringLiteral("NOT LIKE");
            start = 9;
        } else if (Starts_With_Word(part, "LIKE ")) {
            op = QStringLiteral("LIKE");
            start = 5;
        } else if (Starts_With_Word(part, "NOT ")) {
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
            op = text_like ? QStringLiteral("LIKE") : QStringLiteral("=");
            start = 0;
        }
        QString value = Str_Trim(QStringView(part).mid(std::min(start, part.size())));
        if (value == QStringLiteral("\"\"")) value.clear();

        if (text_like) {
            if (!value.isEmpty()) {
                const bool quoted = value.size() >= 2 && value.startsWith(u'\'') && value.endsWith(u'\'');
                if (quoted && value.size() == 2) {
                    // Two apostrophes: the empty text, as written.
                } else {
                    QString inner = quoted ? value.mid(1, value.size() - 2) : value;
                    inner = Wildcards(inner, op);
                    if (data_type == Grid_Data_Type::Hyperlink && !quoted) inner.prepend(u'#');
                    value = Quote(inner);
                }
            }
        } else if (data_type == Grid_Data_Type::Boolean) {
            value = value.compare(QStringLiteral("JA"), Qt::CaseInsensitive) == 0 ? QStringLiteral("True")
                                                                                  : QStringLiteral("False");
        } else if (data_type == Grid_Data_Type::Date) {
            QDate d;
            for (const char* f : {"d.M.yyyy", "d.M.yy", "yyyy-MM-dd"}) {
                d = QDate::fromString(value, QLatin1String(f));
                if (d.isValid()) break;
            }
            if (d.isValid()) {
                if (d.year() < 1930 && value.count(u'.') == 2 && value.section(u'.', 2).size() == 2)
                    d = d.addYears(100);
                value = u'#' + QString::number(d.month()) + u'-' + QString::number(d.day()) + u'-' +
                        QStringLiteral("%1").arg(d.year() % 100, 2, 10, QChar(u'0')) + u'#';
            }
        }

        const QString fragment = u'[' + key + QStringLiteral("] ") + op + u' ' + value;
        if (first) {
            result = u'(' + fragment;
            first = false;
        } else {
            result += u' ' + previous_joiner + u' ' + fragment;
        }
        previous_joiner = joiner;
        if (joiner.isEmpty()) break;
    }
    return result + u')';
}
