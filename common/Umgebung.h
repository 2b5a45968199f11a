#pragma once
// The start-up environment: the program's version, its folders, the user's
// folder and font, the colour palette. Made once by Init_Environment and passed
// to whatever needs a folder; nothing in it changes afterwards except
// User_Font_Name.
#include <QString>
#include <cstdint>

class Message_Service;

// Colours as 32-bit RGB values with red in the lowest byte.
constexpr uint32_t RGB_Farbe(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }
inline constexpr uint32_t Color_Dark_Blue = RGB_Farbe(42, 86, 143);
inline constexpr uint32_t Color_Yellow = RGB_Farbe(255, 255, 0);
inline constexpr uint32_t Color_Grey_Blue = RGB_Farbe(191, 205, 219);
inline constexpr uint32_t Color_Red = RGB_Farbe(255, 0, 0);
inline constexpr uint32_t Color_Light_Red = RGB_Farbe(255, 216, 216);
inline constexpr uint32_t Color_Light_Green = RGB_Farbe(230, 255, 230);
inline constexpr uint32_t Border_Color = RGB_Farbe(106, 140, 203);
inline constexpr uint32_t Color_White = RGB_Farbe(255, 255, 255);
inline constexpr uint32_t Color_Light_Yellow = RGB_Farbe(255, 253, 201);

// The program file's version: minor number and revision.
inline constexpr int32_t Programm_Version_Minor = 2018;
inline constexpr int32_t Programm_Version_Revision = 0;
// The version as the program shows it, with one decimal: "2018.0".
QString Programm_Version_Text(int32_t minor = Programm_Version_Minor, int32_t revision = Programm_Version_Revision);

// The Windows version the windows are laid out for (fades, margins): the
// newest family with a layout of its own.
inline constexpr int32_t Windows_Major_Vorgabe = 6, Windows_Minor_Vorgabe = 2, Windows_Build_Vorgabe = 9200;

// Environment variable naming the per-user state folder (Path_UVO).
inline constexpr const char* Uvo_Ordner_Variable = "KORVAT_UVO_DIR";

struct Umgebung {
    QString Path_Program;  // folder of the program file, no trailing "/"
    QString Program_File;  // the program file's name
    float Program_Version = 0;
    QString Program_Version_Text;  // one decimal: "2018.0"
    QString Path_Data;             // the data root
    QString Path_UVO_INI;
    QString Path_Media;     // empty when the data root has no Media folder
    QString Path_Projekte;  // empty when it could not be made or was not asked for
    QString Path_UVO;       // per-user state folder (placement files, temporary files)
    QString Path_Temp;      // its "Temp": a print job's page files go into a folder of
                            // their own there (common/Seiten_Ordner.h)
    int32_t Windows_Major = 0, Windows_Minor = 0, Windows_Build = 0;
    bool OS_XP = false, OS_Win7 = false, OS_Win8 = false;
    QString User_Name;  // trimmed, in capitals (also without a user folder)
    QString Path_User;
    QString User_Font_Name;
    QString Path_DDUVO;
    QString Path_Users_Standard;
    bool End_Program_Flag = false;  // the start-up must end (the user has been told)
};

// What Init_Environment takes from outside; empty fields are asked of the
// system. Tests and the other programs of the suite fill in what they need.
struct Umgebung_Start {
    QString program_folder;  // empty: the folder of the running program
    QString program_file;    // empty: the running program's file name
    QString uvo_folder;      // empty: Standard_Uvo_Ordner()
    QString user_name;       // empty: the login name
    int32_t version_minor = Programm_Version_Minor;
    int32_t version_revision = Programm_Version_Revision;
};

// Fixes the folders, the version and the user's folder and font, and clears
// what runs that ended a day ago or earlier left in the state folder: the page
// folders in Path_Temp (Seiten_Ordner_Aufräumen, common/Seiten_Ordner.h) and
// the one writer's new files (Ausgabe_Reste_Entfernen,
// platform/Ausgabe_Datei.h). with_user_folder
// false: no user folder, font "Segoe UI". create_projekte false: Path_Projekte
// stays empty. A user folder that cannot be made or written is reported and
// sets End_Program_Flag. When the data root's users' folder cannot be
// written and holds no folder of this user that can be (an installation for
// every user of the machine, one mounted read-only), the user's folder is
// the folder of that name below "Users" in the per-user state folder
// Path_UVO, which is made for the user alone (Make_Private_Dir).
Umgebung Init_Environment(bool with_user_folder, bool create_projekte, Message_Service& messages,
                          const Umgebung_Start& start = {});

// The per-user state folder when none is given: $KORVAT_UVO_DIR, else
// $XDG_STATE_HOME/korvat1610, else .local/state/korvat1610 in the user's
// home (Get_Home_Folder, platform/Prozesse.h).
QString Standard_Uvo_Ordner();

// The data root for a program folder: its grandparent when that holds
// "UVO.INI", else its parent when that holds it, else the program folder.
QString Find_Data_Root(const QString& program_folder);

// Sets OS_XP (5.1), OS_Win7 (6.1) and OS_Win8 (6.2) from the version; any other gets no flag.
void Set_OS_Flags(Umgebung& env, int32_t major, int32_t minor, int32_t build);
