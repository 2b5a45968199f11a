// The save dialog as the windows show it (the desktop's file dialog behind
// File_Save_Dialog), driven as a user drives it: a file type picked from its
// list, a name typed, "Speichern" clicked.
#include "common/widgets/Datei_Dialoge.h"

#include "common/Message.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace datei_dialoge_test {

namespace {

// What the user does in the dialog once it is up: Down in the file type
// list type_down times, the name typed, "Speichern"; the dialog's own
// question whether to replace a file is noted and answered "Ja".
struct Eingabe {
    int type_down = 0;
    QString name;
    QString question;  // what the replace question said, if it came
};

void Eingeben_Wenn_Gezeigt(Eingabe& e)
{
    QTimer::singleShot(0, [&e] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_TRUE(types && name && buttons);
        for (int i = 0; i < e.type_down; ++i) QTest::keyClick(types, Qt::Key_Down);
        name->clear();
        QTest::keyClicks(name, e.name);
        QTimer::singleShot(0, [&e] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                e.question = box->text();
                box->button(QMessageBox::Yes)->click();
            }
        });
        buttons->button(QDialogButtonBox::Save)->click();
    });
}

}  // namespace

TEST(Datei_Dialoge, ANameTypedWithoutExtensionGetsThatOfTheFileTypeChosen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = QDir(dir.path()).canonicalPath();
    {
        QFile f(folder + QStringLiteral("/vorhanden.TXT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString text = QStringLiteral("Text-Dateien (*.TXT)|*.TXT|Alle Dateien (*.*)|*.*");
    const QString rtf = QStringLiteral("Rich-Text-Format-Dateien (*.RTF)|*.RTF|Alle Dateien (*.*)|*.*");
    const QString druck = QStringLiteral("Druck-Datei (*.PRN)|*.PRN|Druck-Archiv (*.PRA)|*.PRA|Alle Dateien (*.*)|*.*");
    const QString projekt = QStringLiteral("UVO-Massen-Datei (*.Massen)|*.Massen");
    const struct {
        QString filter;
        int type_down;
        QString typed;
        QString chosen;
        QString default_ext = QString();  // the caller's own extension
    } cases[] = {
        {text, 0, QStringLiteral("protokoll"), QStringLiteral("protokoll.TXT")},
        {rtf, 0, QStringLiteral("protokoll"), QStringLiteral("protokoll.RTF")},
        {druck, 1, QStringLiteral("Druck 1"), QStringLiteral("Druck 1.PRA")},
        {druck, 0, QStringLiteral("Druck 1"), QStringLiteral("Druck 1.PRN")},
        // "Alle Dateien" adds none; a name with an extension keeps it.
        {text, 1, QStringLiteral("protokoll"), QStringLiteral("protokoll")},
        {text, 0, QStringLiteral("protokoll.txt"), QStringLiteral("protokoll.txt")},
        {rtf, 0, QStringLiteral("Bericht.v2"), QStringLiteral("Bericht.v2")},
        {projekt, 0, QStringLiteral("Neu"), QStringLiteral("Neu.Massen"), QStringLiteral("Massen")},
        // The replace question names the file that will be written and is
        // the program's, asked once the file is known to be one that may be
        // written: the dialog asks nothing itself.
        {text, 0, QStringLiteral("vorhanden"), QStringLiteral("vorhanden.TXT")},
        {text, 0, QStringLiteral("vorhanden.TXT"), QStringLiteral("vorhanden.TXT")},
    };
    Qt_Datei_Dialog_Anzeige shown;
    for (const auto& c : cases) {
        SCOPED_TRACE((c.filter.section(QLatin1Char('|'), 0, 0) + QStringLiteral(" / ") + c.typed).toStdString());
        Datei_Dialog control;
        control.InitDir = folder;
        control.DefaultExt = c.default_ext;
        Scripted_Messages messages;
        messages.Queue_Answer(Antwort::Ja);
        Eingabe e{c.type_down, c.typed, {}};
        Eingeben_Wenn_Gezeigt(e);
        const QString chosen =
            File_Save_Dialog(control, shown, messages, QStringLiteral("Speichern"), c.filter, 2, QString());
        EXPECT_EQ(chosen.toStdString(), (folder + QLatin1Char('/') + c.chosen).toStdString());
        const bool program_asked = !messages.Log().empty();
        EXPECT_EQ(program_asked, c.chosen == QStringLiteral("vorhanden.TXT"));
        if (program_asked) {
            EXPECT_TRUE(messages.Log()[0].prompt.contains(QStringLiteral("vorhanden.TXT")))
                << messages.Log()[0].prompt.toStdString();
        }
        EXPECT_TRUE(e.question.isEmpty()) << e.question.toStdString();
    }
}

}  // namespace datei_dialoge_test
