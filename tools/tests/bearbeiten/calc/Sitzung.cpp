// The session takes the records in place.
void Sitzung::Rechnen() { Berechnen(dokument_.Bearbeiten()); }
