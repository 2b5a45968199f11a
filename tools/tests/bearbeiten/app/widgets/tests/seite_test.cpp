// Tests may take the records in place.
TEST(Seite, Zeigt) { dokument.Bearbeiten().Current_Strang = 1; }
