/*
 * Registers control libraries, creates their controls on a form and writes widgets as PNG files.
 * Register has to come before Place, since the loader finds a ProgID through the registry that
 * Register fills. Both leave the reason for a failure in the shared Error and print it, so callers
 * need just test the result.
 */
#include "controls/gallery/Gallery.h"

#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"
#include "hosting/Ole_Form.h"

#include <QDir>
#include <QImage>
#include <QWidget>
#include <cstdio>

bool Gallery::Register(const QString& library)
{
    const QString path = QDir(Libraries).filePath(library + QStringLiteral(".so"));
    if (Object_Loader::Register_Library(Registry, path, &Error)) return true;
    std::fprintf(stderr, "Registrieren fehlgeschlagen: %s\n", qPrintable(Error));
    return false;
}

void Gallery::Save(QWidget* w, const QString& name)
{
    w->grab().toImage().save(QDir(Out).filePath(name + QStringLiteral(".png")));
}

void Gallery::Save_Enlarged(QWidget* w, const QString& name)
{
    const QImage image = w->grab().toImage();
    // Fast scaling repeats pixels without blending: one pixel becomes a sharp 2 x 2 block, and a
    // 200 x 14 bar is saved as 400 x 28.
    image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QDir(Out).filePath(name + QStringLiteral(".png")));
}

Control_Site* Gallery::Place(Ole_Form& form, const QString& progid, const QString& name, const QRect& pixels)
{
    std::unique_ptr<Ole_Control> control = Loader.Create_Object(progid, &Error);
    if (!control) {
        std::fprintf(stderr, "%s\n", qPrintable(Error));
        return nullptr;
    }
    // Placements are in twips, so the pixel values go through the environment's scale.
    Site_Host::Placement where;
    where.Name = name;
    where.Left = Env.Scale.Twips_X(pixels.x());
    where.Top = Env.Scale.Twips_Y(pixels.y());
    where.Width = Env.Scale.Twips_X(pixels.width());
    where.Height = Env.Scale.Twips_Y(pixels.height());
    return form.Add_Control(std::move(control), where);
}
