#pragma once
// Reading one key of a property bag into a property: a key that is missing
// gives its default, and a value that does not convert to the property's type
// leaves the property as it was, so one bad key never spoils the others.
#include "hosting/Ole_Variant.h"
#include "hosting/Property_Bag.h"

template <typename T, typename Convert>
bool Read_Bag_Key(const Property_Bag& bag, const char* key, const QVariant& default_value, T& target, Convert convert)
{
    T value{};
    if (convert(bag.Read_Property(QLatin1String(key), default_value), value) != Ole_Error::None) return false;
    target = value;
    return true;
}
