// Qt's standard dialogs as the program shows them, with Qt's German
// translations loaded as the program's start loads them.
#include "common/Qt_Deutsch.h"
#include "common/widgets/Datei_Dialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

namespace qt_deutsch_test {

namespace {

// A text as shown, without the "&" that marks its shortcut letter.
QString Ohne_Kürzel(QString text) { return text.remove(QLatin1Char('&')); }

// The texts of every button and label of the modal dialog that opens next;
// the dialog is then cancelled.
class Dialog_Texte {
public:
    Dialog_Texte()
    {
        QTimer::singleShot(0, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            for (auto* b : w->findChildren<QAbstractButton*>())
                if (!b->text().isEmpty()) texte << Ohne_Kürzel(b->text());
            for (auto* l : w->findChildren<QLabel*>())
                if (!l->text().isEmpty()) texte << Ohne_Kürzel(l->text());
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
    }
    QStringList texte;
};

class Qt_Deutsch : public ::testing::Test {
protected:
    void SetUp() override
    {
        t = Qt_Deutsch_Laden(*QCoreApplication::instance());
        ASSERT_NE(t, nullptr) << "Qt's German translations are missing (Debian: qt6-translations-l10n)";
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QTranslator* t = nullptr;
};

}  // namespace

TEST_F(Qt_Deutsch, TheFileDialogSpeaksGerman)
{
    QTemporaryDir dir;
    Qt_Datei_Dialog_Anzeige anzeige;
    Datei_Dialog_Anfrage save;
    save.Save = true;
    save.Title = QStringLiteral("Speichern unter");
    save.Filter = QStringLiteral("UVO-Massen-Datei (*.Massen)");
    save.Start_Folder = dir.path();
    Dialog_Texte d;
    EXPECT_FALSE(anzeige.Choose_File(save));
    for (const char* text : {"Speichern", "Abbrechen", "Suchen in:", "Dateiname:"})
        EXPECT_TRUE(d.texte.contains(QString::fromUtf8(text))) << text << ": " << d.texte.join('|').toStdString();
    for (const char* text : {"Save", "Cancel", "Look in:", "File name:"})
        EXPECT_FALSE(d.texte.contains(QString::fromUtf8(text))) << text;
}

TEST_F(Qt_Deutsch, AMessageBoxsStandardButtonsSpeakGerman)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Frage"), QStringLiteral("Weiter?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(Ohne_Kürzel(box.button(QMessageBox::Yes)->text()), QStringLiteral("Ja"));
    EXPECT_EQ(Ohne_Kürzel(box.button(QMessageBox::No)->text()), QStringLiteral("Nein"));
    EXPECT_EQ(Ohne_Kürzel(box.button(QMessageBox::Cancel)->text()), QStringLiteral("Abbrechen"));
}

}  // namespace qt_deutsch_test
