/*
 * Turns untyped QVariants into the typed values of the control interfaces and compares two of
 * them. The numeric conversions share one path: Numeric reduces the variant to a double, then
 * Integral or the calling function rounds, range-checks or tests it for its target type. Text,
 * font and picture conversions look at the variant's type directly. On failure an error code goes
 * back and the caller's output keeps its old value.
 */
#include "hosting/Ole_Variant.h"

#include <cmath>
#include <limits>

bool Variant_Is_Object(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<Font_Ref>() || v.metaType() == QMetaType::fromType<Picture_Ref>();
}

namespace {
namespace hier {

// The numeric value of a variant; texts are read with "." or "," as point,
// blanks around allowed, and must be wholly a number.
Ole_Error Numeric(const QVariant& v, double& out)
{
    // Tested before the type switch, where an invalid variant would end in the default branch as a
    // mismatch instead of 0.
    if (!v.isValid() || v.isNull()) {
        out = 0;
        return Ole_Error::None;
    }
    if (Variant_Is_Object(v)) return Ole_Error::Type_Mismatch;
    switch (v.metaType().id()) {
    case QMetaType::Bool: out = v.toBool() ? -1 : 0; return Ole_Error::None;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double: out = v.toDouble(); return Ole_Error::None;
    case QMetaType::QString: {
        QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
            out = -1;
            return Ole_Error::None;
        }
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            out = 0;
            return Ole_Error::None;
        }
        // A comma is a decimal point, not a thousands separator: "1,5" gives 1.5 and "1,234" gives
        // 1.234, while "1,2,3" fails as a mismatch.
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (!ok || s.isEmpty()) return Ole_Error::Type_Mismatch;
        out = d;
        return Ole_Error::None;
    }
    default: return Ole_Error::Type_Mismatch;
    }
}

// lo and hi are checked after rounding, so for a 16-bit target 32767.4 passes as 32767, but
// 32767.5 rounds to 32768 and overflows.
template <typename T>
Ole_Error Integral(const QVariant& v, T& out, double lo, double hi)
{
    double d = 0;
    if (auto e = Numeric(v, d); e != Ole_Error::None) return e;
    // NaN compares false with both bounds and would slip through the range test into an undefined
    // cast.
    if (!std::isfinite(d)) return Ole_Error::Overflow;
    const double r = std::nearbyint(d);
    if (r < lo || r > hi) return Ole_Error::Overflow;
    out = static_cast<T>(r);
    return Ole_Error::None;
}

}  // namespace hier
}  // namespace

Ole_Error Variant_To_Integer(const QVariant& v, int16_t& out) { return hier::Integral(v, out, -32768.0, 32767.0); }

Ole_Error Variant_To_Long(const QVariant& v, int32_t& out)
{
    return hier::Integral(v, out, -2147483648.0, 2147483647.0);
}

Ole_Error Variant_To_Color(const QVariant& v, OLE_COLOR& out)
{
    int64_t wide = 0;
    if (auto e = hier::Integral(v, wide, -2147483648.0, 4294967295.0); e != Ole_Error::None) return e;
    // The cast wraps modulo 2^32, so the Long -2147483633 and the unsigned 2147483663 both become
    // 0x8000000F, system colour 15.
    out = static_cast<OLE_COLOR>(static_cast<uint32_t>(wide));
    return Ole_Error::None;
}

Ole_Error Variant_To_Boolean(const QVariant& v, bool& out)
{
    double d = 0;
    if (auto e = hier::Numeric(v, d); e != Ole_Error::None) return e;
    out = d != 0;
    return Ole_Error::None;
}

Ole_Error Variant_To_Single(const QVariant& v, float& out)
{
    double d = 0;
    if (auto e = hier::Numeric(v, d); e != Ole_Error::None) return e;
    // Checked while still a double: 1e39 fits there but not in a float.
    if (std::fabs(d) > std::numeric_limits<float>::max()) return Ole_Error::Overflow;
    out = static_cast<float>(d);
    return Ole_Error::None;
}

Ole_Error Variant_To_Double(const QVariant& v, double& out) { return hier::Numeric(v, out); }

Ole_Error Variant_To_String(const QVariant& v, QString& out)
{
    if (!v.isValid() || v.isNull()) {
        out.clear();
        return Ole_Error::None;
    }
    if (Variant_Is_Object(v)) return Ole_Error::Type_Mismatch;
    if (v.metaType().id() == QMetaType::Bool) {
        out = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        return Ole_Error::None;
    }
    if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float) {
        // Fewer digits than the type could show hide binary noise: a float 0.1 gives "0.1" at 7
        // digits, where its widened value would show 0.100000001490116 at 15.
        out = Ole_Number_Text(v.toDouble(), v.metaType().id() == QMetaType::Float ? 7 : 15);
        return Ole_Error::None;
    }
    if (!v.canConvert<QString>()) return Ole_Error::Type_Mismatch;
    out = v.toString();
    return Ole_Error::None;
}

Ole_Error Variant_To_Font(const QVariant& v, Font_Ref& out)
{
    if (!v.isValid() || v.isNull()) {
        out = nullptr;
        return Ole_Error::None;
    }
    if (v.metaType() != QMetaType::fromType<Font_Ref>()) return Ole_Error::Type_Mismatch;
    out = v.value<Font_Ref>();
    return Ole_Error::None;
}

Ole_Error Variant_To_Picture(const QVariant& v, Picture_Ref& out)
{
    if (!v.isValid() || v.isNull()) {
        out = nullptr;
        return Ole_Error::None;
    }
    if (v.metaType() != QMetaType::fromType<Picture_Ref>()) return Ole_Error::Type_Mismatch;
    out = v.value<Picture_Ref>();
    return Ole_Error::None;
}

bool Variant_Equal(const QVariant& a, const QVariant& b)
{
    // Empty equals only empty; it differs from 0 and from False, although the conversions turn it
    // into those.
    const bool ea = !a.isValid() || a.isNull(), eb = !b.isValid() || b.isNull();
    if (ea || eb) return ea && eb;
    if (Variant_Is_Object(a) || Variant_Is_Object(b)) {
        if (a.metaType() != b.metaType()) return false;
        if (a.metaType() == QMetaType::fromType<Font_Ref>()) return a.value<Font_Ref>() == b.value<Font_Ref>();
        return a.value<Picture_Ref>() == b.value<Picture_Ref>();
    }
    const bool sa = a.metaType().id() == QMetaType::QString, sb = b.metaType().id() == QMetaType::QString;
    if (sa && sb) return a.toString() == b.toString();
    // A text never equals a number here: "5" and 5 differ, even though Numeric would read both as
    // 5.
    if (sa != sb) return false;
    double da = 0, db = 0;
    // Types that Numeric cannot read compare as different, even from themselves.
    if (hier::Numeric(a, da) != Ole_Error::None || hier::Numeric(b, db) != Ole_Error::None) return false;
    return da == db;
}
