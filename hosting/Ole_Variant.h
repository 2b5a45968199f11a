#pragma once
// Values that cross the control interfaces untyped (property bag entries,
// calls by member number) are QVariants. These conversions follow the rules
// of the control interfaces: numbers round half to even into integers and
// overflow outside their range, Booleans are -1/0, texts are read as numbers
// where a number is asked for, and an object where a number is asked for (or
// a number where an object is asked for) is a type mismatch. An invalid
// QVariant is the empty value: 0, False, "" or no object.
#include "hosting/Ole_Types.h"
#include "hosting/Std_Font.h"

#include <QVariant>

Ole_Error Variant_To_Integer(const QVariant& v, int16_t& out);
Ole_Error Variant_To_Long(const QVariant& v, int32_t& out);
Ole_Error Variant_To_Boolean(const QVariant& v, bool& out);
Ole_Error Variant_To_Single(const QVariant& v, float& out);
Ole_Error Variant_To_Double(const QVariant& v, double& out);
Ole_Error Variant_To_String(const QVariant& v, QString& out);
// OLE_COLOR is a Long at the interfaces: negative Longs are system colours.
Ole_Error Variant_To_Color(const QVariant& v, OLE_COLOR& out);
Ole_Error Variant_To_Font(const QVariant& v, Font_Ref& out);
Ole_Error Variant_To_Picture(const QVariant& v, Picture_Ref& out);

// Wrapping for the bag: colours as Longs, Booleans as 16-bit values.
inline QVariant Color_Variant(OLE_COLOR c) { return QVariant(static_cast<int32_t>(c)); }
inline QVariant Bool_Variant(bool b) { return QVariant::fromValue<int16_t>(Ole_Bool(b)); }
inline QVariant Font_Variant(const Font_Ref& f) { return QVariant::fromValue(f); }
inline QVariant Picture_Variant(const Picture_Ref& p) { return QVariant::fromValue(p); }

bool Variant_Is_Object(const QVariant& v);
// Equality as a default-value comparison sees it: numbers by value (a Boolean
// as -1/0), texts exactly, objects by identity.
bool Variant_Equal(const QVariant& a, const QVariant& b);
