// A page that still takes the records in place, as often as the list allows.
void Seite::Zeigen() { fenster_.Set_Values(fenster_.Dokument().Bearbeiten()); }
