/*
 * Turns a table of samples into posed controls on a form and saves their pictures. Render_Samples
 * does the whole run on a form of its own, while Place_Samples and Save_Samples split it for a
 * caller that brings the form. Both ways set the properties first and then pose the controls
 * together once the form is shown. Samples and controls are matched by index, so the two lists
 * must keep the same order and length.
 */
#include "controls/gallery/Gallery_Samples.h"

#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <QMouseEvent>
#include <cstdio>

namespace {
namespace hier {
// Delivers the event at once to the widget's centre, (65, 13) for one of 130 x 26. button is the
// one that changed, buttons those held down, so a plain move passes none for both.
void Send_Mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Shows the form, then puts each sample into its look.
void Into_Looks(Gallery& g, Ole_Form& form, const std::vector<Gallery_Sample>& samples,
                const std::vector<Ole_Control*>& controls)
{
    // The form must be shown and active first: global positions and keyboard focus depend on it.
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    for (size_t i = 0; i < samples.size(); ++i) {
        Ole_Control* c = controls[i];
        if (samples[i].Look == Gallery_Sample::Hover || samples[i].Look == Gallery_Sample::Pressed) {
            // The fixed cursor moves before the event is sent, so a control that asks for the
            // cursor position finds it over itself. For Pressed a press follows the move and no
            // release is sent, which keeps the button down for the picture.
            g.Cursor.Pos = c->mapToGlobal(QPoint(c->width() / 2, c->height() / 2));
            Send_Mouse(c, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
            if (samples[i].Look == Gallery_Sample::Pressed)
                Send_Mouse(c, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        } else if (samples[i].Look == Gallery_Sample::Focus) {
            // The tab reason tells the control that focus came by keyboard.
            c->setFocus(Qt::TabFocusReason);
        }
    }
    QApplication::processEvents();
}
}  // namespace hier
}  // namespace

std::function<void(QObject*)> Set_Properties(std::vector<std::pair<const char*, QVariant>> properties)
{
    // The list is captured by copy because the function outlives this call; the names remain bare
    // pointers and must be literals or live as long.
    return [properties](QObject* o) {
        // QObject turns an undeclared name into a dynamic property without complaint, so names
        // must match exactly.
        for (const auto& [k, v] : properties) o->setProperty(k, v);
    };
}

void Set_Up_Form(Ole_Form& form, int width, int height)
{
    form.Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    form.Set_BackColor(Ole_RGB(240, 240, 240));
    form.resize(width, height);
}

std::vector<Ole_Control*> Place_Samples(Gallery& g, Ole_Form& form, const QString& progid,
                                        const std::vector<Gallery_Sample>& samples, QSize size, QSize step)
{
    std::vector<Ole_Control*> controls;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Index 5 lands in column 1, row 2.
        const int column = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
        Control_Site* site = g.Place(form, progid, QString::fromLatin1(samples[i].Name),
                                     QRect(QPoint(10 + column * step.width(), 10 + row * step.height()), size));
        // Controls placed before the failure stay on the form, though the list comes back empty;
        // test it before calling Save_Samples.
        if (!site) return {};
        samples[i].Setup(site->Object());
        controls.push_back(site->Object());
    }
    hier::Into_Looks(g, form, samples, controls);
    return controls;
}

int Save_Samples(Gallery& g, Ole_Form& form, const QString& prefix, const std::vector<Gallery_Sample>& samples,
                 const std::vector<Ole_Control*>& controls)
{
    for (size_t i = 0; i < samples.size(); ++i)
        g.Save_Enlarged(controls[i], prefix + QLatin1Char('_') + QString::fromLatin1(samples[i].Name));
    g.Save(&form, prefix + QStringLiteral("_alle"));
    // The extra one is the picture of the whole form.
    return static_cast<int>(samples.size()) + 1;
}

int Render_Samples(Gallery& g, const QString& progid, const QString& prefix, const std::vector<Gallery_Sample>& samples,
                   int width, int height)
{
    Ole_Form form(QStringLiteral("Galerie"), g.Env);
    // Rounds up, so 17 samples give 9 rows.
    const int rows = static_cast<int>(samples.size() + 1) / 2;
    // The width holds two columns, a 20 pixel gap and 10 at either side.
    Set_Up_Form(form, 2 * width + 40, rows * (height + 8) + 20);

    std::vector<Ole_Control*> controls;
    for (size_t i = 0; i < samples.size(); ++i) {
        std::unique_ptr<Ole_Control> control = g.Loader.Create_Object(progid, &g.Error);
        if (!control) {
            std::fprintf(stderr, "%s\n", qPrintable(g.Error));
            return -1;
        }
        // Each sample in a box of its own, so that option buttons form one group each.
        Ole_Frame* box =
            form.Add_Frame(QString::fromLatin1(samples[i].Name), (10 + static_cast<int>(i % 2) * (width + 20)) * 15.0,
                           (10 + static_cast<int>(i / 2) * (height + 8)) * 15.0, width * 15.0, height * 15.0);
        // Left and Top keep their defaults, because the box already carries the spot on the form.
        Site_Host::Placement where;
        where.Name = QString::fromLatin1(samples[i].Name);
        where.Width = width * 15.0;
        where.Height = height * 15.0;
        Control_Site* site = form.Add_Control(std::move(control), where, box);
        samples[i].Setup(site->Object());
        controls.push_back(site->Object());
    }
    hier::Into_Looks(g, form, samples, controls);
    // Saving happens here, while the form and its controls still exist; they go when this function
    // returns.
    return Save_Samples(g, form, prefix, samples, controls);
}
