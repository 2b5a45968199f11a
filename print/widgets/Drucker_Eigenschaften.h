#pragma once
// A printer's own settings window, which "…" of the print dialog opens: the
// sheets the printer takes and the orientation, shown as the settings block
// handed in says. Nothing a job would not take is offered: the pages are
// composed and sent one to a sheet, in order, within the dialog's own
// margins, so the print system's pages per sheet, page order or margins
// would be offered and not honoured. Enter confirms it from every field.
#include "print/Drucker_Dienst.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;

class Drucker_Eigenschaften : public QDialog {
    Q_OBJECT
public:
    Drucker_Eigenschaften(const Drucker_Beschreibung& drucker, const DM_Bytes& ein, QWidget* owner = nullptr);

    // The block handed in with the sheet and the orientation chosen.
    DM_Bytes Block() const;

    QComboBox* Papier() const { return papier_; }
    QRadioButton* Hochformat() const { return hoch_; }
    QRadioButton* Querformat() const { return quer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Drucker_Beschreibung& drucker_;
    DM_Bytes ein_;
    QComboBox* papier_ = nullptr;
    QRadioButton *hoch_ = nullptr, *quer_ = nullptr;
    QPushButton* ok_ = nullptr;
};
