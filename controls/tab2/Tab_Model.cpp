/*
 * Looks up tabs in a Tab_State by index, key or caption, keeps its hover mark and empties it.
 * Resolve_Tab_Index builds on the two find functions and turns misuse into a message. Tab numbers
 * start at 1, so 0 can mean both "not found" and "no tab".
 */
#include "controls/tab2/Tab_Model.h"

namespace {
namespace hier {
const QString Ending = QStringLiteral("' existiert nicht und kann nicht aktiviert werden!");
}  // namespace hier
}  // namespace

int32_t find_Tab_by_Key(const Tab_State& s, const QString& key)
{
    const QString wanted = key.trimmed().toUpper();
    if (wanted.isEmpty()) return 0;
    for (int32_t i = 1; i <= s.Tab_Count; ++i)
        if (s.Tab(i).Key.toUpper() == wanted) return i;
    return 0;
}

int32_t find_Tab_by_Text(const Tab_State& s, const QString& text)
{
    const QString wanted = text.trimmed().toUpper();
    if (wanted.isEmpty()) return 0;
    for (int32_t i = 1; i <= s.Tab_Count; ++i)
        if (s.Tab(i).Text.toUpper() == wanted) return i;
    return 0;
}

// A positive index wins over the key, and the key over the caption, with no falling back: an
// unknown key fails even if the caption would match. With 2 tabs, index 3 fails although a valid
// key came along, while index -1 with a key goes on to the key.
int32_t Resolve_Tab_Index(const Tab_State& s, int32_t index, const QString& key, const QString& tab_text,
                          QString* message)
{
    auto fail = [message](const QString& text) {
        if (message) *message = text;
        return 0;
    };
    if (s.Tab_Count == 0) return fail(QStringLiteral("Das Steuer-Element enthält keine Tab's!"));
    if (tab_text.trimmed().isEmpty() && key.trimmed().isEmpty() && index <= 0)
        return fail(QStringLiteral("Es wurde weder ein Index, noch ein Key oder ein TabText übegeben!"));
    if (index > s.Tab_Count) return fail(QStringLiteral("Der übergebene Index ist größer als die Anzahl der Tab's!"));
    if (index > 0) return index;
    if (!key.trimmed().isEmpty()) {
        const int32_t i = find_Tab_by_Key(s, key);
        return i ? i : fail(QStringLiteral("Der Key '") + key.trimmed() + hier::Ending);
    }
    const int32_t i = find_Tab_by_Text(s, tab_text);
    return i ? i : fail(QStringLiteral("Der TabText '") + tab_text.trimmed() + hier::Ending);
}

QString Duplicate_Key_Message(const QString& key, const QString& text)
{
    return QStringLiteral("Der Key '") + key.trimmed() + QStringLiteral("' existiert bereits.\r\n\r\nDas Tab '") +
           text.trimmed() + QStringLiteral("' kann nicht angelegt werden!");
}

void Clear_Mouse_Over(Tab_State& s)
{
    // The upper bound matters when the list has shrunk since the mark was set: the remembered
    // number may then lie beyond the last record.
    if (s.Mouse_Over_Tab > 0 && s.Mouse_Over_Tab <= s.Upper()) s.Tab(s.Mouse_Over_Tab).Mouse_Over = false;
    s.Mouse_Over_Tab = 0;
}

void Set_Mouse_Over(Tab_State& s, int32_t index)
{
    // Clearing comes first, so an index out of range leaves no tab marked.
    Clear_Mouse_Over(s);
    if (index <= 0 || index > s.Upper()) return;
    s.Tab(index).Mouse_Over = true;
    s.Mouse_Over_Tab = index;
}

void Reset_Tabs(Tab_State& s)
{
    s.Tab_Count = 0;
    // One blank record stays as element 0, which keeps Upper() at 0 and not at -1.
    s.Tabs.assign(1, Tab_Record{});
    s.Active_Tab = 0;
    s.Previous_Tab = 0;
    s.Mouse_Over_Tab = 0;
}
