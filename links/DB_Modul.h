#pragma once
// Access to the tables of an INGRADA sewer database through the ODBC driver
// manager (unixODBC's C API): find the folder that holds a table's data file,
// connect to the data source with that folder as its data path, count the
// rows, read the whole table row by row, and close again on every path. Beside
// that the value routines that turn a field into a number or a text without
// failing on Null, and the formatting of pick-list cells.
//
// The data source itself comes with INGRADA; this program neither creates nor
// configures it.
#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

class Message_Service;

// One field value: Null, a whole number, a floating-point number or a text.
using DB_Wert = std::variant<std::monostate, int64_t, double, QString>;
inline bool DB_Is_Null(const DB_Wert& v) { return std::holds_alternative<std::monostate>(v); }

// A table's key collection: db_ID -> position of the row (1-based).
using DB_Schlüssel = std::unordered_map<int32_t, int32_t>;

// The folders searched for a table's data file.
struct DB_Ordner {
    QString INGRADA_Data_Dir;  // the project's INGRADA folder
    QString INGRADA_DB_Dir;    // INGRADA's folder of common tables; empty: none
};

// An open connection to a data source. Closed and released by its destructor
// as well, so no path leaves one open.
class DB_Verbindung {
public:
    DB_Verbindung();
    ~DB_Verbindung();
    DB_Verbindung(const DB_Verbindung&) = delete;
    DB_Verbindung& operator=(const DB_Verbindung&) = delete;
    bool Is_Open() const;

    struct Handles;
    std::unique_ptr<Handles> h;
};

// A recordset over one statement, read forward only.
class DB_Abfrage {
public:
    DB_Abfrage();
    ~DB_Abfrage();
    DB_Abfrage(const DB_Abfrage&) = delete;
    DB_Abfrage& operator=(const DB_Abfrage&) = delete;

    bool Is_Open() const;
    // True once the last row has been passed (or there was none).
    bool At_End() const;
    // Moves to the next row; false at the end or on a failure (Error tells).
    bool Move_Next();
    // The column's number (0-based) by its name, compared without regard to
    // case; -1 when the table has no such column.
    int Column(const QString& name) const;
    int Column_Count() const;
    // The value of a column of the current row (Null for a column of -1).
    DB_Wert Field(int column);
    // The driver's description of the last failure.
    QString Error() const;

    struct Handles;
    std::unique_ptr<Handles> h;
};

// The connection string for a data source and a data path: "DSN=" + dsn +
// ";datapath=" + path. A path holding "{", "}", "=" or blanks at either end
// is enclosed in braces (a "}" doubled). False (and an empty text) for what
// cannot be passed safely: a path with ";" (drivers that read attributes out
// of the whole string would take what follows as an attribute of its own), a
// data source name with characters that end or open an attribute, a NUL.
bool Connection_String(const QString& dsn, const QString& data_path, QString& result);

// The folder of the three that holds table + ".dat" (letter case of the file
// name ignored): the project's folder, its parent, INGRADA's common folder.
// Empty when none does.
QString DB_Find_Data_Path(const DB_Ordner& folders, const QString& table);

// Opens a connection (closing what the connection held first) and, when
// asked, counts the table's rows (suffix appended to the count statement
// only, with a blank put in front) and opens a recordset on the whole table
// positioned on its first row. data_path empty: searched for. True when the
// connection (and the recordset) is open, also for a table without rows.
// Failures are told through messages when show_messages is set; with
// not_reached given, a data source that cannot be connected to is not told
// but its reason handed back there (empty otherwise), so that a caller
// opening many tables tells it once.
bool DB_Open(const DB_Ordner& folders, Message_Service& messages, const QString& dsn, DB_Verbindung& connection,
             DB_Abfrage& recordset, QString& data_path, const QString& table, bool read_only, bool exclusive,
             bool show_messages, bool open_recordset, bool count_rows, int32_t& row_count, QString& suffix,
             QString* not_reached = nullptr);
// What the data source dsn said went wrong (reason: the driver's text), under
// the title "Datenbank öffnen".
void DB_Open_Fehler_Zeigen(Message_Service& messages, const QString& dsn, const QString& reason);
// True when an open object was closed; false (silently) when it was not open.
bool DB_Close_Recordset(DB_Abfrage& recordset);
bool DB_Close_Connection(DB_Verbindung& connection);

// The mode the connection is opened with: 1 read, 12 share exclusive, 3 read
// and write.
int32_t DB_Connection_Mode(bool read_only, bool exclusive);

// Null becomes the empty text (as_text) or 0; any other value is returned.
DB_Wert DB_Null_Value(const DB_Wert& value, bool as_text);
// Null becomes the empty text; any other value its text without blanks at
// either end.
QString DB_Text_Value(const DB_Wert& value);
// A value as a number (Null 0; a text by the leading-number rule).
double DB_Number(const DB_Wert& value);
// A value as a 32-bit whole number (rounded halves to even, held at the
// limits).
int32_t DB_Integer(const DB_Wert& value);
// The position of the row with db_id; 0 when there is none.
int32_t DB_Key_Index(int32_t db_id, const DB_Schlüssel& keys);
// A pick-list cell.
QString DB_Format_Value(const DB_Wert& value, int16_t decimals, int16_t width, bool group, bool zero_blank);
QString DB_Group_Thousands(QString& text, const QString& separator, int16_t decimals);
