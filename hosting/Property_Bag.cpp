/*
 * Keeps a control's settings as an ordered list of named variants and converts that list to and
 * from a line-based text. Reads, writes and the key test go through Find, so they agree on what
 * counts as the same key. Fonts are cloned on the way in and again on the way out, which keeps the
 * bag's copy apart from the objects that controls change. Save and Load are counterparts: the type
 * letters, the escapes and the field order of one must match the other.
 */
#include "hosting/Property_Bag.h"

#include "hosting/Ole_Types.h"
#include "hosting/Ole_Variant.h"

#include <QBuffer>
#include <QList>

// Linear scan giving the index of the first match, or -1. The index holds only until an entry is
// erased.
int Property_Bag::Find(const QString& name) const
{
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

QVariant Property_Bag::Read_Property(const QString& name, const QVariant& default_value) const
{
    const int i = Find(name);
    // The default goes back as it came; a font in it is not cloned.
    if (i < 0) return default_value;
    const QVariant& v = entries_[static_cast<size_t>(i)].value;
    // Each reader gets a font object of its own, as from a saved form.
    if (v.metaType() == QMetaType::fromType<Font_Ref>()) return Font_Variant(Clone_Font(v.value<Font_Ref>()));
    return v;
}

void Property_Bag::Write_Property(const QString& name, const QVariant& value)
{
    // A font is kept as it is now; later changes to the control's object do not reach the bag.
    const QVariant kept =
        value.metaType() == QMetaType::fromType<Font_Ref>() ? Font_Variant(Clone_Font(value.value<Font_Ref>())) : value;
    // An existing entry gets only a new value and keeps its place and the spelling of its first
    // write: "Caption" followed by "CAPTION" still lists "Caption".
    const int i = Find(name);
    if (i < 0)
        entries_.push_back({name, kept});
    else
        entries_[static_cast<size_t>(i)].value = kept;
}

void Property_Bag::Write_Property(const QString& name, const QVariant& value, const QVariant& default_value)
{
    // Compares the caller's own value, before the other overload clones it. Fonts are equal by
    // identity, so a clone would never match its default, and a separate font with the same
    // attributes is still written.
    if (Variant_Equal(value, default_value)) {
        const int i = Find(name);
        // A leftover entry would make a later read return the old value instead of the default.
        if (i >= 0) entries_.erase(entries_.begin() + i);
        return;
    }
    Write_Property(name, value);
}

bool Property_Bag::Contains(const QString& name) const { return Find(name) >= 0; }

QStringList Property_Bag::Keys() const
{
    QStringList keys;
    for (const auto& e : entries_) keys << e.name;
    return keys;
}

// Text form: "key<TAB>type<TAB>value" per line, UTF-8. Texts are escaped
// (\\, \t, \n, \r); a font is its attributes joined by "|"; a picture is its
// kind and a base64 PNG.
namespace {
namespace hier {

// Works in one pass, so the backslashes it adds are not escaped again. The bar becomes \p because
// it separates the fields of a font; a face name containing one would otherwise shift the fields
// after it.
QString Escape(const QString& s)
{
    QString r;
    for (QChar c : s) {
        if (c == QLatin1Char('\\'))
            r += QLatin1String("\\\\");
        else if (c == QLatin1Char('\t'))
            r += QLatin1String("\\t");
        else if (c == QLatin1Char('\n'))
            r += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            r += QLatin1String("\\r");
        else if (c == QLatin1Char('|'))
            r += QLatin1String("\\p");
        else
            r += c;
    }
    return r;
}

// Undoes Escape. A lone backslash at the end or an unknown letter after one returns false, and out
// then holds only the part read so far.
bool Unescape(const QString& s, QString& out)
{
    out.clear();
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('\\')) {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) return false;
        const QChar c = s[i];
        if (c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else if (c == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (c == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (c == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (c == QLatin1Char('p'))
            out += QLatin1Char('|');
        else
            return false;
    }
    return true;
}

// 17 significant digits read back to the very same double.
QString Double_Text(double d) { return Ole_Number_Text(d, 17); }

}  // namespace hier
}  // namespace

// Writes one line per entry in bag order. The type letter decides how Load reads the third field:
// E empty, B Boolean, I 16-bit, L Long, S single, D double, T text, F font, P picture.
QByteArray Property_Bag::Save() const
{
    QByteArray out;
    for (const auto& e : entries_) {
        const QVariant& v = e.value;
        QString type, text;
        if (!v.isValid() || v.isNull()) {
            type = QStringLiteral("E");
        } else if (v.metaType() == QMetaType::fromType<Font_Ref>()) {
            const Font_Ref f = v.value<Font_Ref>();
            if (!f) {
                // A font variant without an object is saved as the empty value, so it loads as an
                // invalid variant.
                type = QStringLiteral("E");
            } else {
                type = QStringLiteral("F");
                // Seven fields in the order Load indexes them: name, size, bold, italic,
                // underline, strikethrough, charset. Only the name can contain a separator, so
                // only it is escaped.
                text = hier::Escape(f->Name) + QLatin1Char('|') + hier::Double_Text(f->Size) + QLatin1Char('|') +
                       QString::fromLatin1(f->Bold ? "1" : "0") + QLatin1Char('|') +
                       QString::fromLatin1(f->Italic ? "1" : "0") + QLatin1Char('|') +
                       QString::fromLatin1(f->Underline ? "1" : "0") + QLatin1Char('|') +
                       QString::fromLatin1(f->Strikethrough ? "1" : "0") + QLatin1Char('|') +
                       hier::Double_Text(f->Charset);
            }
        } else if (v.metaType() == QMetaType::fromType<Picture_Ref>()) {
            const Picture_Ref p = v.value<Picture_Ref>();
            if (!p || p->Handle() == 0) {
                type = QStringLiteral("P");
                // Kind 0 has no image data but keeps the bar, which Load looks for at position 1.
                text = QStringLiteral("0|");
            } else {
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                p->Image().save(&buffer, "PNG");
                type = QStringLiteral("P");
                // Base64 uses no tab, line break or bar, so the data needs no escaping.
                text = QString::fromLatin1(p->Type() == Std_Picture::Kind::Icon ? "I|" : "B|") +
                       QString::fromLatin1(png.toBase64());
            }
        } else {
            switch (v.metaType().id()) {
            case QMetaType::Bool:
                type = QStringLiteral("B");
                text = QString::fromLatin1(v.toBool() ? "-1" : "0");
                break;
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar:
                type = QStringLiteral("I");
                text = hier::Double_Text(v.toDouble());
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                type = QStringLiteral("L");
                text = hier::Double_Text(v.toDouble());
                break;
            case QMetaType::Float:
                type = QStringLiteral("S");
                // Widened to double, 0.1f is written as 0.10000000149011612, which toFloat reads
                // back as the same float.
                text = hier::Double_Text(v.toFloat());
                break;
            case QMetaType::Double:
                type = QStringLiteral("D");
                text = hier::Double_Text(v.toDouble());
                break;
            default:
                // Anything else is stored through its string form and loads as a QString, not as
                // its former type.
                type = QStringLiteral("T");
                text = hier::Escape(v.toString());
                break;
            }
        }
        out +=
            (hier::Escape(e.name) + QLatin1Char('\t') + type + QLatin1Char('\t') + text + QLatin1Char('\n')).toUtf8();
    }
    return out;
}

// Parses into a local list and takes it over only after the last line, so each failing return
// leaves the bag empty, as it was cleared at the start. An empty text succeeds with an empty bag.
bool Property_Bag::Load(const QByteArray& text)
{
    entries_.clear();
    // Splitting before decoding is sound, as a newline byte never occurs inside a multi-byte UTF-8
    // character.
    const QList<QByteArray> lines = text.split('\n');
    std::vector<Entry> loaded;
    for (const QByteArray& raw : lines) {
        // Save ends each line with a newline, so the split yields an empty last piece.
        if (raw.isEmpty()) continue;
        const QString line = QString::fromUtf8(raw);
        const QStringList parts = line.split(QLatin1Char('\t'));
        // Escaped tabs cannot add parts, and an E line still has its second tab, so every entry
        // gives exactly three.
        if (parts.size() != 3) return false;
        QString name;
        if (!hier::Unescape(parts[0], name) || name.isEmpty()) return false;
        const QString& type = parts[1];
        const QString& value = parts[2];
        QVariant v;
        bool ok = true;
        // v stays invalid, which is the empty value.
        if (type == QLatin1String("E")) {
        } else if (type == QLatin1String("B")) {
            v = QVariant(value.toInt(&ok) != 0);
        } else if (type == QLatin1String("I")) {
            const int i = value.toInt(&ok);
            // Without the range test 40000 would wrap to -25536 in the cast instead of counting as
            // damage.
            ok = ok && i >= -32768 && i <= 32767;
            v = QVariant::fromValue<int16_t>(static_cast<int16_t>(i));
        } else if (type == QLatin1String("L")) {
            v = QVariant(static_cast<int32_t>(value.toLongLong(&ok)));
        } else if (type == QLatin1String("S")) {
            v = QVariant(value.toFloat(&ok));
        } else if (type == QLatin1String("D")) {
            v = QVariant(value.toDouble(&ok));
        } else if (type == QLatin1String("T")) {
            QString s;
            ok = hier::Unescape(value, s);
            v = QVariant(s);
        } else if (type == QLatin1String("F")) {
            const QStringList f = value.split(QLatin1Char('|'));
            // The count guards the indexing up to f[6] below.
            ok = f.size() == 7;
            if (ok) {
                auto font = std::make_shared<Std_Font>();
                bool n1 = true, n2 = true;
                ok = hier::Unescape(f[0], font->Name);
                font->Size = f[1].toDouble(&n1);
                font->Bold = f[2] == QLatin1String("1");
                font->Italic = f[3] == QLatin1String("1");
                font->Underline = f[4] == QLatin1String("1");
                font->Strikethrough = f[5] == QLatin1String("1");
                font->Charset = static_cast<int16_t>(f[6].toInt(&n2));
                // A bad name escape, size or charset rejects the whole text; a flag other than "1"
                // simply reads as off.
                ok = ok && n1 && n2;
                v = Font_Variant(font);
            }
        } else if (type == QLatin1String("P")) {
            const int bar = value.indexOf(QLatin1Char('|'));
            // A bar at index 1 means a one-character kind, so value[0] exists and the image data
            // starts at index 2.
            ok = bar == 1;
            if (ok && value[0] == QLatin1Char('0')) {
                // Gives an empty picture object, unlike type E, which gives no object.
                v = Picture_Variant(std::make_shared<const Std_Picture>());
            } else if (ok) {
                QImage image;
                ok = image.loadFromData(QByteArray::fromBase64(value.mid(2).toLatin1()), "PNG");
                v = Picture_Variant(New_Picture(
                    image, value[0] == QLatin1Char('I') ? Std_Picture::Kind::Icon : Std_Picture::Kind::Bitmap));
            }
        } else {
            ok = false;
        }
        if (!ok) return false;
        loaded.push_back({name, v});
    }
    entries_ = std::move(loaded);
    return true;
}
