#pragma once
// What every page of the gallery gets: the class registry and loader through
// which it creates controls by ProgID, as a host does, the manual timers and
// the fixed cursor that make hover and repeat looks reproducible, and the
// output folder for the PNG files.
#include "hosting/Com_Registry.h"
#include "hosting/Control_Environment.h"
#include "hosting/Control_Library.h"

#include <QString>
#include <memory>

class QWidget;
class Ole_Form;
class Control_Site;
class QRect;

struct Gallery {
    Gallery(QString out, QString libraries, std::shared_ptr<Manual_Timers> timers, std::shared_ptr<Fixed_Cursor> cursor)
        : Out(std::move(out)),
          Libraries(std::move(libraries)),
          Env(Control_Environment::Desktop()),
          Timers(*timers),
          Cursor(*cursor)
    {
        Env.Timers = std::move(timers);
        Env.Cursor = std::move(cursor);
    }

    QString Out;        // output folder
    QString Libraries;  // folder of the control libraries
    Memory_Com_Registry Registry;
    Object_Loader Loader{Registry};
    Control_Environment Env;
    Manual_Timers& Timers;
    Fixed_Cursor& Cursor;
    QString Error;

    // Registers <library>.so from the library folder; false with Error set.
    bool Register(const QString& library);
    // Writes the widget as <name>.png, as shown or twice the size so that
    // single pixels can be judged.
    void Save(QWidget* w, const QString& name);
    void Save_Enlarged(QWidget* w, const QString& name);
    // Creates a control by ProgID and places it on the form at a spot given
    // in pixels; null with Error set (and told) when it cannot be created.
    Control_Site* Place(Ole_Form& form, const QString& progid, const QString& name, const QRect& pixels);
};

// Each control library's page renders its PNG files and returns how many,
// or -1 on failure.
int Render_Check_Pages(Gallery& g);
int Render_Tab_Pages(Gallery& g);
int Render_Button_Pages(Gallery& g);
int Render_Option_Pages(Gallery& g);
int Render_Color_Pages(Gallery& g);
int Render_Line_Pages(Gallery& g);
int Render_Frame_Pages(Gallery& g);
int Render_Bar_Pages(Gallery& g);
int Render_Text_Pages(Gallery& g);
int Render_Spin_Pages(Gallery& g);
int Render_List_Pages(Gallery& g);
