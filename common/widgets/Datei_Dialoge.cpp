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
    // The program asks about an existing file itself, once it knows the
    // file may be written there (Fragt_Selbst).
    if (request.Save) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.Type.isEmpty()) dialog.selectNameFilter(request.Type);
    if (!request.Proposed_Name.isEmpty()) dialog.selectFile(request.Proposed_Name);
    chosen_type_.clear();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The name as typed: GTK's dialog, which Qt shows under GNOME, adds no
    // extension and tells the type chosen only now (its change signal names
    // no type when the dialog is set up), so the caller completes the name.
    chosen_type_ = dialog.selectedNameFilter();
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
