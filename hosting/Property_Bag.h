#pragma once
// The container's property bag: a control's settings by key. Keys are
// compared without regard to case and keep the order of their first write.
// Fonts and pictures are kept as objects; a saved bag gives each loaded
// control fresh objects of its own.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class Property_Bag {
public:
    // The stored value, or default_value when the key is missing.
    QVariant Read_Property(const QString& name, const QVariant& default_value = QVariant()) const;
    // Always writes the key.
    void Write_Property(const QString& name, const QVariant& value);
    // Leaves the key out of the bag (and takes an older entry out) when the
    // value equals the default, so a bag holds only what differs.
    void Write_Property(const QString& name, const QVariant& value, const QVariant& default_value);

    bool Contains(const QString& name) const;
    QStringList Keys() const;
    int Count() const { return static_cast<int>(entries_.size()); }
    void Clear() { entries_.clear(); }

    // Text form of the bag, one key a line, for hosts that keep their forms in files.
    QByteArray Save() const;
    // Reads the text form; false with the bag left empty on a damaged text.
    bool Load(const QByteArray& text);

private:
    struct Entry {
        QString name;
        QVariant value;
    };
    std::vector<Entry> entries_;
    int Find(const QString& name) const;
};
