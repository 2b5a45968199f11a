#include "common/Umgebung.h"

#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Seiten_Ordner.h"
#include "common/Str.h"
#include "platform/Ausgabe_Datei.h"
#include "platform/Prozesse.h"
#include "platform/System_Fehler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace {
namespace hier {

const QString Standard_Font = QStringLiteral("Segoe UI");

float Version_Zahl(int32_t minor, int32_t revision)
{
    return static_cast<float>(Str_Val(Str_Value(minor) + QLatin1Char('.') + Str_Value(revision)));
}

QString Without_Trailing_Slash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

// A folder made when missing, as the folder it is made in is shared;
// fallback when it does not exist afterwards.
QString Made_Or(const QString& folder, const QString& fallback)
{
    Make_Shared_Dir(folder);
    return Dir_Exists(folder) ? folder : fallback;
}

// A user name is one folder level: not empty, no separator, not "." or "..".
bool Usable_Folder_Name(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
           name != QStringLiteral(".") && name != QStringLiteral("..");
}

// An installation for every user of the machine lies in a folder only its
// owner may write: the users' folders cannot be made below it. A "Users"
// that is no folder at all is a damaged installation, not a shared one.
bool Installation_Read_Only(const QString& data_root)
{
    const QString users = Add_Backslash(data_root) + QStringLiteral("Users");
    if (Dir_Exists(users)) return !Folder_Writable(users);
    return !QFileInfo::exists(users) && Dir_Exists(data_root) && !Folder_Writable(data_root);
}

// The user's folder of such an installation is in the state folder: where
// the installation holds none of this user's, and where the one it holds
// cannot be written (a used installation mounted read-only, a copy made by
// another user).
bool User_Folder_In_State(const QString& path_user, const QString& data_root)
{
    return (!Dir_Exists(path_user) || !Folder_Writable(path_user)) && Installation_Read_Only(data_root);
}

QString Show_User_Folder_Failure(Message_Service& messages, const QString& text)
{
    return Show_Message(messages, Msg::OK + Msg::Kritisch, text, QStringLiteral("Benutzerverzeichnis"));
}

// Why a folder could not be made or written, as the user can act on it:
// judged from the nearest path that stands (a file where a folder should
// be, a folder the user may not write, a read-only volume), else the
// system's error fehler.
QString Ordner_Grund(const QString& ordner, int fehler)
{
    QString stehend = ordner;
    while (!QFileInfo::exists(stehend)) {
        const QString oben = QFileInfo(stehend).absolutePath();
        if (oben == stehend) break;
        stehend = oben;
    }
    if (QFileInfo::exists(stehend) && !QFileInfo(stehend).isDir()) return System_Error_Text(ENOTDIR);
    if (::access(QFile::encodeName(stehend).constData(), W_OK | X_OK) != 0) {
        if (errno == EACCES)
            return QStringLiteral("Sie dürfen im Ordner '") + stehend + QStringLiteral("' nichts anlegen.");
        return System_Error_Text(errno);
    }
    return System_Error_Text(fehler ? fehler : EIO);
}

// The state folder made and writable; else told once (what, why, what the
// program does, what helps).
bool Zustandsordner_Brauchbar(const QString& ordner, int fehler, Message_Service& messages)
{
    const bool da = Dir_Exists(ordner);
    // Written, not only asked: a full volume takes no byte, and the start
    // would go on to tell each setting and page it cannot keep.
    if (da && Folder_Writable(ordner)) {
        fehler = Schreib_Probe(ordner);
        if (fehler == 0) return true;
    }
    const bool voll = fehler == ENOSPC || fehler == EDQUOT;
    const QString was = da ? QStringLiteral("In den Zustandsordner '") + ordner +
                                 QStringLiteral(
                                     "' (Fensterpositionen, temporäre Dateien) können keine Daten "
                                     "geschrieben werden:")
                           : QStringLiteral("Der Zustandsordner '") + ordner +
                                 QStringLiteral("' (Fensterpositionen, temporäre Dateien) kann nicht erstellt werden:");
    Show_User_Folder_Failure(
        messages, was + Crlf + Ordner_Grund(ordner, fehler) + Crlf + Crlf +
                      (voll ? QStringLiteral("Das Programm wird beendet. Schaffen Sie dort Platz, oder nennen Sie in "
                                             "der Umgebungsvariablen ") +
                                  QString::fromLatin1(Uvo_Ordner_Variable) +
                                  QStringLiteral(" einen Ordner auf einem anderen Datenträger.")
                            : QStringLiteral("Das Programm wird beendet. Geben Sie sich das Schreibrecht dort, oder "
                                             "nennen Sie in der Umgebungsvariablen ") +
                                  QString::fromLatin1(Uvo_Ordner_Variable) +
                                  QStringLiteral(" einen Ordner, in dem Sie schreiben dürfen.")));
    return false;
}

}  // namespace hier
}  // namespace

QString Standard_Uvo_Ordner()
{
    const QString own = qEnvironmentVariable(Uvo_Ordner_Variable);
    if (!own.trimmed().isEmpty()) return hier::Without_Trailing_Slash(own);
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.trimmed().isEmpty() && QDir::isAbsolutePath(state))
        return Add_Backslash(state) + QStringLiteral("korvat1610");
    return Add_Backslash(Get_Home_Folder()) + QStringLiteral(".local/state/korvat1610");
}

QString Find_Data_Root(const QString& program_folder)
{
    QString data = program_folder;
    const QString parent = Get_Parent_Path(program_folder);
    if (!parent.isEmpty()) {
        if (File_Exists(Add_Backslash(parent) + QStringLiteral("UVO.INI"))) data = parent;
        const QString grandparent = Get_Parent_Path(parent);
        if (!grandparent.isEmpty() && File_Exists(Add_Backslash(grandparent) + QStringLiteral("UVO.INI")))
            data = grandparent;
    }
    return data.isEmpty() ? program_folder : data;
}

void Set_OS_Flags(Umgebung& env, int32_t major, int32_t minor, int32_t build)
{
    env.Windows_Major = major;
    env.Windows_Minor = minor;
    env.Windows_Build = build;
    env.OS_Win8 = major == 6 && minor == 2;
    env.OS_Win7 = major == 6 && minor == 1;
    env.OS_XP = major == 5 && minor == 1;
}

QString Programm_Version_Text(int32_t minor, int32_t revision)
{
    return Str_Format_Dec(hier::Version_Zahl(minor, revision), 1);
}

Umgebung Init_Environment(bool with_user_folder, bool create_projekte, Message_Service& messages,
                          const Umgebung_Start& start)
{
    Umgebung env;

    // Program folder and version.
    env.Path_Program = hier::Without_Trailing_Slash(
        start.program_folder.isEmpty() ? QCoreApplication::applicationDirPath() : start.program_folder);
    env.Program_File = start.program_file.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                                    : start.program_file;
    env.Program_Version = hier::Version_Zahl(start.version_minor, start.version_revision);
    env.Program_Version_Text = Programm_Version_Text(start.version_minor, start.version_revision);

    // Data root and the folders in it.
    env.Path_Data = Find_Data_Root(env.Path_Program);
    env.Path_UVO_INI = Add_Backslash(env.Path_Data) + QStringLiteral("UVO.INI");
    const QString media = Add_Backslash(env.Path_Data) + QStringLiteral("Media");
    if (Dir_Exists(media))
        env.Path_Media = media;
    else if (env.Path_Data.toUpper() == env.Path_Program.toUpper())
        env.Path_Media = env.Path_Program;
    // In an installation a group shares, every member saves where the
    // program proposes: the folder is the group's as the installation is.
    if (create_projekte) {
        const QString projekte = Add_Backslash(env.Path_Data) + QStringLiteral("Projekte");
        Make_Shared_Dir(projekte);
        if (Dir_Exists(projekte)) env.Path_Projekte = projekte;
    }

    // The per-user state folder with its temporary folder; not reported when
    // they cannot be made, as their users cope with a missing folder. It is
    // the user's alone: it holds their window placements, their print jobs'
    // pages and, in an installation for every user, their projects.
    env.Path_UVO = hier::Without_Trailing_Slash(start.uvo_folder.isEmpty() ? Standard_Uvo_Ordner() : start.uvo_folder);
    const int nicht_gemacht = Make_Private_Dir(env.Path_UVO) ? 0 : errno;
    // The program keeps its placements, its print jobs' pages and its
    // one-window lock there: without it, it would run on with every
    // setting lost at the end and one message per key, and a second window
    // would start beside it. Told once, and the start ends.
    if (with_user_folder && !hier::Zustandsordner_Brauchbar(env.Path_UVO, nicht_gemacht, messages)) {
        env.End_Program_Flag = true;
        return env;
    }
    env.Path_Temp = Add_Backslash(env.Path_UVO) + QStringLiteral("Temp");
    Make_Dir(env.Path_Temp);
    // What a run that ended unexpectedly left there.
    Seiten_Ordner_Aufräumen(env.Path_Temp);
    Ausgabe_Reste_Entfernen(env.Path_UVO);
    Ausgabe_Reste_Entfernen(env.Path_Temp);

    // No version command to ask here: the windows take the layout of the
    // newest family they know.
    Set_OS_Flags(env, Windows_Major_Vorgabe, Windows_Minor_Vorgabe, Windows_Build_Vorgabe);

    // The user's name also without a user folder: it names who holds a
    // project's lock.
    env.User_Name = Str_Upper(Str_Trim(start.user_name.isEmpty() ? Get_User_Name() : start.user_name));
    if (!with_user_folder) {
        env.User_Font_Name = hier::Standard_Font;
        return env;
    }

    env.Path_User = Add_Backslash(env.Path_Data) + QStringLiteral("Users/") + env.User_Name;
    if (hier::Usable_Folder_Name(env.User_Name) && hier::User_Folder_In_State(env.Path_User, env.Path_Data)) {
        env.Path_User = Add_Backslash(env.Path_UVO) + QStringLiteral("Users/") + env.User_Name;
    }

    if (!hier::Usable_Folder_Name(env.User_Name) || !Make_Shared_Dir(env.Path_User)) {
        hier::Show_User_Folder_Failure(messages,
                                       QStringLiteral("Das Benutzerverzeichnis '") + env.Path_User +
                                           QStringLiteral("' kann nicht erstellt werden. Bitte stellen Sie sicher, "
                                                          "dass Sie über ausreichende Zugriffsrechte verfügen!"));
        env.End_Program_Flag = true;
        return env;
    }
    // What a run that ended unexpectedly was writing there (its settings,
    // its probe below).
    Ausgabe_Reste_Entfernen(env.Path_User);
    QDate today;
    // One failure, one message: the system's reason goes into the message
    // that says the start ends, not into a second one before it.
    int nicht_geschrieben = 0;
    if (!Test_Write_Access(env.Path_User, today, false, &messages, &nicht_geschrieben)) {
        hier::Show_User_Folder_Failure(
            messages, QStringLiteral("In das Benutzerverzeichnis '") + env.Path_User +
                          QStringLiteral("' können keine Daten geschrieben werden. Bitte stellen "
                                         "Sie sicher, dass Sie über ausreichende Zugriffsrechte "
                                         "verfügen!") +
                          Crlf + Crlf + System_Error_Text(nicht_geschrieben ? nicht_geschrieben : EIO));
        env.End_Program_Flag = true;
        return env;
    }
    if (!Dir_Exists(env.Path_User)) {
        env.Path_User.clear();
        env.User_Font_Name = hier::Standard_Font;
        return env;
    }

    env.User_Font_Name = Ini_Read(QStringLiteral("Allgemein"), QStringLiteral("FontName"),
                                  Add_Backslash(env.Path_User) + QStringLiteral("USER.INI"), hier::Standard_Font);

    env.Path_DDUVO = hier::Made_Or(Add_Backslash(env.Path_User) + QStringLiteral("DDUVO"), env.Path_Program);
    Make_Shared_Dir(Add_Backslash(env.Path_Data) + QStringLiteral("Users/DDUVO"));
    env.Path_Users_Standard =
        hier::Made_Or(Add_Backslash(env.Path_Data) + QStringLiteral("Users/Standard"), env.Path_Program);
    return env;
}
