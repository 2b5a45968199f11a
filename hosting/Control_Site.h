#pragma once
// The site of one placed control: what the control sees of its container
// (the extender with Name, position and size in container units, Visible,
// TabIndex, Container, ...), its ambient properties, and the container's
// record of which properties changed since the last save.
#include "hosting/Ole_Container.h"
#include "hosting/Property_Bag.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

class Ole_Control;

class Control_Site : public QObject {
    Q_OBJECT
public:
    Control_Site(Site_Host& host, std::unique_ptr<Ole_Control> control, Ole_Container& container, const QString& name);
    ~Control_Site() override;

    Ole_Control* Object() const;
    Site_Host& Host() const { return host_; }
    // Extender.Container: the object that directly holds the control; null
    // when the host has made it unreachable.
    Ole_Container* Container() const { return container_; }

    QString Name() const { return name_; }
    // Position and size in the container's units.
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
              std::optional<double> height = {});
    void Set_Left(double v) { Move(v); }
    void Set_Top(double v) { Move(left_, v); }
    void Set_Width(double v) { Move(left_, top_, v); }
    void Set_Height(double v) { Move(left_, top_, width_, v); }
    bool Visible() const { return visible_; }
    void Set_Visible(bool visible);
    int16_t TabIndex() const { return tab_index_; }
    // The others make room; the keys follow (see Ole_Container.h).
    void Set_TabIndex(int16_t index);
    bool TabStop() const { return tab_stop_; }
    void Set_TabStop(bool on);
    QString Tag() const { return tag_; }
    void Set_Tag(const QString& tag) { tag_ = tag; }
    QString ToolTipText() const { return tooltip_; }
    void Set_ToolTipText(const QString& text);
    // 0: to the front, 1: to the back.
    void ZOrder(int position = 0);
    void SetFocus();
    int32_t Handle() const { return handle_; }

    Ambient_Properties Ambient() const;

    // The container's record of PropertyChanged calls.
    void Property_Changed(const QString& name);
    bool Is_Dirty() const { return dirty_; }
    QStringList Changed_Properties() const { return changed_; }
    // WriteProperties into a fresh bag; the instance counts as saved.
    Property_Bag Save();

    // Re-applies position and size after the container's scale changed.
    void Layout();

    // The control is being destroyed by the host.
    void Release();

signals:
    void Changed(const QString& name);

private:
    Site_Host& host_;
    QPointer<Ole_Control> control_;
    Ole_Container* container_;
    QString name_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    int16_t tab_index_ = 0;
    int16_t entwurf_tab_ = -1;  // the TabIndex it was placed with
    bool tab_stop_ = true;
    QString tag_, tooltip_;
    int32_t handle_ = 0;
    bool dirty_ = false;
    QStringList changed_;

    friend class Site_Host;
};
