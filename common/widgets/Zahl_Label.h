#pragma once
// A label that shows a number (a result, a size): never cut into another
// number. A text wider than its box is drawn in a smaller font, down to
// three quarters of the label's own; when even that is too wide it is cut at
// its end with "…", and its tooltip begins with the whole text.
#include <QFont>
#include <QLabel>
#include <QString>

class Zahl_Label : public QLabel {
    Q_OBJECT
public:
    explicit Zahl_Label(QWidget* parent = nullptr) : QLabel(parent) {}
    Zahl_Label(const QString& text, QWidget* parent) : QLabel(text, parent) {}

    // How the text is drawn in the box as it stands now.
    struct Einpassung {
        QFont Font;
        QString Text;
        bool Gekürzt = false;  // cut: ends with "…"
    };
    Einpassung Einpassen() const;
    // The tooltip as the user sees it: the whole text first when it is cut.
    QString Gezeigter_Tooltip() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    int Platz() const;
};
