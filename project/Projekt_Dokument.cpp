#include "project/Projekt_Dokument.h"

Projekt_Dokument::Projekt_Dokument(const QString& user_name, QObject* parent) : QObject(parent), sperre(user_name) {}

void Projekt_Dokument::set_Save(bool modified)
{
    if (modified == geändert_) return;
    geändert_ = modified;
    emit Modified_Changed(modified);
}

void Projekt_Dokument::Caption(const QString& text)
{
    if (text == caption_) return;
    caption_ = text;
    emit File_Changed(text);
}
