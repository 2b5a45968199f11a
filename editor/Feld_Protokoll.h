#pragma once
// How a typed value reaches the project: a field keeps its text when the
// focus enters it (Text_Init) and, when the focus leaves it, compares its
// text with the kept one (Text_Change). Only a real change commits: the
// project is marked modified, then either recalculated (which takes the
// section page into the records on its way) or the section page is only
// taken into the records.
//
// One object serves every input field of the main window and its pages; the
// main window owns it and gives it what a commit does (Feld_Protokoll_Ziel).
// Fields are known by their names, which are unique on the window; a page
// names its fields with a target of its own (Ziel_Setzen: pages 1 and 2),
// and a field no page names commits into the window's.
//
// The field that loses the focus is the one compared, whichever window is
// active by then; while the window is being filled from the records
// (Form_Filling), focus moves that the filling causes commit nothing.
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>

class Projekt_Änderung;

// What a commit does, given by the window that owns the protocol.
class Feld_Protokoll_Ziel {
public:
    virtual ~Feld_Protokoll_Ziel() = default;
    // Marks the project modified (true) or saved.
    virtual void set_Save(bool geändert) = 0;
    // Recalculates the whole project (the session's Neu_Berechnen); with
    // get_value the section page's values go into the records of the
    // section it shows first (the session's Übernehmen_Und_Berechnen).
    virtual void Neu_Berechnen(bool show_message, bool get_value) = 0;
    // Takes the section page's values into the records without a
    // recalculation (the session's Felder_Übernehmen).
    virtual void Felder_Übernehmen() = 0;
};

// Where a handler marks the project modified: before its edit and the
// recalculation, or after both.
enum class Markieren : uint8_t { Zuerst, Zuletzt };

// A change the user made, as one call: the project marked modified
// (ziel.set_Save) and recalculated (ziel.Neu_Berechnen), in the order the
// handler names them, around a change the handler ran before or the section
// page's fields carry (which the recalculation takes with get_value), or
// around ändern, the handler's typed edit (may be empty). Zuerst: mark,
// edit, recalculate; Zuletzt: edit, recalculate, mark.
void Ändern_Und_Berechnen(Feld_Protokoll_Ziel& ziel, Markieren wann, bool show_message, bool get_value,
                          const std::function<void()>& ändern = {});

// The same with the typed edit run by schreiber's Ändern (the document, or
// page 1's target, which hands it to the document).
template <typename Schreiber>
void Ändern_Und_Berechnen(Feld_Protokoll_Ziel& ziel, Schreiber& schreiber, std::unique_ptr<Projekt_Änderung> änderung,
                          Markieren wann, bool show_message, bool get_value)
{
    Ändern_Und_Berechnen(ziel, wann, show_message, get_value, [&] { schreiber.Ändern(std::move(änderung)); });
}

class Feld_Protokoll {
public:
    explicit Feld_Protokoll(Feld_Protokoll_Ziel& ziel) : ziel_(&ziel) {}

    // The field name commits into ziel instead of the window's target.
    void Ziel_Setzen(const QString& name, Feld_Protokoll_Ziel& ziel) { ziele_.insert(name, &ziel); }
    // A target that goes (its page is removed): its fields commit into the
    // window's target again.
    void Ziel_Entfernen(const Feld_Protokoll_Ziel& ziel)
    {
        for (auto it = ziele_.begin(); it != ziele_.end();) it = it.value() == &ziel ? ziele_.erase(it) : std::next(it);
    }
    // The target a commit of the field name goes to.
    Feld_Protokoll_Ziel& Ziel(const QString& name) const { return *ziele_.value(name, ziel_); }

    // Focus entered the field name, which shows text: keep the text (the
    // field's Tag) and remember the field as the one being edited.
    void Text_Init(const QString& name, const QString& text);

    // Focus left the field name, which now shows text. Is_Text compares the
    // texts as they are, else their leading numbers (Str_Val). A difference
    // commits: set_Save(true), then the recalculation with both flags on
    // (must_Calc) or Felder_Übernehmen. True exactly when it committed. A field
    // that never took the focus through Text_Init has nothing to compare and
    // commits nothing. The kept text stays until the next Text_Init.
    bool Text_Change(const QString& name, const QString& text, bool Is_Text, bool must_Calc);

    // The text the field showed at its last focus entry; empty before the
    // first. The manhole name, depth and invert fields compare with it
    // themselves.
    QString Tag(const QString& name) const { return tags_.value(name); }
    bool Has_Tag(const QString& name) const { return tags_.contains(name); }
    // The field that last took the focus through Text_Init; empty before.
    const QString& Edit_Control_Name() const { return edit_control_name_; }

    // True while the window writes the records into its controls
    // (Set_Values, Set_Parameter): the check-box handlers return at once,
    // and Text_Change commits nothing. Nested fills count.
    bool Form_Filling() const { return füllen_ > 0; }

    // Form_Filling for the length of a scope.
    class Füllen {
    public:
        explicit Füllen(Feld_Protokoll& p) : p_(p) { ++p_.füllen_; }
        ~Füllen() { --p_.füllen_; }
        Füllen(const Füllen&) = delete;
        Füllen& operator=(const Füllen&) = delete;

    private:
        Feld_Protokoll& p_;
    };

    // Forgets every kept text (a new or opened project).
    void Vergessen()
    {
        tags_.clear();
        edit_control_name_.clear();
    }

private:
    Feld_Protokoll_Ziel* ziel_;
    QHash<QString, Feld_Protokoll_Ziel*> ziele_;
    QHash<QString, QString> tags_;
    QString edit_control_name_;
    int füllen_ = 0;
};
