// Short ways to build a window out of Qt's own widgets and layouts.
#pragma once

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <variant>

#include "platform/devices.h"

namespace zarvo {

// The name of one element of a control array: Text_tx_Encode_0.
QString Element(const QString& array, int index);

template <class Widget>
Widget* Named(const QString& name) {
    auto* widget = new Widget;
    widget->setObjectName(name);
    return widget;
}

// Always plain text, since some of it comes from a radio.
QLabel* Label(const QString& name, const QString& text = {});
QPushButton* Button(const QString& name, const QString& caption, const Action& click);
QGroupBox* Frame(const QString& name, const QString& caption, QLayout* content);

// Room that takes up what the other items of a box leave over.
struct Gap {};

struct Box_Item {
    Box_Item(QWidget* widget, int share = 0) : item(widget), stretch(share) {}
    Box_Item(QLayout* layout, int share = 0) : item(layout), stretch(share) {}
    Box_Item(Gap gap) : item(gap), stretch(1) {}

    std::variant<QWidget*, QLayout*, Gap> item;
    int stretch;
};

QBoxLayout* Across(std::initializer_list<Box_Item> items);
QBoxLayout* Down(std::initializer_list<Box_Item> items);

// Captioned controls, one under the other.
class Field_List final : public QGridLayout {
public:
    Field_List();
    void Add(QLabel* caption, QWidget* control, QLabel* unit = nullptr);

private:
    int Next_Row = 0;
};

}  // namespace zarvo
