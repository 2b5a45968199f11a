#pragma once
// Column keywords and the column filter language.
#include <QString>
#include <vector>
#include <cstdint>

// The number of a column keyword ("TYPE_TEXT" 1, "TYPE_CHECKBOX" 2, ...);
// letter case counts; any other text gives 0.
int32_t Parse_Column_Keyword(const QString& keyword);

// True for the text-like data types (text, memo, hyperlink).
bool Grid_Text_Like(int32_t data_type);

// One column's share of the data-source filter: text is what the user wrote
// in the column's filter cell ("> 100 AND < 200", "abc", "<> ja"), key the
// column's key, data_type its data type. Values of text columns are quoted
// with apostrophes, an apostrophe inside a value doubled.
QString Parse_Filter_Expression(const QString& key, int32_t data_type, QString text);

// The parts of a column's filter text as Parse_Filter_Expression writes
// them: joiner before the part ("", "AND", "OR"), operator ("=", "<>", "<",
// ">", "<=", ">=", "LIKE", "NOT LIKE", "NOT" or none) and the value as the
// expression holds it (text in apostrophes with "%" wildcards, Booleans as
// True/False, dates as #m-d-yy#).
struct Filter_Teil {
    QString Verknüpfung;
    QString Operator;
    QString Wert;
};
std::vector<Filter_Teil> Filter_Teile(int32_t data_type, QString text);

// A cell as the filter reads it: the text it shows, its number (Cell_Number)
// and its tick.
struct Filter_Zelle {
    QString Text;
    bool Hat_Zahl = false;
    double Zahl = 0;
    bool Angehakt = false;
};
// Whether the cell passes the column's filter: text columns compare their
// texts (LIKE with wildcards, letter case ignored; order under German
// rules), numeric columns their numbers ("> 30", "<= 12,5"; an empty cell
// passes no comparison), Boolean columns their tick, dates their date. AND
// binds before OR.
bool Filter_Erfüllt(const std::vector<Filter_Teil>& teile, int32_t data_type, const Filter_Zelle& zelle);
