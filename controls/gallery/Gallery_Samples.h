#pragma once
// A page of samples of one control class: each sample is a control created
// by ProgID, set up by its properties and put into one look (plain, hover,
// pressed, focus), then saved as an enlarged PNG; the whole form as well.
#include "controls/gallery/Gallery.h"

#include <QSize>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

class Ole_Control;
class Ole_Form;
class QObject;

struct Gallery_Sample {
    const char* Name;
    std::function<void(QObject*)> Setup;
    enum Look { Plain, Hover, Pressed, Focus } Look = Plain;
};

// Sets the listed properties by name, as a host's form data does.
std::function<void(QObject*)> Set_Properties(std::vector<std::pair<const char*, QVariant>> properties);

// The gallery's form: the suite's font on the dialog grey, width x height pixels.
void Set_Up_Form(Ole_Form& form, int width, int height);

// Places the samples on the form in two columns, each size pixels and step
// apart from the next column and row, sets each up, shows the form and puts
// each into its look; the controls in the samples' order, none when one
// cannot be created.
std::vector<Ole_Control*> Place_Samples(Gallery& g, Ole_Form& form, const QString& progid,
                                        const std::vector<Gallery_Sample>& samples, QSize size, QSize step);

// Writes each sample enlarged as <prefix>_<name>.png and the form as
// <prefix>_alle.png; returns the number of files.
int Save_Samples(Gallery& g, Ole_Form& form, const QString& prefix, const std::vector<Gallery_Sample>& samples,
                 const std::vector<Ole_Control*>& controls);

// Renders the samples in two columns, each width x height pixels and in a
// box of its own (so each option button is a group of its own), as
// <prefix>_<name>.png and <prefix>_alle.png; returns the number of files or -1.
int Render_Samples(Gallery& g, const QString& progid, const QString& prefix, const std::vector<Gallery_Sample>& samples,
                   int width, int height);
