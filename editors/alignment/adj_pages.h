// The frames of the alignment editor. Each edits its own rows of the table, and the table is sound
// before any message is read: a refused value is replaced in it at once, and only its box goes on
// showing what was refused until the message is closed. Whatever a radio or a file has put in the
// table, a box can be left once a value of its own range is typed in it.
#pragma once

#include <QGroupBox>

#include "app/bindings.h"
#include "platform/form.h"

namespace zarvo {

// A frame of boxes that each hold one cell. A value that does not belong there, whether typed or found
// in the table, is reported and replaced by the factory's.
class Value_Frame : public QGroupBox {
public:
    void Show();

protected:
    Value_Frame(Form& window, Adj_Table& table) : Owner(window), Table(table) {}

    Text_Box* Value_Box(const char* array, int row, int column, int highest);

    // Added to every box's row.
    int Row_Shift = 0;

private:
    struct Value {
        Text_Box* box;
        int row;
        int column;
        int highest;
    };

    Byte& Cell(const Value& value) { return Table[value.row + Row_Shift][value.column]; }
    void Refuse(const Value& value);

    Form& Owner;
    Adj_Table& Table;
    std::vector<Value> Values;
};

// Serves both power pages.
class Power_Frame final : public Value_Frame {
public:
    Power_Frame(Form& window, Adj_Table& table);
    void Choose_Level(bool low) { Row_Shift = low ? Adj::Vhf_Low_Power - Adj::Vhf_High_Power : 0; }
};

class Squelch_Frame final : public Value_Frame {
public:
    Squelch_Frame(Form& window, Adj_Table& table);
};

QWidget* Deviation_Frame(Bindings& bound, Row& row);

// An untranslated one keeps its Chinese captions in both languages.
QWidget* Range_Frame(Form& window, Bindings& bound, Row& row, bool translated);

}  // namespace zarvo
