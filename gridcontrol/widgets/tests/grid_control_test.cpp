#include "gridcontrol/widgets/Grid_Control.h"
#include "testing/Fenster_Zeigen.h"

#include <QHeaderView>
#include <QApplication>
#include <QImage>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace grid_control_test {

namespace {

class Control : public ::testing::Test {
protected:
    Grid_Model model;
    void SetUp() override
    {
        for (int c = 1; c <= 5; ++c)
            model.Add_Column(QStringLiteral("K%1").arg(c), QStringLiteral("Spalte %1").arg(c), 1500);
        for (int r = 1; r <= 50; ++r) {
            const int32_t row = model.Add_Row(QStringLiteral("R%1").arg(r));
            for (int c = 1; c <= 5; ++c) model.Set_Cell_Text(row, c, QStringLiteral("%1/%2").arg(r).arg(c));
        }
    }
};

TEST_F(Control, RightButtonReportsTheCellUnderTheCursorAndMakesItsRowCurrent)
{
    Grid_Control g(model);
    g.resize(400, 300);
    g.show();
    int32_t button = 0, row = 0, column = 0, shift = -1;
    QObject::connect(&g, &Grid_Control::Mouse_Down, [&](int32_t b, int32_t s, int32_t r, int32_t c) {
        button = b;
        shift = s;
        row = r;
        column = c;
    });
    QTableView* t = g.Table();
    const QRect cell = t->visualRect(model.index(2, 1));
    QTest::mouseClick(t->viewport(), Qt::RightButton, Qt::ShiftModifier, cell.center());
    EXPECT_EQ(button, 2);
    EXPECT_EQ(shift, 1);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(model.Current_Row(), 3);
}

// A row greyed while it is the selected one shows its grey at once: no
// pixel of its text is darker than the grey, where the selection's black
// would be.
TEST_F(Control, SelectedRowShowsItsOwnTextColour)
{
    Grid_Control g(model);
    g.resize(400, 300);
    g.show();
    QTableView* t = g.Table();
    model.Set_Cell_Text(3, 1, QStringLiteral("MMMMMMMM"));
    model.Set_Current_Row(3);
    ASSERT_TRUE(t->selectionModel()->isRowSelected(2, QModelIndex()));
    auto dunkelstes = [&] {
        const QRect cell = t->visualRect(model.index(2, 0));
        const QImage bild = t->viewport()->grab(cell).toImage();
        int d = 255;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) d = std::min(d, qGray(bild.pixel(x, y)));
        return d;
    };
    // Black text before: the cell really shows its text.
    ASSERT_LT(dunkelstes(), 60);
    model.Set_Cell_Fore_Color(3, 1, Farbe::RGB(127, 127, 127));
    EXPECT_GE(dunkelstes(), 110);
}

// A cell that shows an error, reached by the arrow keys: the current row's
// colour covers the cell beside it and leaves the error's own, and the
// error's text shows as the tip of the cell, with no mouse on it.
TEST_F(Control, ACellsErrorIsSeenAndReadWhenTheKeysReachIt)
{
    const QColor rot(255, 216, 216), zeile(216, 228, 248);  // the error's colour, the current row's
    const QString fehler = QStringLiteral("Die Nummer passt nicht");
    model.Set_Cell_Back_Color(4, 2, Farbe::RGB(255, 216, 216));
    model.Set_Cell_Tooltip(4, 2, fehler);
    model.Set_Cell_Error(4, 2, true);
    Grid_Control g(model);
    g.resize(400, 300);
    ASSERT_TRUE(Aktiv_Gezeigt(g));
    QTableView* t = g.Table();
    model.Set_Current_Row(3);
    t->setFocus(Qt::TabFocusReason);
    QTest::keyClick(t, Qt::Key_Right);
    QTest::keyClick(t, Qt::Key_Down);
    ASSERT_EQ(t->currentIndex(), model.index(3, 1));
    QApplication::processEvents();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), fehler);
    // The colour most of a cell shows.
    const auto grund = [&](int c) {
        const QImage bild = t->viewport()->grab(t->visualRect(model.index(3, c))).toImage();
        std::map<QRgb, int> zahl;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) ++zahl[bild.pixel(x, y)];
        return QColor(
            std::max_element(zahl.begin(), zahl.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
    };
    EXPECT_EQ(grund(0), zeile);
    // The current cell's own shading may darken it a little.
    const QColor fehlerzelle = grund(1);
    EXPECT_LE(std::max({std::abs(fehlerzelle.red() - rot.red()), std::abs(fehlerzelle.green() - rot.green()),
                        std::abs(fehlerzelle.blue() - rot.blue())}),
              16)
        << fehlerzelle.name().toStdString();
}

// The current cell reached by the keys shows a frame, on a cell with an
// error's own fill too: a ring round the cell (at most two pixels in from
// its edge) of which at least half the pixels stand out from its fill.
TEST_F(Control, TheCurrentCellKeepsItsFrameOnAnErrorsFill)
{
    model.Set_Cell_Back_Color(4, 2, Farbe::RGB(255, 216, 216));
    model.Set_Cell_Error(4, 2, true);
    Grid_Control g(model);
    g.resize(400, 300);
    ASSERT_TRUE(Aktiv_Gezeigt(g));
    QTableView* t = g.Table();
    t->setFocus(Qt::TabFocusReason);
    // Most of a cell's pixels.
    const auto füllung = [](const QImage& bild) {
        std::map<QRgb, int> zahl;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) ++zahl[bild.pixel(x, y)];
        return QColor(
            std::max_element(zahl.begin(), zahl.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
    };
    const auto rahmen = [&](const QModelIndex& zelle) {
        const QImage bild = t->viewport()->grab(t->visualRect(zelle)).toImage();
        const QColor grund = füllung(bild);
        const auto hebt_ab = [&](int x, int y) {
            const QColor c(bild.pixel(x, y));
            return std::max({std::abs(c.red() - grund.red()), std::abs(c.green() - grund.green()),
                             std::abs(c.blue() - grund.blue())}) > 60;
        };
        for (int k = 0; k <= 2; ++k) {
            const int r = bild.width() - 1 - k, u = bild.height() - 1 - k;
            int abgehoben = 0, alle = 0;
            for (int x = k; x <= r; ++x, alle += 2) abgehoben += hebt_ab(x, k) + hebt_ab(x, u);
            for (int y = k + 1; y < u; ++y, alle += 2) abgehoben += hebt_ab(k, y) + hebt_ab(r, y);
            if (2 * abgehoben >= alle) return true;
        }
        return false;
    };
    const struct {
        const char* was;
        int zeile, spalte;  // from 0
    } fälle[] = {{"a plain cell", 2, 1}, {"the error's cell", 3, 1}, {"a plain cell after it", 3, 2}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.was);
        const QModelIndex zelle = model.index(fall.zeile, fall.spalte);
        t->setCurrentIndex(zelle);
        QTest::keyClick(t, Qt::Key_Down);
        QTest::keyClick(t, Qt::Key_Up);
        ASSERT_EQ(t->currentIndex(), zelle);
        EXPECT_TRUE(rahmen(zelle));
        // Another cell of its row has none.
        EXPECT_FALSE(rahmen(model.index(fall.zeile, 0)));
    }
}

// A desktop with a dark palette: the grid's rows and headings keep dark
// text on their own light colours, on a window in the desktop's colours too.
TEST_F(Control, UnderADarkDesktopTheRowsAndHeadingsKeepDarkText)
{
    const QPalette vorher = QApplication::palette();
    QPalette dunkel = vorher;
    for (const QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
        dunkel.setColor(r, QColor(45, 45, 45));
    for (const QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dunkel.setColor(r, QColor(238, 238, 236));
    QApplication::setPalette(dunkel);
    struct Zurück {
        QPalette p;
        ~Zurück() { QApplication::setPalette(p); }
    } zurück{vorher};
    QWidget fenster;
    auto* g = new Grid_Control(model, &fenster);
    g->resize(400, 300);
    fenster.show();
    QTableView* t = g->Table();
    const auto dunkelstes = [](const QImage& bild) {
        int d = 255;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) d = std::min(d, qGray(bild.pixel(x, y)));
        return d;
    };
    // Row 5 is not the current one: the grid's white, and black text on it.
    EXPECT_LT(dunkelstes(t->viewport()->grab(t->visualRect(model.index(4, 0))).toImage()), 60);
    QHeaderView* kopf = t->horizontalHeader();
    EXPECT_LT(dunkelstes(kopf->viewport()
                             ->grab(QRect(kopf->sectionViewportPosition(0), 0, kopf->sectionSize(0), kopf->height()))
                             .toImage()),
              60);
}

TEST_F(Control, CurrentRowFollowsTheModelAndTheUser)
{
    Grid_Control g(model);
    g.resize(400, 300);
    g.show();
    std::vector<std::pair<int32_t, int32_t>> changes;
    QObject::connect(&g, &Grid_Control::Row_Change, [&](int32_t o, int32_t n) { changes.emplace_back(o, n); });
    model.Set_Current_Row(10);
    EXPECT_EQ(g.Table()->currentIndex().row(), 9);
    QTest::keyClick(g.Table(), Qt::Key_Down);
    EXPECT_EQ(model.Current_Row(), 11);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], std::make_pair(10, 11));
}

TEST_F(Control, ColumnsFollowVisibilityWidthAndPosition)
{
    Grid_Control g(model);
    model.Set_Column_Visible(2, false);
    model.Set_Column_Width(3, 750);
    model.Set_Column_Position(5, 1);
    QTableView* t = g.Table();
    EXPECT_TRUE(t->isColumnHidden(1));
    EXPECT_EQ(t->columnWidth(2), 50);
    EXPECT_EQ(t->horizontalHeader()->visualIndex(4), 0);
    // The user drags a column: the model takes the new place.
    t->horizontalHeader()->moveSection(t->horizontalHeader()->visualIndex(0), 4);
    EXPECT_EQ(model.Column_Position(1), 5);
    t->horizontalHeader()->resizeSection(3, 80);
    EXPECT_EQ(model.Column(4).Width, 1200);
}

TEST_F(Control, EditsAreAnnouncedAndCanBeRefused)
{
    model.Set_Editing(true, true);
    Grid_Control g(model);
    g.resize(400, 300);
    g.show();
    bool refuse = true;
    int begins = 0;
    QObject::connect(&g, &Grid_Control::Edit_Begin, [&](int32_t, int32_t, bool& cancel) {
        ++begins;
        cancel = refuse;
    });
    QString old_text, new_text;
    QObject::connect(&g, &Grid_Control::Edit_End, [&](int32_t, int32_t, const QString& o, const QString& n, bool&) {
        old_text = o;
        new_text = n;
    });
    g.Edit_Cell(1, 1);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(g.Table()->findChild<QLineEdit*>(), nullptr);
    refuse = false;
    g.Edit_Cell(1, 1);
    QLineEdit* editor = g.Table()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("neu"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits through a queued call
    EXPECT_EQ(old_text, QStringLiteral("1/1"));
    EXPECT_EQ(new_text, QStringLiteral("neu"));
    EXPECT_EQ(model.Cell_Text(1, 1), QStringLiteral("neu"));
}

// The grid between two fields of a window is no trap: Tab and Ctrl+Tab go
// on to the field after it, Shift+Tab and Ctrl+Shift+Tab back to the one
// before it; Ctrl+Tab leaves a cell's editor too, its text written. The
// arrow keys move within the grid.
TEST_F(Control, TabLeavesTheGridAndTheArrowKeysMoveWithinIt)
{
    model.Set_Editing(true, true);
    QWidget fenster;
    auto* vor = new QLineEdit(&fenster);
    auto* g = new Grid_Control(model, &fenster);
    auto* nach = new QLineEdit(&fenster);
    auto* layout = new QVBoxLayout(&fenster);
    for (QWidget* w : {static_cast<QWidget*>(vor), static_cast<QWidget*>(g), static_cast<QWidget*>(nach)})
        layout->addWidget(w);
    fenster.resize(400, 400);
    ASSERT_TRUE(Aktiv_Gezeigt(fenster));
    QTableView* t = g->Table();
    model.Set_Current_Row(3);
    const struct {
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        QLineEdit* ziel;
    } fälle[] = {{Qt::Key_Tab, Qt::NoModifier, nach},
                 {Qt::Key_Backtab, Qt::ShiftModifier, vor},
                 {Qt::Key_Tab, Qt::ControlModifier, nach},
                 {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, vor}};
    for (const auto& fall : fälle) {
        t->setFocus(Qt::TabFocusReason);
        QTest::keyClick(t, fall.taste, fall.mit);
        EXPECT_EQ(QApplication::focusWidget(), fall.ziel) << fall.taste << " " << fall.mit;
    }
    t->setFocus(Qt::TabFocusReason);
    QTest::keyClick(t, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), t);
    EXPECT_EQ(model.Current_Row(), 4);
    // From the editor of row 4, column 1.
    QTest::keyClicks(t, QStringLiteral("x"));
    QLineEdit* editor = t->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->hasFocus());
    QTest::keyClick(editor, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), nach);
    EXPECT_EQ(model.Cell_Text(4, 1), QStringLiteral("x"));
}

// F4 and Alt+Down press the button of a picture cell as they open a
// drop-down's list: in the cell's editor, and on the cell itself, whose
// editor they open first. Where the cell has no button or the host refuses
// the edit, nothing is pressed and Alt+Down moves down as Down does.
TEST_F(Control, F4AndAltDownPressTheButtonOfAPictureCell)
{
    QImage bild(16, 16, QImage::Format_ARGB32);
    bild.fill(Qt::black);
    ASSERT_TRUE(model.Add_Picture(QStringLiteral("Picture_"), bild));
    Grid_Model_Column& knopf_spalte = model.Column(3);
    knopf_spalte.Type = Grid_Type::Text_Image;
    knopf_spalte.Image_Shown = true;
    knopf_spalte.Image = 1;
    model.Set_Editing(true, true);
    Grid_Control g(model);
    g.resize(500, 400);
    ASSERT_TRUE(Aktiv_Gezeigt(g));
    bool erlaubt = true;
    QObject::connect(&g, &Grid_Control::Edit_Begin, [&](int32_t, int32_t, bool& cancel) { cancel = !erlaubt; });
    std::vector<std::pair<int32_t, int32_t>> gedrückt;
    QObject::connect(&g, &Grid_Control::Cell_Button_Click, [&](int32_t r, int32_t c) { gedrückt.push_back({r, c}); });
    QTableView* t = g.Table();
    const struct {
        const char* was;
        int32_t spalte;
        bool im_editor, erlaubt;
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        bool drückt;
        int32_t zeile_danach;  // the current row after the key
    } fälle[] = {
        {"F4 im Editor", 3, true, true, Qt::Key_F4, Qt::NoModifier, true, 5},
        {"Alt+Unten im Editor", 3, true, true, Qt::Key_Down, Qt::AltModifier, true, 5},
        {"F4 auf der Zelle", 3, false, true, Qt::Key_F4, Qt::NoModifier, true, 5},
        {"Alt+Unten auf der Zelle", 3, false, true, Qt::Key_Down, Qt::AltModifier, true, 5},
        {"Alt+Unten vom Ziffernblock", 3, false, true, Qt::Key_Down, Qt::AltModifier | Qt::KeypadModifier, true, 5},
        {"F4 ohne Knopf", 1, true, true, Qt::Key_F4, Qt::NoModifier, false, 5},
        {"Alt+Unten ohne Knopf", 1, false, true, Qt::Key_Down, Qt::AltModifier, false, 6},
        {"Bearbeitung verweigert", 3, false, false, Qt::Key_Down, Qt::AltModifier, false, 6},
        {"Strg+F4", 3, true, true, Qt::Key_F4, Qt::ControlModifier, false, 5},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.was);
        g.Cancel_Edit();
        gedrückt.clear();
        erlaubt = true;
        t->setCurrentIndex(model.index(4, fall.spalte - 1));
        t->setFocus(Qt::OtherFocusReason);
        QWidget* ziel = t;
        if (fall.im_editor) {
            g.Edit_Cell(5, fall.spalte);
            ziel = QApplication::focusWidget();
            ASSERT_NE(qobject_cast<QLineEdit*>(ziel), nullptr);
        }
        erlaubt = fall.erlaubt;
        QTest::keyClick(ziel, fall.taste, fall.mit);
        using Zellen = std::vector<std::pair<int32_t, int32_t>>;
        EXPECT_EQ(gedrückt, (fall.drückt ? Zellen{{5, fall.spalte}} : Zellen{}));
        EXPECT_EQ(model.Current_Row(), fall.zeile_danach);
        // The key typed nothing into the cell.
        EXPECT_EQ(model.Cell_Text(5, fall.spalte), QStringLiteral("5/%1").arg(fall.spalte));
    }
}

TEST_F(Control, TipTextComesFromTheHost)
{
    Grid_Control g(model);
    g.resize(400, 300);
    g.show();
    int32_t asked = 0;
    QObject::connect(&g, &Grid_Control::Tip_Text_Request, [&](int32_t c, QString& tip, bool&, QString&, int32_t&) {
        asked = c;
        tip = QStringLiteral("Tipp");
    });
    QHeaderView* h = g.Table()->horizontalHeader();
    const QPoint p(h->sectionViewportPosition(2) + 5, h->height() / 2);
    QHelpEvent e(QEvent::ToolTip, p, h->viewport()->mapToGlobal(p));
    QApplication::sendEvent(h->viewport(), &e);
    EXPECT_EQ(asked, 3);
}

TEST_F(Control, FrozenColumnsStayWhenScrollingSideways)
{
    model.Set_Frozen_Columns(1);
    Grid_Control g(model);
    g.resize(200, 300);
    g.show();
    model.Set_Horizontal_Scroll(60);
    EXPECT_EQ(g.Table()->horizontalScrollBar()->value(), 60);
    QTableView* frozen = g.findChildren<QTableView*>().back();
    ASSERT_NE(frozen, g.Table());
    EXPECT_TRUE(frozen->isVisible());
    EXPECT_EQ(frozen->width(), 100);
    EXPECT_TRUE(frozen->isColumnHidden(1));
    EXPECT_FALSE(frozen->isColumnHidden(0));
}

}  // namespace

namespace {

TEST_F(Control, RowsTheFilterLeavesOutAreHiddenAlsoAfterASort)
{
    Grid_Control g(model);
    g.resize(400, 300);
    g.show();
    std::vector<bool> shown(50, false);
    shown[1] = shown[4] = true;  // rows 2 and 5
    model.Set_Rows_Shown(shown);
    EXPECT_TRUE(g.Table()->isRowHidden(0));
    EXPECT_FALSE(g.Table()->isRowHidden(1));
    EXPECT_FALSE(g.Table()->isRowHidden(4));
    model.Sort(QStringLiteral("1 DESC"));
    for (int32_t r = 1; r <= model.Row_Count(); ++r) EXPECT_EQ(g.Table()->isRowHidden(r - 1), !model.Row_Shown(r)) << r;
    EXPECT_EQ(model.Shown_Row_Count(), 2);
}

// The user's filter text goes from the filter row to the model, which reports it.
TEST_F(Control, FilterRowReportsTheTypedText)
{
    QString gemeldet;
    int32_t spalte = 0;
    QObject::connect(&model, &Grid_Model::Filter_Edited, [&](int32_t c, const QString& t) {
        spalte = c;
        gemeldet = t;
    });
    model.Edit_Filter(3, QStringLiteral("> 30"));
    EXPECT_EQ(spalte, 3);
    EXPECT_EQ(gemeldet, QStringLiteral("> 30"));
    EXPECT_EQ(model.Column(3).Filter_Text, QStringLiteral("> 30"));
}

// What Qt reports while it lives (warnings about editors among it).
class Qt_Meldungen {
public:
    Qt_Meldungen()
    {
        Texte().clear();
        vorher_ = qInstallMessageHandler(&Qt_Meldungen::Merken);
    }
    ~Qt_Meldungen() { qInstallMessageHandler(vorher_); }
    static QStringList& Texte()
    {
        static QStringList texte;
        return texte;
    }

private:
    static void Merken(QtMsgType, const QMessageLogContext&, const QString& text) { Texte() << text; }
    QtMessageHandler vorher_;
};

// A host that answers a finished edit by writing the list anew under
// suspended drawing, as the quantity page does after every typed number:
// every cell of the edited column rewritten, or all rows filled again (the
// current row found again by its key).
using Host_Antwort = std::function<void(Grid_Model&, int32_t row, int32_t column)>;

struct Neuaufbau {
    const char* name;
    Host_Antwort antwort;
};

// 20 columns of 100 pixels and 50 rows in a grid of 400 x 300 that takes
// keys for its cells, scrolled to show rows down to 46 and column 15, on
// the current cell row 40, column 15: both scroll bars have moved.
class Control_Neuaufbau : public Control, public ::testing::WithParamInterface<Neuaufbau> {
protected:
    void SetUp() override
    {
        Control::SetUp();
        for (int c = 6; c <= 20; ++c) {
            model.Add_Column(QStringLiteral("K%1").arg(c), QStringLiteral("Spalte %1").arg(c), 1500);
            for (int r = 1; r <= 50; ++r) model.Set_Cell_Text(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
        }
        model.Set_Editing(true, true);
        g = std::make_unique<Grid_Control>(model);
        g->resize(400, 300);
        g->show();
        t = g->Table();
        t->scrollTo(model.index(45, 14));
        t->setCurrentIndex(model.index(39, 14));
        waagrecht = t->horizontalScrollBar()->value();
        senkrecht = t->verticalScrollBar()->value();
        ASSERT_GT(waagrecht, 0);
        ASSERT_GT(senkrecht, 0);
    }
    // The open editor (a closed one lingers until it is deleted).
    QLineEdit* Editor() const
    {
        for (QLineEdit* e : t->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    // The list still where it was, on row r of column 15, and every editor
    // closed in its own view.
    void Steht_Wie_Vorher(int32_t r) const
    {
        EXPECT_EQ(model.Current_Row(), r);
        EXPECT_EQ(g->Current_Column(), 15);
        EXPECT_EQ(t->horizontalScrollBar()->value(), waagrecht);
        EXPECT_EQ(t->verticalScrollBar()->value(), senkrecht);
        EXPECT_TRUE(Qt_Meldungen::Texte().filter(QStringLiteral("does not belong to this view")).isEmpty())
            << Qt_Meldungen::Texte().join(QLatin1Char('\n')).toStdString();
    }

    Qt_Meldungen meldungen;
    std::unique_ptr<Grid_Control> g;
    QTableView* t = nullptr;
    int waagrecht = 0, senkrecht = 0;
};

// The user types into the current cell and ends with Enter, then clicks
// the cell below and types again: the host rebuilds after each edit, and
// the list stays where it was.
TEST_P(Control_Neuaufbau, EditKeepsCurrentCellAndScrollPositions)
{
    QObject::connect(g.get(), &Grid_Control::Edit_Finished,
                     [&](int32_t r, int32_t c) { GetParam().antwort(model, r, c); });
    const auto tippen = [&](const QString& text) {
        // The first key opens the editor, which takes the others.
        QTest::keyClicks(t, text.left(1));
        QLineEdit* editor = Editor();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate commits through a queued call
    };
    tippen(QStringLiteral("215"));
    EXPECT_EQ(model.Cell_Text(40, 15), QStringLiteral("215"));
    Steht_Wie_Vorher(40);

    // The cell below, clicked where it stands now.
    const QRect darunter = t->visualRect(model.index(40, 14));
    ASSERT_TRUE(t->viewport()->rect().contains(darunter.center()));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, darunter.center());
    tippen(QStringLiteral("120"));
    EXPECT_EQ(model.Cell_Text(41, 15), QStringLiteral("120"));
    EXPECT_EQ(model.Cell_Text(40, 15), QStringLiteral("215"));
    Steht_Wie_Vorher(41);
}

// Every key that ends an edit of row 40, column 15 lands where it says, the
// text written (Escape: dropped) and the list where it stood, though the
// host rebuilds the rows after each edit; the next F2 and what is typed then
// go into that cell. Column 15 ends at the list's right edge (the fixture
// scrolled it into sight), so Tab, to column 16, scrolls the list by that
// column's 100 pixels and nothing else; every other cell is in sight.
TEST_P(Control_Neuaufbau, EveryKeyThatEndsAnEditLandsWhereItSays)
{
    QObject::connect(g.get(), &Grid_Control::Edit_Finished,
                     [&](int32_t r, int32_t c) { GetParam().antwort(model, r, c); });
    const QPoint klick = t->visualRect(model.index(41, 14)).center();
    ASSERT_TRUE(t->viewport()->rect().contains(klick));
    const struct {
        const char* name;
        std::function<void(QLineEdit*)> ende;
        int32_t zeile, spalte;
        bool geschrieben;
        int rechts;  // pixels the list scrolls to the right
    } fälle[] = {
        {"Enter", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }, 40, 15, true, 0},
        {"Tab", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Tab); }, 40, 16, true, 100},
        {"Down", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Down); }, 41, 15, true, 0},
        {"Up", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Up); }, 39, 15, true, 0},
        {"Escape", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Escape); }, 40, 15, false, 0},
        {"Klick", [&](QLineEdit*) { QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, klick); }, 42, 15, true, 0},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // Back to the start: row 40, column 15 current, both scroll positions, the texts.
        for (int32_t r : {39, 40, 41, 42}) model.Set_Cell_Text(r, 15, QStringLiteral("%1/15").arg(r));
        model.Set_Cell_Text(40, 16, QStringLiteral("40/16"));
        t->setCurrentIndex(model.index(39, 14));
        t->horizontalScrollBar()->setValue(waagrecht);
        t->verticalScrollBar()->setValue(senkrecht);
        t->setFocus();
        QTest::keyClick(t, Qt::Key_F2);
        QLineEdit* editor = Editor();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("215"));
        fall.ende(editor);
        QCoreApplication::processEvents();
        EXPECT_EQ(model.Cell_Text(40, 15), fall.geschrieben ? QStringLiteral("215") : QStringLiteral("40/15"));
        EXPECT_EQ(model.Current_Row(), fall.zeile);
        EXPECT_EQ(g->Current_Column(), fall.spalte);
        EXPECT_EQ(t->horizontalScrollBar()->value(), waagrecht + fall.rechts);
        EXPECT_EQ(t->verticalScrollBar()->value(), senkrecht);
        // The next edit goes into the cell shown as current (Tab opened its editor already).
        if (!Editor()) QTest::keyClick(t, Qt::Key_F2);
        editor = Editor();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("neu"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(model.Cell_Text(fall.zeile, fall.spalte), QStringLiteral("neu"));
        EXPECT_EQ(model.Current_Row(), fall.zeile);
    }
    EXPECT_TRUE(Qt_Meldungen::Texte().filter(QStringLiteral("does not belong to this view")).isEmpty());
}

// The rows rebuilt while a cell is being edited (a recalculation the user
// did not start): the editor closes in its own view without writing, and
// the list stays on its current cell and where it was scrolled.
TEST_P(Control_Neuaufbau, RebuildWhileEditingClosesTheEditorInItsView)
{
    QTest::keyClicks(t, QStringLiteral("7"));
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    GetParam().antwort(model, 40, 15);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(model.Cell_Text(40, 15), QStringLiteral("40/15"));
    QCoreApplication::processEvents();
    Steht_Wie_Vorher(40);
}

INSTANTIATE_TEST_SUITE_P(Grid, Control_Neuaufbau,
                         ::testing::Values(Neuaufbau{"SpalteNeuGeschrieben",
                                                     [](Grid_Model& m, int32_t, int32_t c) {
                                                         m.Suspend_Drawing(true);
                                                         for (int32_t r = 1; r <= m.Row_Count(); ++r)
                                                             m.Set_Cell_Text(r, c, m.Cell_Text(r, c));
                                                         m.Suspend_Drawing(false);
                                                     }},
                                           Neuaufbau{"ZeilenNeuGefuellt",
                                                     [](Grid_Model& m, int32_t row, int32_t) {
                                                         const QString schlüssel = m.Row_Key(row);
                                                         std::vector<std::vector<QString>> texte;
                                                         for (int32_t r = 1; r <= m.Row_Count(); ++r) {
                                                             texte.emplace_back();
                                                             for (int32_t c = 1; c <= m.Column_Count(); ++c)
                                                                 texte.back().push_back(m.Cell_Text(r, c));
                                                         }
                                                         m.Suspend_Drawing(true);
                                                         m.Refill_Rows(
                                                             static_cast<int32_t>(texte.size()),
                                                             [&](int32_t r, Grid_Row& zeile) {
                                                                 zeile.Key = QStringLiteral("R%1").arg(r);
                                                                 for (std::size_t c = 0; c < zeile.Cells.size(); ++c) {
                                                                     zeile.Cells[c].Text =
                                                                         texte[static_cast<std::size_t>(r - 1)][c];
                                                                     zeile.Cells[c].Flags = Grid_Cell::Has_Text;
                                                                 }
                                                             });
                                                         m.Set_Current_Row(m.Find_Row(schlüssel));
                                                         m.Suspend_Drawing(false);
                                                     }}),
                         [](const ::testing::TestParamInfo<Neuaufbau>& i) { return std::string(i.param.name); });

}  // namespace

}  // namespace grid_control_test
