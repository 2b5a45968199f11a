#pragma once
// Member numbers of a control class, on which hosts rely because they call
// members and receive events by number:
//  - properties: 0x68030000 + k, k = 0 for the property declared last,
//    counting up towards the first; Get and Let/Set share the number;
//  - methods: fixed numbers per class;
//  - events: 1, 2, 3 ... in declaration order (their own numbering).
// Calls by number reach a control's Qt properties of the same names.
//
// Of_Class reads the table from the class itself: its properties are the Qt
// properties declared below Ole_Control, in declaration order (base classes
// first); a property declared again in a derived class takes the place of its
// later declaration. A class whose interface interleaves its own properties
// with those of a shared base declares only its own and names the whole
// interface once, in its order (Property_Order), which then decides the
// numbers.
// A property without WRITE is read only. Its events are the signals declared
// below Ole_Control, in declaration order; a class whose own events come
// before those of a shared base names them (Event_Order). Methods keep their
// fixed numbers, given by the class.
#include "hosting/Ole_Types.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

enum class Member_Kind { Property, Method, Event };

struct Member_Info {
    QString Name;
    int32_t Dispid = 0;
    Member_Kind Kind = Member_Kind::Property;
    bool Read_Only = false;
};

using Method_Numbers = std::vector<std::pair<QString, int32_t>>;

class Member_Table {
public:
    static Member_Table Of_Class(const QMetaObject& meta, const Method_Numbers& methods = {},
                                 const QStringList& property_order = {}, const QStringList& event_order = {});
    // The property names of an interface in its order, separated by blanks.
    static QStringList Property_Order(const char* names);
    // The same for events: those named come first, the others follow in
    // their declared order.
    static QStringList Event_Order(const char* names) { return Property_Order(names); }
    // The same table from lists written out by hand.
    static Member_Table Build(const QStringList& properties_in_declaration_order, const QStringList& read_only,
                              const Method_Numbers& methods, const QStringList& events_in_declaration_order);

    const Member_Info* Member(const QString& name) const;  // property or method
    const Member_Info* Member(int32_t dispid) const;       // property or method
    const Member_Info* Event(const QString& name) const;
    const Member_Info* Event(int32_t dispid) const;
    const std::vector<Member_Info>& Members() const { return members_; }
    const std::vector<Member_Info>& Events() const { return events_; }

private:
    std::vector<Member_Info> members_;
    std::vector<Member_Info> events_;
};

// Property Get and Let/Set by number. A control reports a failure of its
// property procedure through Last_Error (Ole_Control).
Ole_Error Invoke_Get(const QObject& control, const Member_Table& table, int32_t dispid, QVariant& result);
Ole_Error Invoke_Put(QObject& control, const Member_Table& table, int32_t dispid, const QVariant& value);
