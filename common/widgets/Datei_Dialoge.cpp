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
    if (request.Save && !request.Default_Suffix.isEmpty()) dialog.setDefaultSuffix(request.Default_Suffix);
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
