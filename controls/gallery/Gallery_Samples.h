#pragma once
// A page of samples of one control class: each sample is a control created
// by ProgID, set up by its properties and put into one look (plain, hover,
// pressed, focus), then saved as an enlarged PNG; the whole form as well.
#include "controls/gallery/Gallery.h"

#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

class QObject;

struct Gallery_Sample {
    const char* Name;
    std::function<void(QObject*)> Setup;
    enum Look { Plain, Hover, Pressed, Focus } Look = Plain;
};

// Sets the listed properties by name, as a host's form data does.
std::function<void(QObject*)> Set_Properties(std::vector<std::pair<const char*, QVariant>> properties);

// Renders the samples in two columns, each width x height pixels and in a
// box of its own (so each option button is a group of its own), as
// <prefix>_<name>.png and <prefix>_alle.png; returns the number of files or -1.
int Render_Samples(Gallery& g, const QString& progid, const QString& prefix, const std::vector<Gallery_Sample>& samples,
                   int width, int height);
