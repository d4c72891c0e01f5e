/*
 * Each factory here makes a control with two closures: one runs on the user's edit and writes the
 * Field or Row, the other goes into Shows and redraws from memory. The closures hold raw control
 * pointers and, for a code box, a reference to its row, so both must outlive the last call of
 * Show.
 */
#include "app/bindings.h"

#include <QCheckBox>

#include "model/characters.h"
#include "platform/layout.h"
#include "platform/qt_strings.h"

namespace zarvo {

void Move_List(Pick_List& list, int position) {
    if (list.currentIndex() == position)
        return;
    list.Show(position);
    list.On_Pick(position);
}

Pick_List* Bindings::List(const QString& name, const QStringList& items, Field field, Beyond_List beyond) {
    auto* list = new Pick_List(name, items);
    list->On_Pick = [field](int position) { field.Set(position); };
    // With five entries and a stored 9, Becomes_Last aims for min(9, 4) = 4 and stores 4 if the
    // list has to move there. Shown_Empty hands the 9 to the list and leaves memory alone.
    if (beyond == Beyond_List::Becomes_Last)
        Add([list, field] { Move_List(*list, std::min(field.Get(), list->count() - 1)); });
    else
        Add([list, field] { list->Show(field.Get()); });
    return list;
}

QCheckBox* Bindings::Check(const QString& name, const QString& caption, Field field) {
    auto* box = Named<QCheckBox>(name);
    box->setText(caption);
    QObject::connect(box, &QCheckBox::clicked, box, [field](bool ticked) { field.Set(ticked); });
    Add([box, field] {
        const bool ticked = field.Get() != 0;
        // setChecked does not emit clicked, so the store is made by hand. A stored 5 becomes 1
        // when the box has to be ticked for it, but stays 5 if the box is ticked already.
        if (ticked != box->isChecked()) {
            box->setChecked(ticked);
            field.Set(ticked);
        }
    });
    return box;
}

Text_Box* Bindings::Code_Box(const QString& name, Row& row, bool any_key, Code_Redraw redraw) {
    auto* box = new Text_Box(name, Row_Bytes + 2);
    box->Keys = [any_key](char32_t key, const QString& text) {
        return Length(text) < Row_Bytes && (any_key || Cov_Chr2Dtmf(Latin1(key)) != Erased);
    };
    box->On_Change = [box, &row] { Dtmf_Store(row, Narrow(box->text())); };
    Add([box, &row, redraw] {
        const std::string digits = Dtmf_Text(row);
        // The comparison is with the text from before this redraw, so it has to come ahead of
        // box->Show.
        if (box->text() != Qt_Text(digits) || (redraw == Code_Redraw::Stores_Every_Code && !digits.empty()))
            Dtmf_Store(row, digits);
        box->Show(Qt_Text(digits));
    });
    return box;
}

void Bindings::Show() const {
    for (const Action& show : Shows)
        show();
}

}  // namespace zarvo
