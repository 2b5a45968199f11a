/*
 * Builds the numbered member table of a control class and carries property reads and writes by
 * number over to Qt's properties. Of_Class gathers the names from the meta-object, puts them in
 * order and hands them to Build, which alone gives out the numbers; the lookups then scan the
 * finished lists. Invoke_Get and Invoke_Put go from number to name through the table, and from
 * name to property through the control's own meta-object. The table passed to them therefore has
 * to belong to the control's class, or the number finds nothing or another member.
 */
#include "hosting/Member_Table.h"

#include "hosting/Ole_Control.h"
#include "hosting/Ole_Variant.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace {
namespace hier {
// The first property and method index that belongs to the control's own
// interface: everything below Ole_Control (QObject's and QWidget's members
// are not the control's). A class outside that family counts from its own.
std::pair<int, int> Interface_Offsets(const QMetaObject& meta)
{
    // The counts of a meta-object include its base classes, so Ole_Control's count is the index of
    // the first member below it: with 60 properties (0 to 59), the class's own begin at 60.
    for (const QMetaObject* m = &meta; m; m = m->superClass())
        if (m == &Ole_Control::staticMetaObject) return {m->propertyCount(), m->methodCount()};
    // The offsets leave out what the bases declare, so here inherited members get no number.
    return {meta.propertyOffset(), meta.methodOffset()};
}

// The declared names with those an order names first, in its order; a name
// the order leaves out keeps its declared place after the named ones, one the
// class lacks is passed over.
QStringList In_Order(const QStringList& declared, const QStringList& order)
{
    if (order.isEmpty()) return declared;
    // Declared A B C with the order C X A gives C A B; a name repeated in the order counts once.
    QStringList ordered;
    for (const QString& name : order)
        if (declared.contains(name) && !ordered.contains(name)) ordered << name;
    for (const QString& name : declared)
        if (!ordered.contains(name)) ordered << name;
    return ordered;
}
}  // namespace hier
}  // namespace

QStringList Member_Table::Property_Order(const char* names)
{
    // Line breaks and tabs become single blanks first, so a long list may span several lines. An
    // empty text gives an empty list, which In_Order takes as no order at all.
    return QString::fromLatin1(names).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

Member_Table Member_Table::Of_Class(const QMetaObject& meta, const Method_Numbers& methods,
                                    const QStringList& property_order, const QStringList& event_order)
{
    const auto [property_start, method_start] = hier::Interface_Offsets(meta);
    QStringList properties, read_only, events;
    for (int i = property_start; i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        const QString name = QString::fromUtf8(p.name());
        // A property declared again is in the meta-object twice. With A and B in the base and A
        // again in the derived class, the first A is skipped and the list is B, A; the read-only
        // mark comes from the later one too.
        bool declared_again = false;
        for (int j = i + 1; j < meta.propertyCount() && !declared_again; ++j)
            declared_again = qstrcmp(meta.property(j).name(), p.name()) == 0;
        if (declared_again) continue;
        properties << name;
        if (!p.isWritable()) read_only << name;
    }
    for (int i = method_start; i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        if (m.methodType() != QMetaMethod::Signal || (m.attributes() & QMetaMethod::Cloned)) continue;
        const QString name = QString::fromUtf8(m.name());
        // Overloaded signals share one event, which keeps the place of the first of them.
        if (!events.contains(name)) events << name;
    }
    return Build(hier::In_Order(properties, property_order), read_only, methods, hier::In_Order(events, event_order));
}

Member_Table Member_Table::Build(const QStringList& properties, const QStringList& read_only,
                                 const Method_Numbers& methods, const QStringList& events)
{
    Member_Table t;
    const int n = static_cast<int>(properties.size());
    // Three properties get 0x68030002, 0x68030001 and 0x68030000. Adding one anywhere raises the
    // numbers of those before it; one added at the end raises them all.
    for (int i = 0; i < n; ++i)
        t.members_.push_back(
            {properties[i], 0x68030000 + (n - 1 - i), Member_Kind::Property, read_only.contains(properties[i])});
    // Methods follow the properties in the same list, so on an equal number or name the lookups
    // would find the property. Events have a list of their own and may repeat a member's number.
    for (const auto& [name, id] : methods) t.members_.push_back({name, id, Member_Kind::Method, false});
    for (int i = 0; i < events.size(); ++i) t.events_.push_back({events[i], i + 1, Member_Kind::Event, false});
    return t;
}

// The pointer leads into the table's own list and holds only as long as the table does.
const Member_Info* Member_Table::Member(const QString& name) const
{
    for (const auto& m : members_)
        if (m.Name.compare(name, Qt::CaseInsensitive) == 0) return &m;
    return nullptr;
}

const Member_Info* Member_Table::Member(int32_t dispid) const
{
    for (const auto& m : members_)
        if (m.Dispid == dispid) return &m;
    return nullptr;
}

const Member_Info* Member_Table::Event(const QString& name) const
{
    for (const auto& m : events_)
        if (m.Name.compare(name, Qt::CaseInsensitive) == 0) return &m;
    return nullptr;
}

const Member_Info* Member_Table::Event(int32_t dispid) const
{
    for (const auto& m : events_)
        if (m.Dispid == dispid) return &m;
    return nullptr;
}

Ole_Error Invoke_Get(const QObject& control, const Member_Table& table, int32_t dispid, QVariant& result)
{
    const Member_Info* m = table.Member(dispid);
    if (!m || m->Kind != Member_Kind::Property) return Ole_Error::Not_Available;
    // The search starts at the most derived class, so a property declared again is read through
    // its last declaration.
    const int index = control.metaObject()->indexOfProperty(m->Name.toUtf8().constData());
    if (index < 0) return Ole_Error::Not_Available;
    result = control.metaObject()->property(index).read(&control);
    return Ole_Error::None;
}

Ole_Error Invoke_Put(QObject& control, const Member_Table& table, int32_t dispid, const QVariant& value)
{
    const Member_Info* m = table.Member(dispid);
    if (!m || m->Kind != Member_Kind::Property || m->Read_Only) return Ole_Error::Not_Available;
    // A name the class lacks gives index -1 and with it an invalid property, which the next check
    // turns away.
    const QMetaProperty p =
        control.metaObject()->property(control.metaObject()->indexOfProperty(m->Name.toUtf8().constData()));
    if (!p.isValid() || !p.isWritable()) return Ole_Error::Not_Available;
    // Cleared before the write, so that an error found afterwards comes from this write and not
    // from an earlier call.
    auto* ole = qobject_cast<Ole_Control*>(&control);
    if (ole) ole->Clear_Last_Error();
    // The value is converted to the property's exact type here; left to the write, QVariant's own
    // rules would apply.
    QVariant v;
    Ole_Error e = Ole_Error::None;
    switch (p.metaType().id()) {
    case QMetaType::Short: {
        int16_t x = 0;
        e = Variant_To_Integer(value, x);
        v = QVariant::fromValue(x);
        break;
    }
    case QMetaType::Int: {
        int32_t x = 0;
        e = Variant_To_Long(value, x);
        v = QVariant::fromValue(x);
        break;
    }
    // An unsigned property is taken for a colour, whatever it holds.
    case QMetaType::UInt: {
        OLE_COLOR x = 0;
        e = Variant_To_Color(value, x);
        v = QVariant::fromValue(x);
        break;
    }
    case QMetaType::Bool: {
        bool x = false;
        e = Variant_To_Boolean(value, x);
        v = QVariant(x);
        break;
    }
    case QMetaType::Float: {
        float x = 0;
        e = Variant_To_Single(value, x);
        v = QVariant(x);
        break;
    }
    case QMetaType::Double: {
        double x = 0;
        e = Variant_To_Double(value, x);
        v = QVariant(x);
        break;
    }
    case QMetaType::QString: {
        QString x;
        e = Variant_To_String(value, x);
        v = QVariant(x);
        break;
    }
    default:
        // These types get their ids at run time, so they can't be case labels.
        if (p.metaType() == QMetaType::fromType<Font_Ref>()) {
            Font_Ref x;
            e = Variant_To_Font(value, x);
            v = Font_Variant(x);
        } else if (p.metaType() == QMetaType::fromType<Picture_Ref>()) {
            Picture_Ref x;
            e = Variant_To_Picture(value, x);
            v = Picture_Variant(x);
        } else {
            v = value;
            if (!v.convert(p.metaType())) e = Ole_Error::Type_Mismatch;
        }
    }
    // A failed conversion ends here, before the control's setter has run.
    if (e != Ole_Error::None) return e;
    if (!p.write(&control, v)) return Ole_Error::Type_Mismatch;
    return ole ? ole->Last_Error() : Ole_Error::None;
}
