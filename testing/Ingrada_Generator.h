#pragma once
// INGRADA databases for trying the import out, for tests and benchmarks: an
// SQLite file holding INGRADA's seven tables under their own column names,
// and the tables' data files in an INGRADA project folder (which is what the
// import looks for before it connects). A user DSN over the SQLite ODBC
// driver makes it the data source "SP_SUBPROJECT" (tools/ingrada-dsn.sh).
#include <QString>
#include <cstdint>

struct Projekt;

// The seven tables, empty, in db_file (replaced when it exists).
bool Ingrada_Tabellen_Anlegen(const QString& db_file, QString& error);
// The data files "KanSys.dat" ... "KSch.DAT", "KHal.DAT" in folder (made
// when missing), touched so that their dates are new.
bool Ingrada_Datendateien(const QString& folder, QString& error);

// The project's manholes and sections as INGRADA's: each named manhole once
// (first occurrence), each section between its two manholes with length,
// invert levels and profile, plausible lookup tables (systems, kinds,
// functions, the project's materials, circular profile). The profile's
// height and width are the section's nominal width in millimetres, as
// INGRADA holds them and as the take-over looks them up in the catalogue.
bool Ingrada_Aus_Projekt(const Projekt& projekt, const QString& db_file, QString& error);

// A large synthetic database: manholes, then sections joining consecutive
// manholes, derived from a seed.
bool Ingrada_Synthetisch(int32_t schächte, int32_t haltungen, const QString& db_file, QString& error,
                         uint32_t saat = 1);
