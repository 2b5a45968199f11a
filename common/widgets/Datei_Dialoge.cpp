#include "common/widgets/Datei_Dialoge.h"

#include "common/widgets/Fenster.h"

#include <QDir>
#include <QFileDialog>

std::optional<QString> Qt_Datei_Dialog_Anzeige::Choose_File(const Datei_Dialog_Anfrage& request)
{
    QFileDialog dialog(Owner_Window(parent_), request.Title, request.Start_Folder);
    dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.Filter.isEmpty()) dialog.setNameFilter(request.Filter);
    if (request.Save && !request.Confirm_Overwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (request.Save) {
        // A name typed without an extension is a file of the type chosen:
        // the caller's extension, else that of the type shown, anew with
        // each type the user picks. The dialog adds it before it asks
        // whether to replace a file, so it asks about the file written.
        const auto endung = [&request](const QString& type) {
            return !request.Default_Suffix.isEmpty() ? request.Default_Suffix : Filter_Endung(type);
        };
        dialog.setDefaultSuffix(endung(request.Filter.section(QStringLiteral(";;"), 0, 0)));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, endung](const QString& type) { dialog.setDefaultSuffix(endung(type)); });
    }
    if (!request.Proposed_Name.isEmpty()) dialog.selectFile(request.Proposed_Name);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return QDir::cleanPath(files.first());
}

std::optional<QString> Qt_Datei_Dialog_Anzeige::Choose_Folder(const QString& start_folder, const QString& title)
{
    const QString folder = QFileDialog::getExistingDirectory(Owner_Window(parent_), title, start_folder);
    if (folder.isEmpty()) return std::nullopt;
    return QDir::cleanPath(folder);
}
