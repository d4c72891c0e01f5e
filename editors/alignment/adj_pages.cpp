/*
 * Builds the frames for power, squelch, deviation and frequency limits, and ties their boxes and
 * lists to bytes of the alignment table. Power and squelch boxes go through Value_Frame, which
 * checks a value when it changes and again when Show() loads it, while the lists and limit boxes
 * are registered with the caller's Bindings. Edits go straight into the table, with no later step
 * to apply them, so the table must outlive the frames. A limit is checked only when its box is
 * left, since the first digits of 450 would fail by themselves.
 */
#include "editors/alignment/adj_pages.h"

#include <QCheckBox>

#include "editors/alignment/adj_entry.h"
#include "platform/focus.h"
#include "platform/layout.h"
#include "platform/qt_strings.h"
#include "platform/refusal.h"

namespace zarvo {
namespace {

constexpr Message Value_Range{" 输入数字范围为 0 - %1 ！", Prompt.chn, Message::Information};

// These serve as indexes into Freq_Min, Freq_Max and Squelch_Bands and as an offset from a VHF
// row, so they must stay 0 and 1.
enum { Vhf, Uhf };

// VHF points lie 4 MHz apart and UHF points 6, so point 3 stands for 130 + 12 = 142 MHz or 400 +
// 18 = 418 MHz.
int Point_Mhz(int band, int point) {
    return Freq_Min[band] + (band == Vhf ? 4 : 6) * point;
}

// The object names and table rows of one band's squelch group. The names follow no common pattern
// across the bands, so each is spelled out.
struct Squelch_Names {
    const char* frame;
    const char* caption;
    const char* level_labels;
    const char* level_boxes;
    Adj::Row_Name level_row;
    const char* point_labels;
    const char* point_boxes;
    Adj::Row_Name point_row;
};

constexpr Squelch_Names Squelch_Bands[] = {
    {"Frame1", " 130 - 179 MHZ", "Label_Sql_VHF", "Text_SQ_VHF", Adj::Vhf_Squelch, "Label_Sq_Offset_Vhf",
     "Text_Sq_Offset_VHF", Adj::Vhf_Squelch_Offset},
    {"Frame_Sql_UHF", "400 - 520 MHZ", "Label_Sql_UHF", "Text_SQ_UHF", Adj::Uhf_Squelch,
     "Label_Sq_Offset_UHF", "Text_Sq_Offset_UHF", Adj::Uhf_Squelch_Offset},
};

struct Deviation_List {
    const char* name;
    const char* caption;
    // The list runs from 0 to this number, so 63 gives 64 items and the position of an item is the
    // value it stands for.
    int highest;
};

// In the order of their columns.
constexpr std::array<Deviation_List, 13> Deviation_Lists{{
    {"Combo_Voice_Dev", "话音调制度", 127},
    {"Combo_CT_Dev", "模拟哑音调制度", 63},
    {"Combo_DCS_Dev", "数字哑音调制度", 63},
    {"Combo_Wide_C", "宽带接收音量粗调", 15},
    {"Combo_Wide_F", "宽带接收音量细调", 15},
    {"Combo_Narror_C", "窄带接收音量粗调", 15},
    {"Combo_Narror_F", "窄带接收音量细调", 15},
    {"Combo_Beep_C", "提示音音量粗调", 15},
    {"Combo_Beep_F", "提示音音量细调", 15},
    {"Combo_VHF_Drive", " VHF 段驱动功率选择", 15},
    {"Combo_UHF_Drive", "UHF 段驱动功率选择", 15},
    {"Combo_TXP_Temp", "功率管控制温度", 255},
    {"Combo_Tone_Dev", "信令调制度", 127},
}};

// The lower and the upper box of one band, in this order.
std::array<Text_Box*, 2> Limit_Boxes(Form& window, Bindings& bound, Row& row, int band) {
    const std::array boxes{new Text_Box(Element("Text_Freq_L", band), 5),
                           new Text_Box(Element("Text_Freq_H", band), 5)};
    // The fallback is the band's own bound on that side. It cannot cross the other limit as long
    // as that one lies in the band: with a lower limit of 136, an upper one typed as 125 is
    // refused and becomes 179.
    const auto bind = [&](Text_Box* box, Byte_Run place, auto fault_of, int fallback) {
        const std::span<Byte> digits = place.Of(row);
        // Blanks around the number do not count towards the three digits, since a loaded limit is
        // shown with one in front.
        box->Keys = [](char32_t, const QString& text) { return Length(Trim(text)) <= 3; };
        box->On_Left = [=, &window] {
            // The radio's own limit may lie outside our bounds, and passing through must not cost it.
            if (Trim(box->text()) == QString::number(Digits_Value(digits)))
                return;
            // Both texts come from the boxes, so a limit is judged against what the other box
            // shows at this moment, not against the table.
            if (const std::optional<Text> fault = fault_of(band, boxes[0]->text(), boxes[1]->text())) {
                window.Tell({*fault, Prompt_Capital});
                // Kept before Show() overwrites it, because Show_Refused() needs the text that the
                // user typed.
                const QString refused = box->text();
                // The table takes the bound at once, as it takes a refused value's replacement.
                Digits_Store(digits, fallback);
                box->Show(QString::number(fallback));
                Show_Refused(*box, refused);
                Refocus(box);
            } else {
                // Having passed its check, the number is whole and within the band, so it fits the
                // three digits.
                Digits_Store(digits, Limit_Mhz(box->text()));
            }
        };
        bound.Add([box, digits] { box->Show(' ' + QString::number(Digits_Value(digits))); });
    };
    // Each limit has its own check and its own place in the row, but both closures see both boxes,
    // which is why the boxes are made before either is bound.
    bind(boxes[0], Adj::Lower_Limit(band), Lower_Limit_Fault, Freq_Min[band]);
    bind(boxes[1], Adj::Upper_Limit(band), Upper_Limit_Fault, Freq_Max[band]);
    return boxes;
}

}  // namespace

void Value_Frame::Show() {
    for (const Value& value : Values) {
        // The box must show the cell before the check, since Refuse() takes the refused text from
        // the box. A 20 found in a power cell is thus reported as 20 and then replaced.
        value.box->Show(QString::number(Cell(value)));
        if (Cell(value) > value.highest)
            Refuse(value);
    }
}

Text_Box* Value_Frame::Value_Box(const char* array, int row, int column, int highest) {
    const Value value{new Text_Box(Element(array, column), 4), row, column, highest};
    // The closure holds its own copy of the value, so growth of the list does not disturb it.
    // Cell() adds Row_Shift when the change happens, not when the box is made, which lets one box
    // write to different rows.
    value.box->On_Change = [this, value] {
        // No highest value may exceed 255, or the cast to a byte would cut it. The frames here
        // pass 15, 100 and 10.
        if (const std::optional<int> typed = Typed_Value(value.box->text(), value.highest))
            Cell(value) = static_cast<Byte>(*typed);
        else
            Refuse(value);
    };
    Values.push_back(value);
    return value.box;
}

// The table takes the factory's value at once, so that a save or a write served before the message is
// read already has it.
void Value_Frame::Refuse(const Value& value) {
    const QString refused = value.box->text();
    // The shift applies to the factory table as well, so a box on the low power page gets the low
    // power default.
    Cell(value) = Adj_Def[value.row + Row_Shift][value.column];
    value.box->Show(QString::number(Cell(value)));
    // One after the other, since a table can hold many.
    After_Boxes(this, [this, value] {
        // By the time the message is due, the user may have turned to another page, and a hidden
        // box must not claim the focus.
        if (value.box->isVisible())
            value.box->setFocus();
        Owner.Tell(Value_Range, {QString::number(value.highest)});
    });
    Show_Refused(*value.box, refused);
}

// Adding the band to Vhf_High_Power finds the UHF row, so that row must come straight after the
// VHF one. The boxes are made once and stay empty until Show() fills them for the chosen level.
Power_Frame::Power_Frame(Form& window, Adj_Table& table) : Value_Frame(window, table) {
    setObjectName("Frame_Frame");
    setLayout(Across({}));
    for (const int band : {Vhf, Uhf}) {
        auto* fields = new Field_List;
        for (int point = 0; point < Adj::Point_Count; ++point) {
            Text_Box* box = Value_Box(band == Vhf ? "Text1" : "Text2", Adj::Vhf_High_Power + band, point, 15);
            // Points at or past the band's upper bound get another background but are edited and
            // checked like the rest. In VHF, point 12 is 178 MHz and stays plain, while a point 13
            // would be 182 and marked.
            if (Point_Mhz(band, point) >= Freq_Max[band]) {
                QPalette beyond_band = box->palette();
                beyond_band.setBrush(QPalette::Base, beyond_band.highlightedText());
                box->setPalette(beyond_band);
            }
            fields->Add(Label(Element(band == Vhf ? "Label1" : "Label_UHF", point),
                              QString("%1MHZ").arg(Point_Mhz(band, point))),
                        box);
        }
        layout()->addWidget(
            Frame(Element("Frame_B0", band), band == Vhf ? "130 - 179 MHZ " : "400  -  480 MHZ ", fields));
    }
}

Squelch_Frame::Squelch_Frame(Form& window, Adj_Table& table) : Value_Frame(window, table) {
    setObjectName("Frame_Sql");
    setTitle("静噪等级");
    setLayout(Across({}));
    for (const int band : {Vhf, Uhf}) {
        const Squelch_Names& names = Squelch_Bands[band];
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(2);
        // Puts a caption and its value side by side. Levels use columns 0 and 1 and points columns
        // 2 and 3, each under a heading in row 0, which is why the loops start at row 1.
        const auto add = [grid](int row, int column, QLabel* caption, QWidget* value) {
            grid->addWidget(caption, row, column, Qt::AlignCenter);
            grid->addWidget(value, row, column + 1, Qt::AlignVCenter);
            grid->setRowStretch(row, 1);
        };
        add(0, 0, Label({}, "级别"), Label({}, "打开值"));
        for (int level = 0; level < Adj::Level_Count; ++level)
            add(1 + level, 0, Label(Element(names.level_labels, level), QString::number(level)),
                Value_Box(names.level_boxes, names.level_row, level, 100));
        add(0, 2, Label({}, "频点"), Label({}, "补偿值"));
        for (int point = 0; point < Adj::Point_Count; ++point)
            add(1 + point, 2,
                Label(Element(names.point_labels, point), QString::number(Point_Mhz(band, point))),
                Value_Box(names.point_boxes, names.point_row, point, 10));
        layout()->addWidget(Frame(names.frame, names.caption, grid));
    }
}

QWidget* Deviation_Frame(Bindings& bound, Row& row) {
    auto* levels = new Field_List;
    auto* signalling = new Field_List;
    for (int column = 0; column < std::ssize(Deviation_Lists); ++column) {
        // The index in the list is also the byte in the row, so moving an entry would tie its
        // caption to another setting. This must stay a reference, since the last entry is told
        // apart by its address.
        const Deviation_List& list = Deviation_Lists[column];
        const QStringList items =
            Items(list.highest + 1, [](int value) { return ' ' + QString::number(value); });
        (&list == &Deviation_Lists.back() ? signalling : levels)
            ->Add(Label({}, list.caption),
                  bound.List(list.name, items, {row, {.byte = column}}, Beyond_List::Shown_Empty));
    }
    return Frame("Frame_Dev", "调制、音量",
                 Across({{Frame("Frame_Dev_1_0", {}, levels), 1},
                         {Down({Frame("Frame2", {}, signalling), Gap{}}), 1}}));
}

QWidget* Range_Frame(Form& window, Bindings& bound, Row& row, bool translated) {
    // Without translation the Chinese text is used directly, whatever language the window has.
    const auto say = [&](Text text) { return translated ? window.Say(text) : QString(text.chn); };
    auto* grid = new QGridLayout;
    grid->setContentsMargins(4, 12, 4, 0);
    grid->setSpacing(10);
    grid->addWidget(Label("Label2_15", say({"频段", "Band"})), 0, 0);
    grid->addWidget(Label("Label3_15", say({"最大工作频率范围(MHZ)", "Max frequency range (MHz)"})), 0, 1);
    grid->addWidget(Label("Label4_15", say({"限制工作频率范围(MHZ)", "Limit frequency range (MHz)"})), 0, 2);
    grid->addWidget(Label("Label8", translated ? say({"发射允许", "Allow transmit"}) : "发射允许 "), 0, 3,
                    Qt::AlignCenter);

    // The band's name and its range share one label that spans two columns, and the blanks push
    // the range towards its heading.
    const QString blanks(21, ' ');
    const QString bands[] = {"VHF0" + blanks + "130 - 179  ", "UHF0" + blanks + "400 - 480"};
    for (const int band : {Vhf, Uhf}) {
        const auto [lower, upper] = Limit_Boxes(window, bound, row, band);
        // It stands for nothing that the table holds.
        auto* transmit = Named<QCheckBox>(Element("Check_Tx", band));
        transmit->setEnabled(false);

        grid->addWidget(Label(QString("Label_F%1").arg(band), bands[band]), 1 + band, 0, 1, 2);
        grid->addLayout(Across({Label(Element("Label9", band), say({"从", "From"})), lower,
                                Label(Element("Label10", band), say({"到", "to"})), upper}),
                        1 + band, 2);
        grid->addWidget(transmit, 1 + band, 3, Qt::AlignCenter);
    }
    return Frame("Frame_Other", say({"频率范围限制", "Adjustable  frequency  range "}), Down({grid, Gap{}}));
}

}  // namespace zarvo
