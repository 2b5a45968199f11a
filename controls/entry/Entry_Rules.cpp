/*
 * Turns typed text into numbers, filters keys and pasted text, and holds entries within their
 * bounds. Text_Value is the one reader of numbers, used by rounding and by the bound checks. An
 * entry is committed either at once, with messages, through Commit_Input, or in two steps:
 * Leave_Input corrects the field silently and After_Leave then shows the messages from the record
 * it returned. Both ways round first, then test the minimum, then the maximum. Filter_Insertion
 * runs each pasted character through the same Range_Input that filters typed ones.
 */
#include "controls/entry/Entry_Rules.h"

#include "common/Message.h"
#include "controls/switch/Steuerelemente.h"

#include <charconv>
#include <cmath>
#include <string>

// Minus and colon are missing here, so with this range Range_Input drops both.
QString Default_Range() { return QStringLiteral("0123456789,."); }

namespace {
namespace hier {

bool Skipped(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

bool Is_Digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Reads characters of a text with the blanks, tabs and line feeds left out.
class Reader {
public:
    explicit Reader(QStringView t) : t_(t) {}
    // Moves past blanks before it looks, so Position after a Peek names the character returned. At
    // the end it returns a null character, which matches none of the tests and so ends every
    // reading loop.
    char16_t Peek()
    {
        while (i_ < t_.size() && Skipped(t_[i_].unicode())) ++i_;
        return i_ < t_.size() ? t_[i_].unicode() : u'\0';
    }
    // Steps over the character last peeked. As Peek skips blanks inside a number too, "12 34"
    // reads as 1234.
    void Next() { ++i_; }
    qsizetype Position() const { return i_; }
    void Rewind(qsizetype p) { i_ = p; }

private:
    QStringView t_;
    qsizetype i_ = 0;
};

// "&H..." and "&O...": integers of 16 bits while they fit, else of 32 bits,
// taken as signed as the interfaces take them.
double Radix_Value(Reader& r, int radix)
{
    uint64_t v = 0;
    bool any = false;
    for (;;) {
        const char16_t c = r.Peek();
        int d = -1;
        if (Is_Digit(c)) d = c - u'0';
        if (radix == 16 && c >= u'A' && c <= u'F') d = c - u'A' + 10;
        if (radix == 16 && c >= u'a' && c <= u'f') d = c - u'a' + 10;
        if (d < 0 || d >= radix) break;
        any = true;
        // Once v is past 32 bits it stops growing, so it cannot overflow; the remaining digits are
        // still consumed and the result is 0.
        if (v <= 0xFFFFFFFFull) v = v * radix + d;
        r.Next();
    }
    if (!any) return 0;
    // The width follows from the value, not from the digits typed: &HFFFF gives -1, &H10000 gives
    // 65536 and &HFFFFFFFF gives -1 again.
    if (v <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(v));
    if (v <= 0xFFFFFFFFull) return static_cast<int32_t>(static_cast<uint32_t>(v));
    return 0;
}

}  // namespace hier
}  // namespace

// Reads the number at the start of the text and ignores what follows, so "12abc" gives 12 and a
// text without a number gives 0. Only the point is a decimal sign: "1,5" gives 1 unless the caller
// replaces the comma first.
double Text_Value(QStringView text)
{
    hier::Reader r(text);
    if (r.Peek() == u'&') {
        r.Next();
        const char16_t c = r.Peek();
        if (c == u'H' || c == u'h') {
            r.Next();
            return hier::Radix_Value(r, 16);
        }
        if (c == u'O' || c == u'o') {
            r.Next();
            return hier::Radix_Value(r, 8);
        }
        return 0;
    }
    // Collects the number without blanks. A plus sign is left out, because from_chars does not
    // accept one at the start.
    std::string s;
    const char16_t sign = r.Peek();
    if (sign == u'-' || sign == u'+') {
        if (sign == u'-') s.push_back('-');
        r.Next();
    }
    bool digits = false, point = false;
    for (;;) {
        const char16_t c = r.Peek();
        if (hier::Is_Digit(c)) {
            s.push_back(static_cast<char>(c));
            digits = true;
        } else if (c == u'.' && !point) {
            s.push_back('.');
            point = true;
        } else {
            break;
        }
        r.Next();
    }
    // A lone sign or point is not a number.
    if (!digits) return 0;
    const char16_t e = r.Peek();
    if (e == u'E' || e == u'e') {
        const qsizetype at = r.Position();
        r.Next();
        std::string exponent = "e";
        const char16_t es = r.Peek();
        if (es == u'-' || es == u'+') {
            exponent.push_back(static_cast<char>(es));
            r.Next();
        }
        // The exponent counts only if digits follow: "5e2" gives 500, while "5e" and "5e+" give 5.
        bool exp_digits = false;
        while (hier::Is_Digit(r.Peek())) {
            exponent.push_back(static_cast<char>(r.Peek()));
            exp_digits = true;
            r.Next();
        }
        if (exp_digits)
            s += exponent;
        else
            r.Rewind(at);
    }
    double v = 0;
    const char* b = s.data();
    const char* end = b + s.size();
    const bool negative = b < end && *b == '-';
    if (negative) ++b;
    // from_chars ignores the locale, so the point is the decimal sign on every system.
    const auto result = std::from_chars(b, end, v);
    // A number beyond the range of double, such as 1e999, counts as 0.
    if (result.ec != std::errc() || !std::isfinite(v)) return 0;
    return negative ? -v : v;
}

// Writes the value with exactly D decimals, a negative D counting as 0. Halves go away from zero,
// and text without a number becomes zero with its decimals, such as 0.00.
QString Round_Input(const QString& Text_, int16_t D)
{
    const double v = Text_Value(Text_);
    const int decimals = D > 0 ? D : 0;
    // The value as 15 significant decimal digits, as the number formatter sees
    // it, then rounded in decimal: 2.675 gives 2.68, not the binary 2.67.
    std::string n;  // the result as an integer of 10^-decimals
    bool negative = false;
    if (v != 0) {
        negative = v < 0;
        char buffer[40];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::scientific, 14);
        const std::string all(buffer, r.ptr);
        const std::size_t e = all.find('e');
        // The point at index 1 is left out. 2.675 gives 267500000000000 with exponent 0; two
        // decimals keep 3 digits, 267, and the 5 after them rounds up to 268.
        std::string digits = all.substr(0, 1) + all.substr(2, e - 2);  // 15 digits
        const int exponent = std::stoi(all.substr(e + 1));
        const long keep = static_cast<long>(exponent) + 1 + decimals;  // digits before the rounding place
        if (keep >= static_cast<long>(digits.size())) {
            // All known digits lie before the rounding place, so zeros fill up the rest: 1e20
            // without decimals is 15 digits and 6 zeros.
            n = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
        } else if (keep >= 0) {
            n = digits.substr(0, static_cast<std::size_t>(keep));
            if (digits[static_cast<std::size_t>(keep)] >= '5') {
                // Carries through trailing nines: 9.99 to one decimal turns 99 into 00, and the 1
                // put in front makes it 10.0. With keep at 0, n is empty, and 0.6 without decimals
                // becomes 1 the same way.
                int i = static_cast<int>(n.size()) - 1;
                while (i >= 0 && n[static_cast<std::size_t>(i)] == '9') n[static_cast<std::size_t>(i--)] = '0';
                if (i < 0)
                    n.insert(n.begin(), '1');
                else
                    ++n[static_cast<std::size_t>(i)];
            }
        }
    }
    const std::size_t first = n.find_first_not_of('0');
    if (first == std::string::npos)
        n.clear();
    else
        n.erase(0, first);
    // A value that rounds to zero is written without a sign.
    if (n.empty()) negative = false;
    // At least one digit must stand before the point: 0.05 with two decimals has n = 5, padded to
    // 005 and written as 0.05.
    if (n.size() < static_cast<std::size_t>(decimals) + 1) n.insert(0, decimals + 1 - n.size(), '0');
    if (decimals > 0) n.insert(n.size() - decimals, 1, '.');
    if (negative) n.insert(n.begin(), '-');
    return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}

// Decides on one typed character by changing KeyAscii: 0 drops it, another code replaces it. The
// field is only read, in the state before the character goes in.
void Range_Input(const Edit_Field& field, const QString& Range, int16_t& KeyAscii)
{
    const char16_t k = static_cast<char16_t>(static_cast<uint16_t>(KeyAscii));
    // Backspace passes although no range lists it; otherwise nothing could be deleted.
    if (k != 8 && !Range.contains(QChar(k))) {
        KeyAscii = 0;
        return;
    }
    if (k == 8 || hier::Is_Digit(k) || k == u':') return;
    if (k == u',' || k == u'.') {
        // A second decimal sign is dropped. A comma becomes a point, or a colon where the range
        // allows colons, so "1,5" arrives as 1.5.
        if (field.Text().contains(QLatin1Char('.')))
            KeyAscii = 0;
        else
            KeyAscii = Range.contains(QLatin1Char(':')) ? ':' : '.';
        return;
    }
    if (k == u'-') {
        const QString text = field.Text();
        // A minus that replaces the whole text, or goes into an empty field, starts a new entry
        // and is accepted.
        if (field.Sel_Length() >= text.size()) return;
        // Otherwise it may stand only at the very front, and only once.
        if (text.startsWith(QLatin1Char('-')) || field.Sel_Start() != 0) KeyAscii = 0;
        return;
    }
    // Other characters are dropped even if the range lists them: a range can narrow the accepted
    // set but not widen it.
    KeyAscii = 0;
}

// Gives the character code of a key press, or 0 when the key is no character and the filter has
// nothing to decide.
int16_t Key_Ascii(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
    }
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    // Ctrl+A selects the field's whole text, as in every field of the
    // desktop, so that what is typed next replaces it: the edit field does
    // that, and no filter or host ever sees it as a character.
    if (ctrl && !alt && !(modifiers & Qt::ShiftModifier) && key == Qt::Key_A) return 0;
    if (ctrl && !alt) {
        // Letters with Ctrl give the control codes 1 to 26, so Ctrl+C is 3 and Ctrl+V is 22.
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>(key - Qt::Key_A + 1);
        if (key == Qt::Key_BracketLeft) return 27;
        if (key == Qt::Key_Backslash) return 28;
        if (key == Qt::Key_BracketRight) return 29;
        return 0;
    }
    // Ctrl and Alt together get past both tests, since some keyboards report AltGr that way and
    // its characters are real text.
    if (alt && !ctrl) return 0;
    if (text.isEmpty()) return 0;
    return static_cast<int16_t>(text.at(0).unicode());
}

// A bound is written with the same decimals as an entry, so a replaced value looks like a typed
// one.
QString Bound_Text(double bound, const Entry_Rules& rules)
{
    return rules.Round ? Round_Input(Num_To_Text(bound), rules.NachKomma) : Num_To_Text(bound);
}

namespace {
namespace hier {
QString Min_Prompt(const Entry_Rules& rules)
{
    return QStringLiteral("Der vorgegebene Minimalwert '") + Num_To_Text(rules.min) +
           QStringLiteral("' wurde unterschritten. Der Wert wird zurück gesetzt!");
}
QString Max_Prompt(const Entry_Rules& rules)
{
    return QStringLiteral("Der vorgegebene Maximalwert '") + Num_To_Text(rules.max) +
           QStringLiteral("' wurde überschritten. Der Wert wird zurück gesetzt!");
}
const QString Min_Title = QStringLiteral("Minimaler Eingabewert unterschritten");
const QString Max_Title = QStringLiteral("Maximaler Eingabewert überschritten");

void Show_Bound_Message(Message_Service* messages, const QString& prompt, const QString& title,
                        const std::function<void()>& after_message)
{
    // Without a message service the callback is not run either, as no message was closed.
    if (!messages) return;
    messages->Ask(Msg::OK | Msg::Information, prompt, title);
    if (after_message) after_message();
}

void Hold_Focus(Edit_Field& field)
{
    if (field.Field_Enabled()) field.Take_Focus();
    // Selecting everything lets the next key replace the refused value.
    field.Set_Selection(0, static_cast<int32_t>(field.Text().size()));
}
}  // namespace hier
}  // namespace

// Checks the entry against both bounds and returns true if it could stay. The field is written
// only when a bound is applied.
bool Grenzbereich_Input(Edit_Field& field, const Entry_Rules& rules, Message_Service* messages,
                        const std::function<void()>& after_message)
{
    QString text = field.Text();
    // The comma is replaced in a copy, so the field keeps the text as typed.
    double v = Text_Value(text.replace(QLatin1Char(','), QLatin1Char('.')));
    bool applied = false;
    auto apply = [&](double bound, bool show, const QString& prompt, const QString& title) {
        if (show) hier::Show_Bound_Message(messages, prompt, title, after_message);
        field.Set_Text(Bound_Text(bound, rules));
        // The maximum is then tested against the new value. With a minimum of 10 above a maximum
        // of 5, an entry of 3 becomes 10 and then 5.
        v = bound;
        applied = true;
    };
    if (rules.min_Range && !(v >= rules.min))
        apply(rules.min, rules.min_ShowMSG, hier::Min_Prompt(rules), hier::Min_Title);
    if (rules.max_Range && v > rules.max) apply(rules.max, rules.max_ShowMSG, hier::Max_Prompt(rules), hier::Max_Title);
    if (applied && rules.HoldFocusAfterRange) hier::Hold_Focus(field);
    return !applied;
}

bool Commit_Input(Edit_Field& field, const Entry_Rules& rules, Message_Service* messages,
                  const std::function<void()>& after_message)
{
    // Rounding comes first because it can cross a bound: 9.996 with two decimals becomes 10.00 and
    // then exceeds a maximum of 9.99.
    if (rules.Round) field.Set_Text(Round_Input(field.Text(), rules.NachKomma));
    return Grenzbereich_Input(field, rules, messages, after_message);
}

// Applies the same rules as Commit_Input without messages or focus, and records what it did for
// After_Leave.
Bounds_Applied Leave_Input(Edit_Field& field, const Entry_Rules& rules)
{
    if (rules.Round) field.Set_Text(Round_Input(field.Text(), rules.NachKomma));
    Bounds_Applied applied;
    // Taken after rounding and before the bounds, so this is the text shown again while the
    // message is open.
    applied.Replaced = field.Text();
    QString text = applied.Replaced;
    double v = Text_Value(text.replace(QLatin1Char(','), QLatin1Char('.')));
    if (rules.min_Range && !(v >= rules.min)) {
        field.Set_Text(Bound_Text(rules.min, rules));
        v = rules.min;
        applied.min = true;
    }
    if (rules.max_Range && v > rules.max) {
        field.Set_Text(Bound_Text(rules.max, rules));
        applied.max = true;
    }
    return applied;
}

void After_Leave(Edit_Field& field, const Entry_Rules& rules, Message_Service* messages, Bounds_Applied applied,
                 const std::function<void()>& after_message)
{
    if (!applied.Any()) return;
    // The field holds the bound already (its hosts took it with the move);
    // the user sees it only once the message about it is closed.
    if (applied.min && rules.min_ShowMSG) {
        field.Show_Instead(applied.Replaced);
        hier::Show_Bound_Message(messages, hier::Min_Prompt(rules), hier::Min_Title, after_message);
    }
    if (applied.max && rules.max_ShowMSG) {
        // If both bounds were applied, the value refused by the maximum is the minimum, not the
        // typed text.
        field.Show_Instead(applied.min ? Bound_Text(rules.min, rules) : applied.Replaced);
        hier::Show_Bound_Message(messages, hier::Max_Prompt(rules), hier::Max_Title, after_message);
    }
    // Ends the substitute display, so the field shows the bound it already holds, also when no
    // message was wanted.
    field.Show_Own();
    if (rules.HoldFocusAfterRange) hier::Hold_Focus(field);
}

namespace {
namespace hier {
// A field that exists only in memory, for putting inserted text through the filter.
class Memory_Field final : public Edit_Field {
public:
    QString text;
    int32_t start = 0, length = 0;
    QString Text() const override { return text; }
    void Set_Text(const QString& t) override { text = t; }
    int32_t Sel_Start() const override { return start; }
    int32_t Sel_Length() const override { return length; }
    void Set_Selection(int32_t s, int32_t l) override
    {
        start = s;
        length = l;
    }
    bool Field_Enabled() const override { return true; }
    void Take_Focus() override {}
};
}  // namespace hier
}  // namespace

// Returns the text as it should go in, or nothing as soon as one character is refused, so an
// insertion succeeds whole or not at all. With the default range "1,5" becomes 1.5 in an empty
// field, and "1,2,3" is refused at the second comma.
std::optional<QString> Filter_Insertion(const QString& old_text, int32_t start, int32_t removed,
                                        const QString& inserted, const QString& Range)
{
    hier::Memory_Field f;
    f.text = old_text;
    f.start = start;
    f.length = removed;
    QString result;
    for (const QChar c : inserted) {
        // A pasted control character is never typed text.
        if (c.unicode() < 32) return std::nullopt;
        int16_t k = static_cast<int16_t>(c.unicode());
        Range_Input(f, Range, k);
        if (k == 0) return std::nullopt;
        const QChar typed(static_cast<char16_t>(static_cast<uint16_t>(k)));
        // Each accepted character goes into the memory field before the next is tested, so a
        // second point is noticed. The first one replaces the selection; after that the length is
        // 0 and the rest is inserted.
        f.text.replace(f.start, f.length, typed);
        f.start += 1;
        f.length = 0;
        result += typed;
    }
    return result;
}

// Finds the one replaced stretch that leads from the old text to the new. The selection is tried
// first because comparing alone is ambiguous: an a typed at the front of "aa" would seem to be
// added at the end.
Text_Change Change_Between(const QString& old_text, int32_t sel_start, int32_t sel_length, const QString& new_text)
{
    Text_Change c;
    const QStringView before = QStringView(old_text).left(sel_start);
    const QStringView after = QStringView(old_text).mid(sel_start + sel_length);
    if (sel_start >= 0 && sel_start + sel_length <= old_text.size() &&
        new_text.size() >= before.size() + after.size() && QStringView(new_text).startsWith(before) &&
        QStringView(new_text).endsWith(after)) {
        c.Start = sel_start;
        c.Removed = sel_length;
        c.Inserted = new_text.mid(before.size(), new_text.size() - before.size() - after.size());
        return c;
    }
    // The change did not happen at the selection, as with a backspace, so the common start and end
    // are cut off. "123" to "13" gives start 1, one character removed and nothing inserted.
    qsizetype p = 0;
    while (p < old_text.size() && p < new_text.size() && old_text[p] == new_text[p]) ++p;
    qsizetype s = 0;
    // The end may not reach into the common start, or a character would count twice: "11" to "1"
    // has p = 1 and s = 0, so one character is removed.
    while (s < old_text.size() - p && s < new_text.size() - p &&
           old_text[old_text.size() - 1 - s] == new_text[new_text.size() - 1 - s])
        ++s;
    c.Start = static_cast<int32_t>(p);
    c.Removed = static_cast<int32_t>(old_text.size() - p - s);
    c.Inserted = new_text.mid(p, new_text.size() - p - s);
    return c;
}
