// A stand-in for GEOgraf's client library, for tests and for trying a pick
// without GEOgraf: it answers from a script file and logs every call.
//
//   KORVAT_GGOLIBR_SKRIPT     lines "key=value":
//     start=<n>            result of oli_client_start (0: connected)
//     send=<n>             result of oli_send (0: answered)
//     verbindung=<n>|nie   oli_test_verbindung answers non-zero from its n-th call on (default 1), or never
//     <ATTRIBUT>=<text>    the value oli_value2 writes for that result attribute
//     voll=<ATTRIBUT>      that attribute's value fills the whole buffer, without NUL
//   KORVAT_GGOLIBR_PROTOKOLL  every call appended as one line; a call on an
//                             object never allocated or already freed ends with " UNBEKANNT".
//
// Built twice: as ggolibr.so with all ten functions and, with
// KORVAT_OHNE_VALUE2, without oli_value2. Never installed.
#include "links/geograf_attrappe/Attrappe.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {
namespace hier {

struct Zustand {
    std::map<std::string, std::string> skript;
    std::set<int32_t> objekte;
    int32_t nächstes = 0;
    long tests = 0;
    bool geladen = false;
};

Zustand z_;

// Each connection starts from the script as it is then.
Zustand& Z(bool neu = false)
{
    Zustand& z = z_;
    if (neu) z = Zustand{};
    if (!z.geladen) {
        z.geladen = true;
        if (const char* datei = std::getenv("KORVAT_GGOLIBR_SKRIPT")) {
            std::ifstream in(datei);
            std::string zeile;
            while (std::getline(in, zeile)) {
                if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
                const auto gleich = zeile.find('=');
                if (gleich != std::string::npos) z.skript[zeile.substr(0, gleich)] = zeile.substr(gleich + 1);
            }
        }
    }
    return z;
}

std::string Wert(const std::string& key, const std::string& vorgabe)
{
    const auto it = Z().skript.find(key);
    return it == Z().skript.end() ? vorgabe : it->second;
}

void Log(const std::string& zeile)
{
    const char* datei = std::getenv("KORVAT_GGOLIBR_PROTOKOLL");
    if (!datei) return;
    if (FILE* f = std::fopen(datei, "a")) {
        std::fprintf(f, "%s\n", zeile.c_str());
        std::fclose(f);
    }
}

std::string Mark(int32_t o) { return Z().objekte.count(o) ? "" : " UNBEKANNT"; }

std::string Text(const char* t) { return t ? t : "(null)"; }

}  // namespace hier
}  // namespace

int32_t oli_client_start(const char* job)
{
    hier::Z(true);
    hier::Log("oli_client_start(" + hier::Text(job) + ")");
    return std::atoi(hier::Wert("start", "0").c_str());
}

void oli_set_clienthwnd(int32_t window) { hier::Log("oli_set_clienthwnd(" + std::to_string(window != 0) + ")"); }

void oli_set_foreground() { hier::Log("oli_set_foreground()"); }

int32_t oli_alloc_object()
{
    const int32_t o = ++hier::Z().nächstes;
    hier::Z().objekte.insert(o);
    hier::Log("oli_alloc_object() = " + std::to_string(o));
    return o;
}

void oli_append_attr(int32_t object, const char* name, const char* value)
{
    hier::Log("oli_append_attr(" + std::to_string(object) + "," + hier::Text(name) + "," + hier::Text(value) + ")" +
              hier::Mark(object));
}

int32_t oli_send(int32_t object)
{
    hier::Log("oli_send(" + std::to_string(object) + ")" + hier::Mark(object));
    return std::atoi(hier::Wert("send", "0").c_str());
}

#ifndef KORVAT_OHNE_VALUE2
void oli_value2(int32_t object, const char* name, char* buffer, int32_t size)
{
    hier::Log("oli_value2(" + std::to_string(object) + "," + hier::Text(name) + "," + std::to_string(size) + ")" +
              hier::Mark(object));
    const std::string n = hier::Text(name);
    const auto it = hier::Z().skript.find(n);
    if (it == hier::Z().skript.end() || size <= 0) return;
    if (hier::Wert("voll", "") == n) {
        for (int32_t i = 0; i < size; ++i)
            buffer[i] = it->second.empty() ? 'X' : it->second[size_t(i) % it->second.size()];
        return;
    }
    const size_t k = std::min(it->second.size(), size_t(size - 1));
    std::memcpy(buffer, it->second.data(), k);
    buffer[k] = '\0';
}
#endif

void oli_free_object(int32_t object)
{
    hier::Log("oli_free_object(" + std::to_string(object) + ")" + hier::Mark(object));
    hier::Z().objekte.erase(object);
}

void oli_client_end() { hier::Log("oli_client_end()"); }

int32_t oli_test_verbindung()
{
    const long n = ++hier::Z().tests;
    const std::string v = hier::Wert("verbindung", "1");
    const int32_t r = v == "nie" ? 0 : (n >= std::atol(v.c_str()) ? 1 : 0);
    hier::Log("oli_test_verbindung() = " + std::to_string(r));
    return r;
}
