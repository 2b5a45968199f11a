#pragma once
// How GoogleTest shows a QString in a failed assertion: as its text rather
// than as a dump of bytes. One definition for every test file, as test files
// are compiled in bundles.
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
