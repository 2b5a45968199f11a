/*
 * Connects to an ODBC data source, runs statements on it and hands the rows out as variants that
 * hold Null, a whole number, a floating-point number or a text. DB_Open drives the sequence: it
 * settles the data folder, builds the connection string, allocates environment and connection,
 * connects, then optionally counts the rows and opens the table on its first row. A recordset
 * keeps one statement and a copy of its current row, so Field reads from memory and Move_Next goes
 * to the driver. Statements hang on the connection, so a recordset has to be closed before the
 * connection it was opened over. The value routines at the end work without a database and turn a
 * variant into a number, a text or a formatted cell.
 */
#include "links/DB_Modul.h"

#include "common/Dateien.h"
#include "common/Message.h"
#include "common/Str.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <limits>
#include <sql.h>
#include <sqlext.h>

// W_Kopie, Diagnostics and the text columns reinterpret QString data as SQLWCHAR and back without
// converting; with a 4-byte SQLWCHAR those casts would read garbage, so such a build stops here.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager's wide characters are UTF-16");

namespace {
namespace hier {

// ODBC takes a statement or a connection string as SQLWCHAR*, though it only
// reads it: it gets a copy of its own, writable (s), for the length of the call.
SQLWCHAR* W_Kopie(QString& s) { return reinterpret_cast<SQLWCHAR*>(s.data()); }

// Collects the driver's messages for a handle, one per line. Records are numbered from 1 and read
// until a call yields none, 19 at the most. They belong to the last call on that handle, so this
// has to run before the handle is used again.
QString Diagnostics(SQLSMALLINT type, SQLHANDLE handle)
{
    QStringList lines;
    if (!handle) return QString();
    for (SQLSMALLINT i = 1; i < 20; ++i) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR text[1024] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN rc =
            SQLGetDiagRecW(type, handle, i, state, &native, text, SQLSMALLINT(std::size(text)), &length);
        if (!SQL_SUCCEEDED(rc)) break;
        // On a cut message the driver reports the full length, not what it stored: a length of
        // 3000 is held to the 1023 characters that fit beside the terminator.
        const int n = std::min<int>(length, int(std::size(text)) - 1);
        lines << QString::fromUtf16(reinterpret_cast<const char16_t*>(text), n);
    }
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace hier
}  // namespace

// ---- Connection ----

struct DB_Verbindung::Handles {
    // The connection is allocated from the environment, so Close goes backwards: disconnect, free
    // dbc, free env. Resetting the members makes a second Close, such as the destructor's, do
    // nothing.
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    QString error;

    void Close()
    {
        if (connected) SQLDisconnect(dbc);
        connected = false;
        if (dbc) SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        if (env) SQLFreeHandle(SQL_HANDLE_ENV, env);
        dbc = SQL_NULL_HDBC;
        env = SQL_NULL_HENV;
    }
    ~Handles() { Close(); }
};

// Constructor and destructor are defined here because the header only declares Handles, and
// unique_ptr needs the complete type to delete it. The same holds for DB_Abfrage.
DB_Verbindung::DB_Verbindung() = default;
DB_Verbindung::~DB_Verbindung() = default;
bool DB_Verbindung::Is_Open() const { return h && h->connected; }

// ---- Recordset ----

struct DB_Abfrage::Handles {
    // The statement belongs to the connection handed to Execute, which therefore has to stay
    // connected as long as stmt is set.
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    // Stays true until a Fetch has delivered a row, so a loop on At_End does not start on a
    // recordset without one.
    bool at_end = true;
    QString error;
    struct Spalte {
        QString name;
        enum Art { Ganz, Gleitkomma, Text } art = Text;
    };
    std::vector<Spalte> columns;
    // Column looks names up through the same Str_Upper, which makes the search ignore case.
    std::unordered_map<QString, int> by_name;  // names in capitals
    std::vector<DB_Wert> row;
    // Shared by the text fields of all rows; it grows for a long text and keeps that size, so
    // later long texts need fewer calls. Its size counts the terminator.
    std::vector<SQLWCHAR> buffer = std::vector<SQLWCHAR>(512);

    void Close()
    {
        if (stmt) {
            // Reports an error when no cursor is open, for example after a failed statement; the
            // result is of no use here, as the handle is freed next.
            SQLCloseCursor(stmt);
            SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        }
        stmt = SQL_NULL_HSTMT;
        at_end = true;
        columns.clear();
        by_name.clear();
        row.clear();
    }
    ~Handles() { Close(); }

    // Copies the fetched row into row. Columns are read once each from left to right, since many
    // drivers deliver SQLGetData only in ascending order. Fields start as Null and stay so when
    // the indicator says SQL_NULL_DATA.
    bool Read_Row()
    {
        row.assign(columns.size(), DB_Wert{});
        for (size_t c = 0; c < columns.size(); ++c) {
            // ODBC numbers columns from 1, while columns, row and Column() count from 0.
            const SQLUSMALLINT col = SQLUSMALLINT(c + 1);
            SQLLEN ind = 0;
            switch (columns[c].art) {
            case Spalte::Ganz: {
                SQLBIGINT v = 0;
                if (!SQL_SUCCEEDED(SQLGetData(stmt, col, SQL_C_SBIGINT, &v, sizeof v, &ind))) return Failed();
                if (ind != SQL_NULL_DATA) row[c] = int64_t(v);
                break;
            }
            case Spalte::Gleitkomma: {
                double v = 0;
                if (!SQL_SUCCEEDED(SQLGetData(stmt, col, SQL_C_DOUBLE, &v, sizeof v, &ind))) return Failed();
                if (ind != SQL_NULL_DATA) row[c] = v;
                break;
            }
            case Spalte::Text: {
                // A driver may convert the whole field again at every call
                // for a piece of it, so a long text is not read in pieces of
                // one size: once the first piece shows that more follows,
                // the buffer grows to hold all the rest the driver names (or
                // to twice its size when it names no length), and the text
                // takes a few calls whatever its length.
                QString text;
                for (;;) {
                    // SQLGetData takes the buffer length in bytes, also for wide characters.
                    const SQLLEN bytes = SQLLEN(buffer.size() * sizeof(SQLWCHAR));
                    const SQLRETURN rc = SQLGetData(stmt, col, SQL_C_WCHAR, buffer.data(), bytes, &ind);
                    // The earlier calls already fetched everything; the text gathered so far
                    // stands.
                    if (rc == SQL_NO_DATA) break;
                    if (!SQL_SUCCEEDED(rc)) return Failed();
                    if (ind == SQL_NULL_DATA) break;
                    const qsizetype room = qsizetype(buffer.size()) - 1;
                    const qsizetype gesamt = ind / qsizetype(sizeof(SQLWCHAR));
                    // The indicator names what was left before this call, not what was stored. For
                    // 2000 characters and a buffer of 512 the first call reports 4000 bytes:
                    // gesamt is 2000, room 511, so 511 are taken. SQL_NO_TOTAL is a negative
                    // marker, no length, and then a full buffer is assumed.
                    const qsizetype got = ind == SQL_NO_TOTAL || gesamt > room ? room : gesamt;
                    text.append(QStringView(reinterpret_cast<const char16_t*>(buffer.data()), got));
                    if (rc == SQL_SUCCESS) break;
                    // The 1 is for the terminator. Continuing with 2000 characters: 2000 - 511 + 1
                    // = 1490, so the second call has room for the remaining 1489 and ends the
                    // loop.
                    const qsizetype rest = ind == SQL_NO_TOTAL ? qsizetype(buffer.size()) * 2 : gesamt - got + 1;
                    if (ind != SQL_NO_TOTAL) text.reserve(text.size() + rest);
                    if (rest > qsizetype(buffer.size())) buffer.resize(size_t(rest));
                }
                // An empty text is stored as a text, which keeps it apart from Null.
                if (ind != SQL_NULL_DATA) row[c] = text;
                break;
            }
            }
        }
        return true;
    }

    // Returns false so that a failing step can keep the reason and leave in one statement.
    bool Failed()
    {
        error = hier::Diagnostics(SQL_HANDLE_STMT, stmt);
        return false;
    }

    // Moves to the next row and reads it; at_end when there is none.
    bool Fetch()
    {
        // False means either the end or a failure, and both set at_end. Only a failure writes
        // error; DB_Open relies on that to tell an empty table from a broken read.
        const SQLRETURN rc = SQLFetch(stmt);
        if (rc == SQL_NO_DATA) {
            at_end = true;
            row.clear();
            return false;
        }
        if (!SQL_SUCCEEDED(rc)) {
            at_end = true;
            Failed();
            return false;
        }
        at_end = false;
        if (!Read_Row()) {
            at_end = true;
            return false;
        }
        return true;
    }

    // Runs sql over the connection and describes its columns. False with
    // error set on a failure.
    bool Execute(SQLHDBC dbc, const QString& sql, bool forward_only)
    {
        // Releases an earlier statement and its columns; otherwise the handle would be overwritten
        // and old names would stay in by_name.
        Close();
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt))) {
            // There is no statement to ask yet, so the reason comes from the connection.
            error = hier::Diagnostics(SQL_HANDLE_DBC, dbc);
            stmt = SQL_NULL_HSTMT;
            return false;
        }
        // Cursor attributes have to be set before the statement runs; on an open cursor they can
        // no longer be changed.
        if (forward_only) {
            SQLSetStmtAttr(stmt, SQL_ATTR_CURSOR_TYPE, SQLPOINTER(SQL_CURSOR_FORWARD_ONLY), 0);
            SQLSetStmtAttr(stmt, SQL_ATTR_CONCURRENCY, SQLPOINTER(SQL_CONCUR_READ_ONLY), 0);
        }
        QString anweisung = sql;
        if (!SQL_SUCCEEDED(SQLExecDirectW(stmt, hier::W_Kopie(anweisung), SQL_NTS))) return Failed();
        SQLSMALLINT n = 0;
        if (!SQL_SUCCEEDED(SQLNumResultCols(stmt, &n))) return Failed();
        columns.resize(size_t(n));
        for (SQLSMALLINT c = 0; c < n; ++c) {
            SQLWCHAR name[256] = {};
            SQLSMALLINT name_length = 0, type = 0, decimals = 0, nullable = 0;
            SQLULEN size = 0;
            // A name longer than the buffer still counts as success and reports its full length,
            // hence the limit of 255 characters below.
            if (!SQL_SUCCEEDED(SQLDescribeColW(stmt, SQLUSMALLINT(c + 1), name, SQLSMALLINT(std::size(name)),
                                               &name_length, &type, &size, &decimals, &nullable)))
                return Failed();
            Spalte& s = columns[size_t(c)];
            s.name = QString::fromUtf16(reinterpret_cast<const char16_t*>(name),
                                        std::min<int>(name_length, int(std::size(name)) - 1));
            // Chooses the C type that Read_Row asks for. Exact decimals go through double, so
            // digits beyond its precision of about 15 are lost. Whatever is not listed, such as
            // dates, is fetched as the driver's text form.
            switch (type) {
            case SQL_INTEGER:
            case SQL_SMALLINT:
            case SQL_TINYINT:
            case SQL_BIGINT:
            case SQL_BIT: s.art = Spalte::Ganz; break;
            case SQL_REAL:
            case SQL_FLOAT:
            case SQL_DOUBLE:
            case SQL_NUMERIC:
            case SQL_DECIMAL: s.art = Spalte::Gleitkomma; break;
            default: s.art = Spalte::Text;
            }
            // emplace keeps an existing entry, so of two columns with the same name the leftmost
            // is found.
            by_name.emplace(Str_Upper(s.name), int(c));
        }
        return true;
    }
};

DB_Abfrage::DB_Abfrage() = default;
DB_Abfrage::~DB_Abfrage() = default;
bool DB_Abfrage::Is_Open() const { return h && h->stmt; }
bool DB_Abfrage::At_End() const { return !h || h->at_end; }
bool DB_Abfrage::Move_Next() { return Is_Open() && h->Fetch(); }
int DB_Abfrage::Column(const QString& name) const
{
    if (!h) return -1;
    const auto it = h->by_name.find(Str_Upper(name));
    return it == h->by_name.end() ? -1 : it->second;
}
int DB_Abfrage::Column_Count() const { return h ? int(h->columns.size()) : 0; }
DB_Wert DB_Abfrage::Field(int column)
{
    // row is empty before the first fetch and past the end, so the range check also yields Null
    // there.
    if (!h || column < 0 || size_t(column) >= h->row.size()) return DB_Wert{};
    return h->row[size_t(column)];
}
QString DB_Abfrage::Error() const { return h ? h->error : QString(); }

// ---- Opening ----

bool Connection_String(const QString& dsn, const QString& data_path, QString& result)
{
    // Cleared first, so that a refusal leaves no earlier string behind.
    result.clear();
    static const QString forbidden = QStringLiteral("[]{}(),;?*=!@");
    // Drivers read their own attributes out of the whole string and do not
    // all honour braces: a ";" in the path could still open an attribute.
    if (dsn.trimmed().isEmpty() || dsn.contains(QChar(0)) || data_path.contains(QChar(0)) ||
        data_path.contains(QLatin1Char(';')))
        return false;
    for (QChar c : dsn)
        if (forbidden.contains(c)) return false;
    QString value = data_path;
    // These characters, or blanks at the ends, would be misread or dropped in a bare value. A path
    // of D:/a}b becomes {D:/a}}b}, where the doubled brace stands for one and the last one closes
    // the value.
    const bool needs_braces = value.contains(QLatin1Char('{')) || value.contains(QLatin1Char('}')) ||
                              value.contains(QLatin1Char('=')) || value.startsWith(QLatin1Char(' ')) ||
                              value.endsWith(QLatin1Char(' '));
    if (needs_braces)
        value = QLatin1Char('{') + value.replace(QLatin1Char('}'), QStringLiteral("}}")) + QLatin1Char('}');
    result = QStringLiteral("DSN=") + dsn + QStringLiteral(";datapath=") + value;
    return true;
}

namespace {
namespace hier {

// table.dat in folder, letter case of the file name ignored (INGRADA writes
// "KSch.DAT", the tables are named "KSch").
bool Has_Data_File(const QString& folder, const QString& table)
{
    if (folder.isEmpty()) return false;
    const QString wanted = table + QStringLiteral(".dat");
    // The direct lookup spares listing the folder when the spelling already fits.
    if (File_Exists(Add_Backslash(folder) + wanted, File_Kind::Datei)) return true;
    const QDir dir(folder);
    // entryList takes the name as a wildcard pattern, so a hit may be another file; the full
    // comparison decides.
    for (const QString& name : dir.entryList({wanted}, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace hier
}  // namespace

// The first hit wins, so a table in the project's folder hides one of the same name in the common
// folder.
QString DB_Find_Data_Path(const DB_Ordner& folders, const QString& table)
{
    if (hier::Has_Data_File(folders.INGRADA_Data_Dir, table)) return folders.INGRADA_Data_Dir;
    const QString parent = Get_Parent_Path(folders.INGRADA_Data_Dir);
    if (hier::Has_Data_File(parent, table)) return parent;
    if (!folders.INGRADA_DB_Dir.isEmpty() && hier::Has_Data_File(folders.INGRADA_DB_Dir, table))
        return folders.INGRADA_DB_Dir;
    return QString();
}

// read_only takes precedence: with both flags set the result is 1.
int32_t DB_Connection_Mode(bool read_only, bool exclusive) { return read_only ? 1 : exclusive ? 12 : 3; }

bool DB_Close_Recordset(DB_Abfrage& recordset)
{
    // A recordset whose statement could not be allocated keeps its Handles here, and with them the
    // error text.
    if (!recordset.Is_Open()) return false;
    recordset.h->Close();
    recordset.h.reset();
    return true;
}

bool DB_Close_Connection(DB_Verbindung& connection)
{
    if (!connection.Is_Open()) {
        // An attempt that failed before connecting may have left an environment or connection
        // handle; dropping Handles frees them through its destructor.
        connection.h.reset();
        return false;
    }
    connection.h->Close();
    connection.h.reset();
    return true;
}

bool DB_Open(const DB_Ordner& folders, Message_Service& messages, const QString& dsn, DB_Verbindung& connection,
             DB_Abfrage& recordset, QString& data_path, const QString& table, bool read_only, bool exclusive,
             bool show_messages, bool open_recordset, bool count_rows, int32_t& row_count, QString& suffix,
             QString* not_reached)
{
    if (not_reached) not_reached->clear();
    // Recordset before connection: disconnecting first would take the statement away while the
    // recordset still holds its handle.
    DB_Close_Recordset(recordset);
    DB_Close_Connection(connection);
    const QString title = QStringLiteral("INGRADA-Datenbank");

    // data_path is also an output: a folder found here is handed back, and the caller can pass it
    // on for the next table. A given path is used without looking for the table's file.
    if (data_path.isEmpty()) {
        if (table.isEmpty()) return false;
        data_path = DB_Find_Data_Path(folders, table);
        if (data_path.isEmpty()) {
            if (show_messages)
                Show_Message(messages, Msg::Kritisch + Msg::OK,
                             QStringLiteral("Das Datenverzeichnis der gewählten Tabel '") + table +
                                 QStringLiteral("' kann nicht bestimmt werden!"),
                             title);
            return false;
        }
    }

    auto fail = [&](const QString& description) {
        if (show_messages) DB_Open_Fehler_Zeigen(messages, dsn, description);
        return false;
    };
    // Until connected, a failure is the data source's, the same for every table.
    auto not_connected = [&](const QString& description) {
        // With not_reached given the reason goes to the caller alone, even when show_messages is
        // set.
        if (!not_reached) return fail(description);
        *not_reached = description;
        return false;
    };

    QString connect;
    if (!Connection_String(dsn, data_path, connect))
        return not_connected(QStringLiteral("Der Name der Datenquelle oder das Datenverzeichnis '") + data_path +
                             QStringLiteral("' kann nicht in eine Verbindung übernommen werden."));

    // The handles are filled in place inside connection, so an early return below leaves them with
    // an owner that frees them.
    connection.h = std::make_unique<DB_Verbindung::Handles>();
    DB_Verbindung::Handles& c = *connection.h;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &c.env))) {
        c.env = SQL_NULL_HENV;
        // Without an environment there is no handle to ask for diagnostics, so the text is fixed.
        return not_connected(QStringLiteral("Der ODBC-Treiber-Manager steht nicht zur Verfügung."));
    }
    // The driver manager wants the version declared before a connection handle is allocated and
    // refuses the allocation otherwise.
    SQLSetEnvAttr(c.env, SQL_ATTR_ODBC_VERSION, SQLPOINTER(SQL_OV_ODBC3), 0);
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, c.env, &c.dbc))) {
        c.dbc = SQL_NULL_HDBC;
        return not_connected(hier::Diagnostics(SQL_HANDLE_ENV, c.env));
    }
    if (DB_Connection_Mode(read_only, exclusive) == 1)
        SQLSetConnectAttr(c.dbc, SQL_ATTR_ACCESS_MODE, SQLPOINTER(SQL_MODE_READ_ONLY), 0);
    SQLWCHAR out[1024];
    SQLSMALLINT out_length = 0;
    QString verbindung = connect;
    // SQL_DRIVER_NOPROMPT keeps the driver from opening a dialog, so the string has to suffice by
    // itself. SQL_NTS relies on the terminator that QString keeps behind its data.
    if (!SQL_SUCCEEDED(SQLDriverConnectW(c.dbc, nullptr, hier::W_Kopie(verbindung), SQL_NTS, out,
                                         SQLSMALLINT(std::size(out)), &out_length, SQL_DRIVER_NOPROMPT)))
        return not_connected(hier::Diagnostics(SQL_HANDLE_DBC, c.dbc));
    // From here on a failure concerns the table and goes through fail; the connection then stays
    // open until its owner or the next DB_Open closes it.
    c.connected = true;

    // Changes the caller's variable: "WHERE A=1" becomes " WHERE A=1". A suffix that already
    // starts with a blank is left alone, so repeated calls add no more.
    if (!suffix.isEmpty() && !suffix.startsWith(QLatin1Char(' '))) suffix.prepend(QLatin1Char(' '));
    row_count = 0;
    if (count_rows) {
        recordset.h = std::make_unique<DB_Abfrage::Handles>();
        if (!recordset.h->Execute(c.dbc, QStringLiteral("SELECT COUNT(*) FROM ") + table + suffix, false))
            return fail(recordset.h->error);
        if (!recordset.h->Fetch()) return fail(recordset.h->error);
        // Drivers differ in the type they give a count; DB_Integer takes whole number, floating
        // point or text and holds the result at the 32-bit limit.
        row_count = DB_Integer(recordset.Field(0));
        // Closed before the next statement, because some drivers allow only one active statement
        // per connection.
        DB_Close_Recordset(recordset);
    }
    if (open_recordset) {
        recordset.h = std::make_unique<DB_Abfrage::Handles>();
        if (!recordset.h->Execute(c.dbc, QStringLiteral("SELECT * FROM ") + table, read_only))
            return fail(recordset.h->error);
        // The first row is read at once, so the caller starts on it and calls Move_Next only
        // afterwards. No row and no error means an empty table: it is reported, but the result
        // remains true with At_End set.
        if (!recordset.h->Fetch()) {
            if (!recordset.h->error.isEmpty()) return fail(recordset.h->error);
            if (show_messages)
                Show_Message(messages, Msg::Kritisch + Msg::OK,
                             QStringLiteral("In der gewählten Datenbank '") + table +
                                 QStringLiteral(".dat' sind keine Datensätze enthalten!"),
                             title);
        }
    }
    return true;
}

void DB_Open_Fehler_Zeigen(Message_Service& messages, const QString& dsn, const QString& reason)
{
    Show_Message(messages, Msg::Kritisch + Msg::OK,
                 QStringLiteral("Beim Öffnen der DSN-Verbindung '") + dsn +
                     QStringLiteral("' ist folgender Fehler aufgetreten:\n\r\n\r") + reason,
                 QStringLiteral("Datenbank öffnen"));
}

// ---- Values ----

DB_Wert DB_Null_Value(const DB_Wert& value, bool as_text)
{
    // Values other than Null keep their type, so as_text does not turn a number into a text.
    if (!DB_Is_Null(value)) return value;
    if (as_text) return QString();
    return int64_t(0);
}

namespace {
namespace hier {

QString Value_Text(const DB_Wert& value)
{
    if (const auto* i = std::get_if<int64_t>(&value)) return QString::number(*i);
    if (const auto* d = std::get_if<double>(&value)) return Str_Value(*d);
    if (const auto* s = std::get_if<QString>(&value)) return *s;
    return QString();
}

}  // namespace hier
}  // namespace

QString DB_Text_Value(const DB_Wert& value) { return Str_Trim(hier::Value_Text(value)); }

double DB_Number(const DB_Wert& value)
{
    if (const auto* i = std::get_if<int64_t>(&value)) return double(*i);
    if (const auto* d = std::get_if<double>(&value)) return *d;
    if (const auto* s = std::get_if<QString>(&value)) return Str_Val(Str_Trim(*s));
    return 0;
}

int32_t DB_Integer(const DB_Wert& value)
{
    // Whole numbers are limited directly, without the detour through double, which cannot hold
    // every 64-bit value exactly.
    if (const auto* i = std::get_if<int64_t>(&value))
        return int32_t(
            std::clamp<int64_t>(*i, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double d = std::nearbyint(DB_Number(value));
    // NaN would pass through clamp unchanged, and converting it to an integer is undefined.
    // Infinity becomes 0 as well, whereas a finite 1e12 is held at 2147483647.
    if (!std::isfinite(d)) return 0;
    return int32_t(std::clamp<double>(d, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t DB_Key_Index(int32_t db_id, const DB_Schlüssel& keys)
{
    const auto it = keys.find(db_id);
    // Positions count from 1, which leaves 0 free to mean not found.
    return it == keys.end() ? 0 : it->second;
}

QString DB_Group_Thousands(QString& text, const QString& separator, int16_t decimals)
{
    // text is the caller's variable, so an empty one is "0.00" there afterwards too.
    if (text.isEmpty()) text = QStringLiteral("0.00");
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    QString result = whole;
    if (whole.size() > 3) {
        QString grouped;
        qsizetype end = whole.size();
        // Takes groups of three from the right while more than three characters remain: "1234567"
        // with a blank gives " 567", then " 234 567", and the leftover "1" goes in front for "1
        // 234 567".
        while (end > 3) {
            grouped.prepend(separator + whole.mid(end - 3, 3));
            end -= 3;
        }
        result = Str_Trim(whole.left(end) + grouped);
    }
    // The fraction is padded or cut, not rounded: with two decimals "5" becomes "50" and "239"
    // becomes "23". With decimals at 0 or below it is kept as it is.
    if (decimals > 0)
        result += QLatin1Char('.') + (fraction + QString(decimals, QLatin1Char('0'))).left(decimals);
    else if (!fraction.isEmpty())
        result += QLatin1Char('.') + fraction;
    return result;
}

QString DB_Format_Value(const DB_Wert& value, int16_t decimals, int16_t width, bool group, bool zero_blank)
{
    const QString blank = QStringLiteral(" ");
    // A negative decimals means no number format, and Null is then a single blank. Otherwise Null
    // is shown as zero, whatever zero_blank says.
    if (DB_Is_Null(value)) {
        if (decimals < 0) return blank;
        QString t = Str_Format_Dec(0.0, decimals);
        return width > 0 ? Str_Right_Align(t, width) : t;
    }
    QString text = hier::Value_Text(value);
    if (decimals >= 0) {
        // A text field may carry a decimal comma; it is turned into a point before Str_Val reads
        // the number.
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        const double number = Str_Val(text);
        text = Str_Format_Dec(number, decimals);
        // Tests the number before rounding, so 0.004 with two decimals is not blanked. The blank
        // is returned without padding to width.
        if (zero_blank && number == 0) return blank;
    }
    // Grouping comes before the alignment, because leading padding would be counted as digits.
    // Passing 0 decimals keeps the fraction formatted above.
    if (group) text = DB_Group_Thousands(text, blank, 0);
    // Width is a minimum: a longer text is not cut.
    if (width > 0 && text.size() < width) text = Str_Right_Align(text, width);
    if (text.isEmpty()) return blank;
    return text;
}
