#pragma once
// PDF documents written by Qt's PDF writer joined into one, page after page:
// the pages of several writers working side by side become one document.
// Each piece's objects are numbered on after those before (references
// rewritten, streams copied as they are); the pieces' page trees become
// one, the first piece's document information stays. Font subsets keep
// names of their own in the joined document.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <vector>

class PDF_Verbinder {
public:
    // Writes the joined document to aus, from its current position on.
    explicit PDF_Verbinder(QIODevice& aus);

    // Appends the pages of a piece (the whole bytes of a PDF Qt wrote).
    // False when the bytes are no such document (nothing of it is written)
    // or writing fails.
    bool Anhängen(const QByteArray& stück);
    // Writes the page tree, the catalogue, the document information and the
    // cross-reference table. False when writing fails or no piece came.
    bool Abschließen();

    int32_t Seiten() const { return int32_t(kinder_.size()); }
    QString Fehler() const { return fehler_; }

private:
    bool Schreiben(const QByteArray& bytes);
    bool Objekt_Beginnen(int32_t nummer);

    QIODevice& aus_;
    qint64 anfang_ = 0, position_ = 0;
    // Offsets of the objects written (index: object number; 0 not written).
    std::vector<qint64> orte_ = std::vector<qint64>(4, 0);
    std::vector<int32_t> kinder_;
    QByteArray info_, seiten_rest_;
    bool begonnen_ = false;
    QString fehler_;
};
