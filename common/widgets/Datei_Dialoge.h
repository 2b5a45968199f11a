#pragma once
// The desktop's file and folder dialogs behind the open, save and folder
// dialogs of common/Dateidialog.
#include "common/Dateidialog.h"

class QWidget;

class Qt_Datei_Dialog_Anzeige : public Datei_Dialog_Anzeige {
public:
    explicit Qt_Datei_Dialog_Anzeige(QWidget* parent = nullptr) : parent_(parent) {}
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage& request) override;
    std::optional<QString> Choose_Folder(const QString& start_folder, const QString& title) override;
    QString Chosen_Type() const override { return chosen_type_; }
    // Neither Qt's dialog nor GTK's asks before a file is replaced: the
    // program asks, once it knows the file may be written there.
    bool Fragt_Selbst() const override { return false; }

private:
    QWidget* parent_;
    QString chosen_type_;
};
