/*
 * Checks how a Member_Table numbers a control's properties, methods and events, whether it is
 * drawn from a Qt meta-object or built from lists written out in the test. Property numbers run
 * upwards from 0x68030000 starting at the last property, event numbers run upwards from 1 starting
 * at the first event, and a method keeps the number it is given. The small control classes exist
 * to supply meta-objects in different declaration orders; one of them is also made as an object,
 * to be read and written by number through the table. They carry Q_OBJECT in a .cpp file, so the
 * moc output has to be included at the end.
 */
#include "hosting/Member_Table.h"
#include "hosting/Ole_Control.h"

#include <gtest/gtest.h>

namespace member_table_test {

namespace {

// A shared body with two properties and one event, and a control whose
// interface puts its own property between them.
class Body_ : public Ole_Control {
    Q_OBJECT
    Q_PROPERTY(int32_t Erste READ Erste WRITE Let_Erste)
    Q_PROPERTY(int32_t Letzte READ Letzte)

public:
    QString Class_Name() const override { return QStringLiteral("Body_"); }
    int32_t Erste() const { return erste_; }
    void Let_Erste(int32_t v) { erste_ = v; }
    // The fixed 7 lets a get by number show that it reached this getter. There is no WRITE, so the
    // property is read-only.
    int32_t Letzte() const { return 7; }

signals:
    void Click();
    void KeyPress(int16_t& KeyAscii);

private:
    int32_t erste_ = 0;
};

// Qt lists a base's properties before those of the derived class, so the walk meets Erste, Letzte,
// then Erste, Breite, Letzte. Declaring the body's two again is what brings Breite between them.
class Eigene_ : public Body_ {
    Q_OBJECT
    Q_PROPERTY(int32_t Erste READ Erste WRITE Let_Erste)
    Q_PROPERTY(QString Breite READ Breite WRITE Let_Breite)
    Q_PROPERTY(int32_t Letzte READ Letzte)

public:
    QString Class_Name() const override { return QStringLiteral("Eigene_"); }
    QString Breite() const { return breite_; }
    void Let_Breite(const QString& v) { breite_ = v; }

signals:
    void Changed();

private:
    QString breite_;
};

// The same interface with only its own property declared; the order names it.
class Geordnete_ : public Body_ {
    Q_OBJECT
    Q_PROPERTY(QString Breite READ Breite WRITE Let_Breite)

public:
    QString Class_Name() const override { return QStringLiteral("Geordnete_"); }
    QString Breite() const { return breite_; }
    void Let_Breite(const QString& v) { breite_ = v; }

private:
    QString breite_;
};

// B and C reuse A's accessors because these properties are only there to be numbered. B lacks a
// WRITE, which is the one thing that sets it apart.
class Flat_ : public Ole_Control {
    Q_OBJECT
    Q_PROPERTY(bool A READ A WRITE Let_A)
    Q_PROPERTY(bool B READ A)
    Q_PROPERTY(bool C READ A WRITE Let_A)

public:
    QString Class_Name() const override { return QStringLiteral("Flat_"); }
    bool A() const { return a_; }
    void Let_A(bool v) { a_ = v; }

signals:
    void Resize();

private:
    bool a_ = false;
};

}  // namespace

TEST(Member_Table, TheDeclaredPropertiesCountFromTheLastAndSignalsAreTheEvents)
{
    // The method comes in as a pair of name and number and joins the three properties, hence four
    // members.
    const Member_Table t = Member_Table::Of_Class(Flat_::staticMetaObject, {{QStringLiteral("Refresh"), 0x60030030}});
    // Three properties: C is the last declared (0), A the first (2).
    ASSERT_EQ(t.Members().size(), 4u);
    EXPECT_EQ(t.Member(QStringLiteral("C"))->Dispid, 0x68030000);
    EXPECT_EQ(t.Member(QStringLiteral("B"))->Dispid, 0x68030001);
    EXPECT_EQ(t.Member(QStringLiteral("A"))->Dispid, 0x68030002);
    EXPECT_TRUE(t.Member(QStringLiteral("B"))->Read_Only);
    EXPECT_FALSE(t.Member(QStringLiteral("A"))->Read_Only);
    EXPECT_EQ(t.Member(0x60030030)->Name, QStringLiteral("Refresh"));
    // Nothing of QObject or QWidget counts.
    EXPECT_EQ(t.Member(QStringLiteral("objectName")), nullptr);
    // destroyed is a signal of QObject. A name the table doesn't hold gives a null pointer.
    EXPECT_EQ(t.Event(QStringLiteral("destroyed")), nullptr);
    ASSERT_EQ(t.Events().size(), 1u);
    EXPECT_EQ(t.Event(1)->Name, QStringLiteral("Resize"));
}

TEST(Member_Table, APropertyDeclaredAgainTakesItsLaterPlace)
{
    // Five declarations give three members: a repeated name keeps one entry, at its later place.
    const Member_Table t = Member_Table::Of_Class(Eigene_::staticMetaObject);
    ASSERT_EQ(t.Members().size(), 3u);
    EXPECT_EQ(t.Member(QStringLiteral("Erste"))->Dispid, 0x68030002);
    EXPECT_EQ(t.Member(QStringLiteral("Breite"))->Dispid, 0x68030001);
    EXPECT_EQ(t.Member(QStringLiteral("Letzte"))->Dispid, 0x68030000);
    EXPECT_TRUE(t.Member(QStringLiteral("Letzte"))->Read_Only);
    // The body's events first, then the class's own.
    ASSERT_EQ(t.Events().size(), 3u);
    EXPECT_EQ(t.Event(QStringLiteral("Click"))->Dispid, 1);
    EXPECT_EQ(t.Event(QStringLiteral("KeyPress"))->Dispid, 2);
    EXPECT_EQ(t.Event(QStringLiteral("Changed"))->Dispid, 3);
}

TEST(Member_Table, AnOrderListPlacesTheOwnPropertiesAmongTheBodys)
{
    // The meta-object alone would give Erste, Letzte, Breite. The order text is split at blanks
    // and line breaks, and a double blank makes no empty name.
    const Member_Table t = Member_Table::Of_Class(Geordnete_::staticMetaObject, {},
                                                  Member_Table::Property_Order("Erste  Breite\n Letzte"));
    ASSERT_EQ(t.Members().size(), 3u);
    EXPECT_EQ(t.Member(QStringLiteral("Erste"))->Dispid, 0x68030002);
    EXPECT_EQ(t.Member(QStringLiteral("Breite"))->Dispid, 0x68030001);
    EXPECT_EQ(t.Member(QStringLiteral("Letzte"))->Dispid, 0x68030000);
    EXPECT_TRUE(t.Member(QStringLiteral("Letzte"))->Read_Only);
    // A name the class lacks is passed over; one the order leaves out comes last.
    const Member_Table u =
        Member_Table::Of_Class(Geordnete_::staticMetaObject, {}, Member_Table::Property_Order("Breite Fehlt Erste"));
    ASSERT_EQ(u.Members().size(), 3u);
    // Fehlt uses up no number: with three members the first is 2, and Letzte, which the order
    // doesn't name, ends at 0.
    EXPECT_EQ(u.Member(QStringLiteral("Breite"))->Dispid, 0x68030002);
    EXPECT_EQ(u.Member(QStringLiteral("Erste"))->Dispid, 0x68030001);
    EXPECT_EQ(u.Member(QStringLiteral("Letzte"))->Dispid, 0x68030000);
}

TEST(Member_Table, AnEventOrderPutsTheOwnEventsBeforeTheBodys)
{
    // Eigene_ declares Changed after the body's Click and KeyPress.
    const Member_Table t =
        Member_Table::Of_Class(Eigene_::staticMetaObject, {}, {}, Member_Table::Event_Order("Changed Fehlt"));
    ASSERT_EQ(t.Events().size(), 3u);
    // Events named in the order are numbered first, the others follow as declared: Changed 1,
    // Click 2, KeyPress 3.
    EXPECT_EQ(t.Event(QStringLiteral("Changed"))->Dispid, 1);
    EXPECT_EQ(t.Event(QStringLiteral("Click"))->Dispid, 2);
    EXPECT_EQ(t.Event(QStringLiteral("KeyPress"))->Dispid, 3);
    EXPECT_EQ(t.Event(QStringLiteral("Fehlt")), nullptr);
}

TEST(Member_Table, CallsByNumberReachADerivedClassSProperties)
{
    Eigene_ c;
    const Member_Table t = Member_Table::Of_Class(Eigene_::staticMetaObject);
    // Among three properties 0x68030001 is the middle one, Breite, which Eigene_ adds to its body.
    EXPECT_EQ(Invoke_Put(c, t, 0x68030001, QStringLiteral("DN 300")), Ole_Error::None);
    EXPECT_EQ(c.Breite(), QStringLiteral("DN 300"));
    QVariant v;
    EXPECT_EQ(Invoke_Get(c, t, 0x68030000, v), Ole_Error::None);
    EXPECT_EQ(v.toInt(), 7);
    // A put to a read-only property is refused with an error of its own.
    EXPECT_EQ(Invoke_Put(c, t, 0x68030000, 1), Ole_Error::Not_Available);
}

TEST(Member_Table, ListsWrittenOutByHandNumberTheSameWay)
{
    // The lists are the properties in declared order, the names among them that are read-only, the
    // methods with their numbers, and the events.
    const Member_Table t = Member_Table::Build(
        {QStringLiteral("BackColor"), QStringLiteral("Value"), QStringLiteral("hWnd"), QStringLiteral("ShowFocus")},
        {QStringLiteral("hWnd")}, {{QStringLiteral("Refresh"), 0x60030030}},
        {QStringLiteral("Click"), QStringLiteral("KeyPress")});
    EXPECT_EQ(t.Member(QStringLiteral("ShowFocus"))->Dispid, 0x68030000);
    // The first of four properties gets 0x68030000 + 3.
    EXPECT_EQ(t.Member(QStringLiteral("BackColor"))->Dispid, 0x68030003);
    EXPECT_EQ(t.Member(0x68030002)->Name, QStringLiteral("Value"));
    EXPECT_TRUE(t.Member(QStringLiteral("hWnd"))->Read_Only);
    EXPECT_EQ(t.Member(0x60030030)->Kind, Member_Kind::Method);
    EXPECT_EQ(t.Event(QStringLiteral("KeyPress"))->Dispid, 2);
    EXPECT_EQ(t.Event(1)->Name, QStringLiteral("Click"));
    // Four properties take up 0x68030000 to 0x68030003, so this number belongs to none and the
    // lookup gives null.
    EXPECT_EQ(t.Member(0x68030009), nullptr);
}

}  // namespace member_table_test

#include "member_table_test.moc"
