#pragma once
// Column keywords and the column filter language.
#include <QString>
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
