#include "common/Rueckmeldung.h"

#include <gtest/gtest.h>

namespace rueckmeldung_test {

namespace {

// A long job as printing or an export runs it: status for its length, one
// step per page, stop when asked.
int Seiten_Drucken(Rückmeldung& r, int seiten)
{
    Status_Für_Dauer status(r, QStringLiteral("Druckvorschau wird erzeugt. Bitte warten ..."));
    int gedruckt = 0;
    for (int i = 1; i <= seiten; ++i) {
        if (r.Cancel_Requested()) return gedruckt;
        ++gedruckt;
        r.Set_Progress(i, seiten);
    }
    return gedruckt;
}

TEST(Rückmeldung, DerTestBestimmtWannAbgebrochenWird)
{
    Scripted_Rückmeldung r;
    r.Cancel_At(2);
    EXPECT_EQ(Seiten_Drucken(r, 5), 2);
    using S = Scripted_Rückmeldung::Schritt;
    EXPECT_EQ(r.Progress(), (std::vector<S>{{1, 5}, {2, 5}}));
    EXPECT_EQ(r.Cancel_Questions(), 3);
    // The status is cleared on the early return as well.
    EXPECT_EQ(r.Status(), (QStringList{QStringLiteral("Druckvorschau wird erzeugt. Bitte warten ..."), QString()}));
    EXPECT_TRUE(r.Cancel_Requested());  // it stays requested
}

TEST(Rückmeldung, OhneAbbruchLäuftAllesDurch)
{
    Scripted_Rückmeldung r;
    EXPECT_EQ(Seiten_Drucken(r, 3), 3);
    EXPECT_EQ(r.Progress().back(), (Scripted_Rückmeldung::Schritt{3, 3}));
}

TEST(Rückmeldung, EinStapellaufZeigtNichtsUndBrichtNieAb)
{
    Keine_Rückmeldung r;
    EXPECT_EQ(Seiten_Drucken(r, 4), 4);
    EXPECT_FALSE(r.Cancel_Requested());
}

}  // namespace

}  // namespace rueckmeldung_test
