#pragma once
// A type that holds values only: no pointer, no reference, nothing through
// which a copy reaches back into what it was copied from, however deep.
// The records the document hands out to read are such types
// (project/Projekt.cpp states it), so a const record gives nothing writable,
// and an edit's result, which leaves the document by value, is one too
// (project/Projekt_Dokument.h).
//
// What the compiler sees without reflection:
// - numbers and enumerations; the values of the standard library and of Qt
//   that copy what they hold and give it const through a const object
//   (std::basic_string, std::vector, std::array, std::optional, std::pair,
//   QString, QByteArray, QList) when what they hold is values;
// - an aggregate (a struct without constructors) field by field: it is
//   brace-initialised with one stand-in per field that converts only to a
//   value, so a pointer field makes the initialisation fail; a reference or
//   const field takes its copy assignment;
// - a class with its state private names that state's type (`using Werte
//   = ...`, the type of its one member) and holds nothing else (the sizes
//   are equal);
// - a shared pointer to const only where its type is let (Erlaubter_Griff).
// What it cannot see, and review reads instead: a `mutable` field (the
// check tools/check-bearbeiten.py reads the records' text for it), a
// field declared only for another platform, a class that states its
// Werte untruly, and a static member, which no copy holds.
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace nur_werte {

// Customisation: a handle the records may hold although it is a pointer,
// said where its type is declared, with why it reaches nothing writable.
template <class T>
inline constexpr bool Erlaubter_Griff = false;

template <class T>
struct Art;

template <class T>
inline constexpr bool Wert = Art<std::remove_cv_t<T>>::wert;

// Converts to anything: counts an aggregate's fields.
struct Beliebig {
    template <class U>
    operator U&() const;
};
// Converts only to a value.
struct Nur_Wert {
    template <class U>
    requires Wert<U>
    operator U() const;
};
template <std::size_t, class S>
using Je = S;

template <class T, class S, std::size_t... I>
constexpr bool Mit(std::index_sequence<I...>)
{
    return requires { T{Je<I, S>{}...}; };
}

// The largest number of stand-ins T takes (its fields, arrays counted
// element by element), between lo and hi.
template <class T, std::size_t lo, std::size_t hi>
constexpr std::size_t Felder()
{
    if constexpr (lo == hi) {
        return lo;
    } else {
        constexpr std::size_t mitte = (lo + hi + 1) / 2;
        if constexpr (Mit<T, Beliebig>(std::make_index_sequence<mitte>{}))
            return Felder<T, mitte, hi>();
        else
            return Felder<T, lo, mitte - 1>();
    }
}

template <class T>
constexpr bool Aggregat_Aus_Werten()
{
    constexpr std::size_t n = Felder<T, 0, 512>();
    return std::is_copy_assignable_v<T> && Mit<T, Nur_Wert>(std::make_index_sequence<n>{});
}

template <class T>
concept Zeigt_Werte = requires
{
    typename T::Werte;
}
&&!std::is_same_v<T, typename T::Werte> && sizeof(T) == sizeof(typename T::Werte);

template <class T>
struct Art {
    static constexpr bool wert = [] {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            return true;
        else if constexpr (std::is_pointer_v<T> || std::is_reference_v<T> || std::is_member_pointer_v<T>)
            return false;
        else if constexpr (std::is_array_v<T>)
            return Wert<std::remove_extent_t<T>>;
        else if constexpr (Zeigt_Werte<T>)
            return Wert<typename T::Werte>;
        else if constexpr (std::is_aggregate_v<T>)
            return Aggregat_Aus_Werten<T>();
        else
            return false;
    }();
};

template <class C, class Tr, class A>
struct Art<std::basic_string<C, Tr, A>> {
    static constexpr bool wert = Wert<C>;
};
template <class T, class A>
struct Art<std::vector<T, A>> {
    static constexpr bool wert = Wert<T>;
};
template <class T, std::size_t N>
struct Art<std::array<T, N>> {
    static constexpr bool wert = Wert<T>;
};
template <class T>
struct Art<std::optional<T>> {
    static constexpr bool wert = Wert<T>;
};
template <class A, class B>
struct Art<std::pair<A, B>> {
    static constexpr bool wert = Wert<A> && Wert<B>;
};
template <class T>
struct Art<QList<T>> {
    static constexpr bool wert = Wert<T>;
};
template <>
struct Art<QString> {
    static constexpr bool wert = true;
};
template <>
struct Art<QByteArray> {
    static constexpr bool wert = true;
};
template <class T>
struct Art<std::shared_ptr<const T>> {
    static constexpr bool wert = Erlaubter_Griff<T>;
};

}  // namespace nur_werte

template <class T>
concept Nur_Werte = nur_werte::Wert<T>;
