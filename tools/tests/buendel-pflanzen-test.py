#!/usr/bin/env python3
"""The files of a bundle keep their helpers to themselves. Slips are planted
into copies of three neighbours of korvat_common's bundle (common/Sperre.cpp,
then Str.cpp, then Umgebung.cpp) and the three are compiled as the build
bundles them (BUILD_DIR's compile_commands.json, the bundle's own text cut
to their parts, the code the build puts around each kept): a helper that is
neither internal nor declared, or a warning switched off in one file,
however its pragmas are spelled or hidden, and a cast the warning refuses
in the next, do not compile; a helper in the file's own namespace of the
same name as a neighbour's does. A test's helper in its file's namespace
but outside the anonymous one does not compile either (a unit of its own
with common/tests/str_test.cpp's flags). Then tools/check-buendel.py runs
over a copy of common/ with each slip the compiler does not see planted
(into Sperre.cpp unless the case names files), and must name the file
planted last; each slip beside the variant that must still pass.

usage: buendel-pflanzen-test.py SOURCE_DIR BUILD_DIR
"""
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import faelle  # noqa: E402

# case: FILE@TEXT, several joined by ;; (TEXT appended to the copy of FILE,
# or put before it as ^TEXT) | expected: 0 compiles or passes, 1 refused or
# named | the refusal's warning. WEG stands for a helper that takes
# constness off, which -Werror=cast-qual refuses.
WEG = r"namespace {\nnamespace hier {\n[[maybe_unused]] int* Const_Weg(const int* p) { return (int*)p; }\n}\n}"
BÜNDEL = r"""
|0
Sperre.cpp@int Find(QStringView s, const QString& what, qsizetype from1) { return s.indexOf(what, from1 - 1) + 1; }|1|Werror=missing-declarations
Sperre.cpp@namespace {\nnamespace hier {\n[[maybe_unused]] qsizetype Find(QStringView, QStringView, qsizetype) { return 0; }\n}\n}|0
Sperre.cpp@^#pragma GCC diagnostic ignored "-Wcast-qual";;Sperre.cpp@WEG|0
Sperre.cpp@^#pragma GCC diagnostic ignored "-Wcast-qual";;Umgebung.cpp@WEG|1|Werror=cast-qual
Sperre.cpp@#pragma GCC diagnostic pop\n#pragma GCC diagnostic ignored "-Wcast-qual"\n#pragma GCC diagnostic push;;Str.cpp@WEG|1|Werror=cast-qual
Sperre.cpp@%:pragma GCC diagnostic pop\n%:pragma GCC diagnostic ignored "-Wcast-qual"\n%:pragma GCC diagnostic push;;Str.cpp@WEG|1|Werror=cast-qual
Sperre.cpp@#define AUS(w) _Pragma("GCC diagnostic pop") _Pragma(w) _Pragma("GCC diagnostic push")\nAUS("GCC diagnostic ignored \"-Wcast-qual\"")\n#undef AUS;;Str.cpp@WEG|1|Werror=cast-qual
Sperre.cpp@#if 0\n#pragma GCC diagnostic push\n#endif\n#pragma GCC diagnostic pop\n#pragma GCC diagnostic ignored "-Wcast-qual"\n#pragma GCC diagnostic push\n#if 0\n#pragma GCC diagnostic pop\n#endif;;Str.cpp@WEG|1|Werror=cast-qual
Sperre.cpp@#pragma GCC diagnostic ignored "-Wcast-qual"\n#pragma GCC diagnostic push\n#pragma GCC diagnostic push;;Str.cpp@^#pragma GCC diagnostic pop;;Str.cpp@WEG|1|Werror=cast-qual
Sperre.cpp@#pragma GCC diagnostic pop\n#pragma GCC diagnostic warning "-Wcast-qual"\n#pragma GCC diagnostic push;;Umgebung.cpp@WEG|1|Werror=cast-qual
Sperre.cpp@#pragma GCC diagnostic pop\n#pragma GCC diagnostic ignored "-Wmissing-declarations"\n#pragma GCC diagnostic push;;Str.cpp@int Frei() { return 1; }|1|Werror=missing-declarations
"""
# The test's unit, with common/tests/str_test.cpp's flags.
TEST = r"""
namespace str_test {\nint Hilfe(int s) { return s; }\n}|1|Werror=missing-declarations
namespace str_test {\nnamespace {\n[[maybe_unused]] int Hilfe(int s) { return s; }\n}\n}|0
"""
# The check reads the tree's sources; a copy of common/ with its headers.
PRÜFUNG = r"""
|0
template <class T> T Doppelt(T x) { return x + x; }|1
static QString\nHilfe()\n{\n    return {};\n}|1
namespace {\nQString Str_Trim(const QString& s) { return s; }\n}|1
inline int Eins() { return 1; }|1
namespace Teil {\nint Zwei();\n}\nstatic int Drei() { return 3; }|1
#define ZWEI 2|1
#define ZWEI 2\n#undef ZWEI|0
using namespace Qt::StringLiterals;|1
using std::swap;|1
QString Str_Trim(const QString& text);\nQString Str_Trim(const QString& text)\n{\n    return text;\n}|1
QString Str_Trim(QStringView text);|1
namespace {\nnamespace hier {\nQString Str_Trim(const QString& text);\nQString Str_Trim(const QString& text) { return text; }\n}\n}|0
Sperre.cpp@^#include "common/Dateien.h";;Sperre.cpp@template <class T>\nQString Add_Backslash(T&& pfad)\n{\n    return pfad;\n}|1
Sperre.cpp@^#include "common/Dateien.h";;Sperre.cpp@inline QString Add_Backslash(const char* pfad) { return pfad; }|1
Sperre.cpp@^#include "common/Dateien.h";;Sperre.cpp@namespace {\nnamespace hier {\ninline QString Add_Backslash(const char* pfad) { return pfad; }\n}\n}|0
Neu.h@#pragma once\ntemplate <typename T>\nT Doppelt(const T& x);\n;;Sperre.cpp@^#include "common/Neu.h";;Sperre.cpp@template <typename T>\nT Doppelt(const T& wert)\n{\n    return wert + wert;\n}\ntemplate int Doppelt(const int&);|0
Neu.h@#pragma once\ntemplate <typename T>\nT Doppelt(const T& x);\n;;Sperre.cpp@^#include "common/Neu.h";;Sperre.cpp@template <typename T>\nT Doppelt(T wert)\n{\n    return wert + wert;\n}|1
Neu.h@#pragma once\n#define ZWEI 2|1
Neu.h@#pragma once\n#define KORVAT_ZWEI 2|0
#undef NDEBUG|1
#pragma pack(1)|1
#pragma GCC optimize("O0")|1
_Pragma("GCC visibility push(default)")|1
#pragma GCC diagnostic push\n#pragma GCC diagnostic ignored "-Wshadow"\n#pragma GCC diagnostic pop|0
#pragma GCC diagnostic pop\n#pragma GCC diagnostic ignored "-Wcast-qual"\n#pragma GCC diagnostic push|0
#pragma GCC diagnostic ignored "-Wcast-qual"|0
%:pragma pack(1)|1
 %: define ZWEI 2|1
__attribute__((unused)) static int Drei() { return 3; }|1
[[deprecated("alt")]] static int Drei() { return 3; }|1
Sperre.cpp@^#include "common/Dateien.h";;Sperre.cpp@[[nodiscard("neu")]] inline QString Add_Backslash(const char* pfad) { return pfad; }|1
Sperre.cpp@^#include "common/Dateien.h";;Sperre.cpp@namespace {\nnamespace hier {\n[[nodiscard("neu")]] inline QString Add_Backslash(const char* pfad) { return pfad; }\n}\n}|0
#define ZWEI 2\n#ifdef NIE\n#undef ZWEI\n#endif|1
#ifdef NIE\n#define ZWEI 2\n#undef ZWEI\n#endif|0
Sperre.cpp@struct Hilfe {\n    int x;\n};\n;;Str.cpp@struct Hilfe {\n    int y;\n};|1
Sperre.cpp@namespace {\nnamespace hier {\nstruct Hilfe {\n    int x;\n};\n}\n}\n;;Str.cpp@namespace {\nnamespace hier {\nstruct Hilfe {\n    int y;\n};\n}\n}|0
tests/str_test.cpp@#include "common/Str.h"\nQString Str_Trim(QStringView s)\n{\n    return s.toString();\n}\nnamespace str_test {\n}|1
tests/str_test.cpp@#include "common/Str.h"\nnamespace str_test {\nnamespace {\n[[maybe_unused]] QString Trim(QStringView s) { return s.toString(); }\n}\n}|0
"""
DREI = ("Sperre", "Str", "Umgebung")


def pflanzen(ordner, pflanzung):
    """Plants FILE@TEXT;;... into the copies in ordner."""
    for eintrag in filter(None, pflanzung.split(";;")):
        datei, text = eintrag.split("@", 1)
        pfad = os.path.join(ordner, datei)
        vorher = faelle.lesen(pfad) if os.path.exists(pfad) else ""
        if text.startswith("^"):
            faelle.schreiben(pfad, faelle.ausgeschrieben(text[1:]) + "\n" + vorher)
        else:
            faelle.schreiben(pfad, vorher + "\n" + faelle.ausgeschrieben(text) + "\n")


def übersetzen(befehl, datei, erwartet, warnung, was):
    """Compiles datei as the case expects; what failed, or ""."""
    rc, aus = faelle.begrenzt(120, befehl + ["-fsyntax-only", datei])
    if rc is None:
        return "FAIL: %s: the compiler hung\n%s" % (was, aus)
    got = "1" if rc else "0"
    if got == "1" and warnung and warnung not in aus:
        got = "refused for another reason than " + warnung
    if got != erwartet:
        fehler = [z for z in aus.splitlines() if "error" in z][:5]
        return "FAIL: %s: %s\n%s" % (was, {"0": "compiles", "1": "refused"}.get(got, got), "\n".join(fehler))
    return ""


def bündel_fall(src, befehl, bündel, ordner, pflanzung, erwartet, warnung):
    kopie = os.path.join(ordner, "kopie")
    os.makedirs(kopie)
    for f in DREI:
        shutil.copy(os.path.join(src, "common", f + ".cpp"), kopie)
    pflanzen(kopie, pflanzung)
    text = re.sub(r'(?m)^#include "%s/common/(%s)\.cpp"$' % (re.escape(src), "|".join(DREI)),
                  lambda m: '#include "%s/%s.cpp"' % (kopie, m.group(1)), bündel)
    datei = os.path.join(ordner, "buendel.cxx")
    faelle.schreiben(datei, text)
    return übersetzen(befehl, datei, erwartet, warnung, "bundle with '%s'" % pflanzung)


def test_fall(befehl, ordner, pflanzung, erwartet, warnung):
    datei = os.path.join(ordner, "str_test.cpp")
    pflanzen(ordner, "str_test.cpp@" + pflanzung)
    return übersetzen(befehl, datei, erwartet, warnung, "str_test.cpp with '%s'" % pflanzung)


def prüf_fall(src, check, ordner, pflanzung, erwartet):
    baum = os.path.join(ordner, "baum", "common")
    os.makedirs(baum)
    for f in os.listdir(os.path.join(src, "common")):
        if f.endswith(".h") or f in ("Sperre.cpp", "Str.cpp"):
            shutil.copy(os.path.join(src, "common", f), baum)
    if "@" in pflanzung:
        pflanzen(baum, pflanzung)
        datei = pflanzung.split(";;")[-1].split("@")[0]
    else:
        if pflanzung:
            pflanzen(baum, "Sperre.cpp@" + pflanzung)
        datei = "Sperre.cpp"
    got, aus = faelle.aufrufen(check, os.path.join(ordner, "baum"))
    if str(got) != erwartet or (got == 1 and not re.search(r"(?m)^common/%s:" % re.escape(datei), aus)):
        return "FAIL: check-buendel with '%s': exit %s\n%s" % (pflanzung, got, "\n".join(aus.splitlines()[:5]))
    return ""


def main(argv):
    src, build = faelle.ordner(argv, "SOURCE_DIR", "BUILD_DIR")
    gut = True
    fälle = faelle.Fälle()
    zahl = 0
    with tempfile.TemporaryDirectory() as work:
        befehl, bündel = faelle.befehl_von(build, os.path.join(src, "common", "Str.cpp"), bündel=True)
        if not befehl or "/Unity/" not in bündel:
            print("common/Str.cpp is compiled alone in %s (KORVAT_BUENDEL=OFF): the compiler's cases are not run" % build)
        else:
            # The three files' parts of the bundle (each a paragraph of its
            # text: the code before the file, its include, the code after
            # it), in order.
            teile = [t for t in faelle.lesen(bündel).split("\n\n")
                     if re.search(r'(?m)^#include "[^"]*/common/(%s)\.cpp"$' % "|".join(DREI), t)]
            text = "\n\n".join(teile) + "\n"
            for f in DREI:
                if '#include "%s/common/%s.cpp"' % (src, f) not in text:
                    print("FAIL: %s.cpp is not in %s" % (f, bündel))
                    return 1
            geschnitten = os.path.join(work, "buendel.cxx")
            faelle.schreiben(geschnitten, text)
            befehl += faelle.vorab_kopf(work, geschnitten, befehl, src, build)
            for pflanzung, erwartet, warnung in faelle.tabelle(BÜNDEL, 3):
                zahl += 1
                fälle.nebenher(bündel_fall, src, befehl, text, os.path.join(work, "fall%d" % zahl),
                               pflanzung.replace("WEG", WEG), erwartet, warnung)
            befehl, _ = faelle.befehl_von(build, os.path.join(src, "common", "tests", "str_test.cpp"))
            for pflanzung, erwartet, warnung in faelle.tabelle(TEST, 3):
                zahl += 1
                ordner = os.path.join(work, "fall%d" % zahl)
                os.makedirs(ordner)
                fälle.nebenher(test_fall, befehl, ordner, pflanzung, erwartet, warnung)
        check = faelle.skript(os.path.join(src, "tools", "check-buendel.py"))
        for pflanzung, erwartet in faelle.tabelle(PRÜFUNG, 2):
            zahl += 1
            fälle.hier(prüf_fall, src, check, os.path.join(work, "fall%d" % zahl), pflanzung, erwartet)
        gut = fälle.ende()
    # Every case read, with the compiler's or without.
    if zahl not in (53, 39):
        print("FAIL: %d cases ran" % zahl)
        gut = False
    return 0 if gut else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
