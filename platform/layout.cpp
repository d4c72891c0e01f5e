#include "platform/layout.h"

namespace zarvo {
namespace {

QBoxLayout* Box(QBoxLayout::Direction direction, std::initializer_list<Box_Item> items) {
    auto* box = new QBoxLayout(direction);
    for (const auto& [item, stretch] : items) {
        if (const auto* widget = std::get_if<QWidget*>(&item))
            box->addWidget(*widget, stretch);
        else if (const auto* layout = std::get_if<QLayout*>(&item))
            box->addLayout(*layout, stretch);
        else
            box->addStretch(stretch);
    }
    return box;
}

}  // namespace

QString Element(const QString& array, int index) {
    return array + '_' + QString::number(index);
}

QLabel* Label(const QString& name, const QString& text) {
    auto* label = Named<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QPushButton* Button(const QString& name, const QString& caption, const Action& click) {
    auto* button = Named<QPushButton>(name);
    button->setText(caption);
    QObject::connect(button, &QPushButton::clicked, button, click);
    return button;
}

QGroupBox* Frame(const QString& name, const QString& caption, QLayout* content) {
    auto* frame = Named<QGroupBox>(name);
    frame->setTitle(caption);
    frame->setLayout(content);
    return frame;
}

QBoxLayout* Across(std::initializer_list<Box_Item> items) {
    return Box(QBoxLayout::LeftToRight, items);
}

QBoxLayout* Down(std::initializer_list<Box_Item> items) {
    return Box(QBoxLayout::TopToBottom, items);
}

Field_List::Field_List() {
    setHorizontalSpacing(6);
    setVerticalSpacing(2);
    setColumnStretch(1, 1);
}

void Field_List::Add(QLabel* caption, QWidget* control, QLabel* unit) {
    addWidget(caption, Next_Row, 0);
    QBoxLayout* field = unit ? Across({{control, 1}, unit}) : Across({control});
    field->setSpacing(4);
    addLayout(field, Next_Row, 1, Qt::AlignVCenter);
    setRowStretch(Next_Row++, 1);
}

}  // namespace zarvo
