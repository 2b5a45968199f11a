// The scroll that shows the control the keys reach on a scrolled surface,
// with its caption where both fit.
#include "hosting/Bildlauf.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace bildlauf_test {

namespace {

// A control's caption, laid out as the forms lay out their rows (captions
// two pixels lower and two shorter than their fields; a row 22 high):
// the first label left of it along the run of its row's widgets, else the
// label over that run.
TEST(Bildlauf, TheCaptionIsTheFirstLabelLeftAlongItsRowElseTheOneAboveIt)
{
    const QRect feld(186, 28, 138, 20);
    const QRect label(10, 30, 176, 18);
    const QRect knopf(186, 97, 138, 22);
    const QRect schalter(100, 98, 76, 20);
    const QRect schalter_label(10, 100, 90, 18);
    const QRect über(10, 358, 140, 18);
    const QRect feld_unten(10, 376, 200, 20);
    const QRect punkte(214, 375, 26, 22);
    const struct {
        const char* was;
        QRect control;
        std::vector<Page_Item> daneben;
        QRect caption;
    } fälle[] = {
        {"the label before the field", feld, {{label, true}}, label},
        {"the nearer of two labels",
         feld,
         {{QRect(10, 30, 100, 18), true}, {QRect(120, 30, 60, 18), true}},
         QRect(120, 30, 60, 18)},
        // 10 pixels from the switch, which stands right after its label.
        {"over a switch to the row's label", knopf, {{schalter_label, true}, {schalter, false}}, schalter_label},
        // The next column's field ends 188 pixels before it; the label over it
        // ends where it begins.
        {"a button far from the row's widgets",
         QRect(512, 72, 32, 22),
         {{QRect(186, 72, 138, 20), false}, {QRect(10, 74, 176, 18), true}, {QRect(336, 52, 176, 18), true}},
         QRect()},
        {"the label over the field", feld_unten, {{über, true}}, über},
        {"the label over the run the button ends", punkte, {{über, true}, {feld_unten, false}}, über},
        // 58 pixels above the field, which is 20 high.
        {"a label too far up", feld_unten, {{QRect(10, 300, 140, 18), true}}, QRect()},
        {"a label of another row", feld, {{QRect(10, 52, 176, 18), true}}, QRect()},
        {"a widget that is no label", feld, {{label, false}}, QRect()},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Page_Caption(f.control, f.daneben, f.control.height()), f.caption);
    }
}

// The page scrolls to show the control with its caption where both fit
// across or down, else the control alone, the least either way.
TEST(Bildlauf, ThePageShowsTheControlWithItsCaptionWhereBothFit)
{
    const QRect feld(186, 28, 138, 20), label(10, 30, 176, 18);
    const QRect feld_unten(10, 376, 200, 20), über(10, 358, 140, 18);
    const struct {
        const char* was;
        QPoint jetzt;
        QSize fläche;
        QRect control, caption;
        QPoint ziel;
    } fälle[] = {
        // Together 314 across: scrolled to the label's left edge.
        {"back to the caption left of it", {206, 0}, {400, 200}, feld, label, {10, 0}},
        // 314 across do not fit in 250: the field at the area's left edge.
        {"too wide together", {206, 0}, {250, 200}, feld, label, {186, 0}},
        // Together from 358 to 396 down: the caption's top at the area's.
        {"up to the caption above it", {0, 370}, {400, 200}, feld_unten, über, {0, 358}},
        {"too high together", {0, 370}, {400, 30}, feld_unten, über, {0, 370}},
        {"shown with its caption already", {5, 0}, {400, 200}, feld, label, {5, 0}},
        // Its right and bottom edges at the area's: 880 - 400, 574 - 200.
        {"no caption", {0, 0}, {400, 200}, QRect(800, 550, 80, 24), QRect(), {480, 374}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Page_Scroll_To_Show(f.jetzt, f.fläche, f.control, f.caption, QPoint(500, 400)), f.ziel);
    }
    // Kept within the bars' range.
    EXPECT_EQ(Page_Scroll_To_Show(QPoint(0, 0), QSize(400, 200), QRect(800, 550, 80, 24), QRect(), QPoint(300, 100)),
              QPoint(300, 100));
}

// A page's columns under their bold headings: the keys reaching a field far
// below where the page was scrolled to bring the heading of its column into
// view with it where field, caption and heading fit the area together.
TEST(Bildlauf, ThePageShowsTheHeadingOfTheFieldsColumnWhereAllFit)
{
    QWidget seite;
    seite.resize(900, 800);
    const auto label = [&](const QString& text, const QRect& r, bool fett) {
        auto* l = new QLabel(text, &seite);
        l->setGeometry(r);
        QFont f = l->font();
        f.setBold(fett);
        l->setFont(f);
        return l;
    };
    // Two columns 300 wide: their headings, each a caption and a field below.
    label(QStringLiteral("Anfangsschacht"), QRect(10, 6, 280, 18), true);
    label(QStringLiteral("Endschacht"), QRect(610, 6, 280, 18), true);
    label(QStringLiteral("Schachtbezeichnung:"), QRect(610, 30, 110, 18), false);
    auto* name = new QWidget(&seite);
    name->setGeometry(720, 28, 160, 20);
    label(QStringLiteral("Sohlhöhe:"), QRect(610, 520, 110, 18), false);
    auto* tief = new QWidget(&seite);
    tief->setGeometry(720, 518, 160, 20);
    EXPECT_EQ(Kopf_Ort(Gruppen_Überschrift(name, &seite), &seite), QRect(610, 6, 280, 18));
    EXPECT_EQ(Kopf_Ort(Gruppen_Überschrift(tief, &seite), &seite), QRect(610, 6, 280, 18));
    EXPECT_EQ(Gruppen_Überschrift(&seite, &seite), nullptr);

    const QRect feld(720, 28, 160, 20), caption(610, 30, 110, 18), kopf(610, 6, 280, 18);
    // Scrolled down to 300 and across to 600: up to the heading's top.
    EXPECT_EQ(Page_Scroll_To_Show(QPoint(600, 300), QSize(400, 200), feld, caption, kopf, false, QPoint(700, 600)),
              QPoint(600, 6));
    // An area of 30 down holds field and caption, not the heading too.
    EXPECT_EQ(Page_Scroll_To_Show(QPoint(600, 300), QSize(400, 30), feld, caption, kopf, false, QPoint(700, 600)),
              QPoint(600, 28));
    // The field far below: scrolled up to it from 600, it stands at the
    // area's top, or where the heading stays there (18 high, and 2 apart),
    // below the heading.
    const QRect tief_feld(720, 518, 160, 20), tief_caption(610, 520, 110, 18);
    EXPECT_EQ(
        Page_Scroll_To_Show(QPoint(600, 600), QSize(400, 200), tief_feld, tief_caption, kopf, false, QPoint(700, 600)),
        QPoint(600, 518));
    EXPECT_EQ(
        Page_Scroll_To_Show(QPoint(600, 600), QSize(400, 200), tief_feld, tief_caption, kopf, true, QPoint(700, 600)),
        QPoint(600, 518 - 20));
    // No heading: as without one.
    EXPECT_EQ(Page_Scroll_To_Show(QPoint(600, 300), QSize(400, 200), feld, caption, QRect(), false, QPoint(700, 600)),
              QPoint(600, 28));
}

// A group under a captioned line (a widget that takes no focus and holds
// nothing but its bold caption): the caption heads the fields below it across
// the line's stretch, and stays on its line while the page scrolls. A
// switch with a bold caption of its own takes the keys and heads nothing.
TEST(Bildlauf, ACaptionedLineHeadsTheFieldsOfItsGroup)
{
    QWidget seite;
    seite.resize(900, 600);
    QFont fett = seite.font();
    fett.setBold(true);
    const auto linie = [&](const QString& text, const QRect& r, Qt::FocusPolicy fokus) {
        auto* w = new QWidget(&seite);
        w->setGeometry(r);
        w->setFocusPolicy(fokus);
        auto* l = new QLabel(text, w);
        l->setGeometry(8, 0, 180, 18);
        l->setFont(fett);
        return l;
    };
    const QLabel* oben = linie(QStringLiteral("Bodentransport und -deponie"), QRect(634, 6, 296, 20), Qt::NoFocus);
    const QLabel* gruppe = linie(QStringLiteral("Gesamt-Aushubmassen"), QRect(634, 56, 296, 20), Qt::NoFocus);
    linie(QStringLiteral("Schalter"), QRect(634, 150, 296, 20), Qt::StrongFocus);
    auto* schalter = new QWidget(&seite);
    schalter->setGeometry(634, 30, 296, 20);
    // The share at the line's right end, right of its caption (642 to 822).
    auto* anteil = new QWidget(&seite);
    anteil->setGeometry(874, 80, 56, 20);
    auto* tief = new QWidget(&seite);
    tief->setGeometry(874, 180, 56, 20);
    EXPECT_EQ(Gruppen_Überschrift(schalter, &seite), oben);
    EXPECT_EQ(Gruppen_Überschrift(anteil, &seite), gruppe);
    EXPECT_EQ(Gruppen_Überschrift(tief, &seite), gruppe);
    EXPECT_EQ(Kopf_Ort(oben, &seite), QRect(642, 6, 180, 18));
    Köpfe_Anheften(&seite, 100);
    EXPECT_EQ(oben->geometry(), QRect(8, 0, 180, 18));
    EXPECT_FALSE(Kopf_Angeheftet(oben));
}

// The columns' headings (in the first row) stay at the area's top
// while the page is scrolled down, over what lies below them; their place
// as laid out stays what the scroll counts by.
TEST(Bildlauf, TheColumnsHeadingsStayAtTheAreasTopWhileThePageScrollsDown)
{
    QWidget seite;
    seite.resize(900, 800);
    auto* kopf = new QLabel(QStringLiteral("Endschacht"), &seite);
    kopf->setGeometry(610, 6, 280, 18);
    QFont f = kopf->font();
    f.setBold(true);
    kopf->setFont(f);
    auto* gruppe = new QLabel(QStringLiteral("Aushub"), &seite);
    gruppe->setGeometry(610, 300, 280, 18);
    gruppe->setFont(f);
    // A button beside the heading, a field below it and one far down.
    for (const int y : {2, 28, 518}) (new QWidget(&seite))->setGeometry(720, y, 160, 20);
    // Scrolled by 4: not yet past it.
    Köpfe_Anheften(&seite, 4);
    EXPECT_EQ(kopf->geometry(), QRect(610, 6, 280, 18));
    EXPECT_FALSE(kopf->autoFillBackground());
    Köpfe_Anheften(&seite, 300);
    // Across its column, to the surface's right edge.
    EXPECT_EQ(kopf->geometry(), QRect(610, 300, 290, 18));
    EXPECT_TRUE(kopf->autoFillBackground());
    // A heading amid the page stays where it is.
    EXPECT_EQ(gruppe->geometry(), QRect(610, 300, 280, 18));
    EXPECT_TRUE(Kopf_Angeheftet(kopf));
    EXPECT_FALSE(Kopf_Angeheftet(gruppe));
    EXPECT_EQ(Kopf_Ort(kopf, &seite), QRect(610, 6, 280, 18));
    Köpfe_Anheften(&seite, 0);
    EXPECT_EQ(kopf->geometry(), QRect(610, 6, 280, 18));
    EXPECT_FALSE(kopf->autoFillBackground());
}

}  // namespace

}  // namespace bildlauf_test
