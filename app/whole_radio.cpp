#include "app/whole_radio.h"

#include <QProgressBar>

#include "model/tone5.h"
#include "platform/layout.h"

namespace zarvo {

Whole_Radio_Form::Whole_Radio_Form(const Desk& desk, Text title, const char* button, Text caption)
    : Radio_Form(desk, Border::Close_Only) {
    setWindowTitle(Say(title));
    const Action begin = [this] {
        if (!Refuses(Busy))
            Begin();
    };
    const Action cancel = [this] {
        if (!Refuses(Do_Not_Close_Spaced))
            Unload();
    };
    auto* help = Named<QPushButton>("Command_Help");
    help->setText(Say({"帮助", "Help"}));

    setLayout(Down({
        Gap{},
        ProgressBar1,
        Label_tr_count,
        Gap{},
        Across({Gap{}, Button(button, Say(caption), begin),
                Button("Command_Cancel", Say({"取消", "Cancel"}), cancel), help, Gap{}}),
    }));
    layout()->setContentsMargins(12, 12, 12, 16);
    layout()->setSpacing(12);
}

QRect Whole_Radio_Form::Place(const Workspace& space) const {
    const QSize size = Size_Share{2.5, 4}.Of(space.outer);
    const QSize margin = Size_Share{2, 1.45}.Of(space.outer - size);
    return {QPoint(margin.width(), margin.height()), size};
}

Form_Comm_Read::Form_Comm_Read(const Desk& desk)
    : Whole_Radio_Form(desk, {"从对讲机读取数据", "Read Data From Radio"}, "Command_read", {"读取", "Read"}) {
}

void Form_Comm_Read::Begin() {
    Start({
        .plan = Whole_Read_Plan(State.Edata),
        .progress = Reading_Block,
        .done = Radio_Read,
        .done_label = {"数据读出正常 ！", "Read Data is Ok ！"},
        .port_error = Port_Setting_Error,
    });
}

// An editor that the user went into during the read would go on showing the memory as it was, with a
// list open over a record that the read may have erased, where the next pick would write into it.
void Form_Comm_Read::Show_Read() {
    Main.windows.Redraw_Active();
}

Form_Comm_Write::Form_Comm_Write(const Desk& desk)
    : Whole_Radio_Form(desk, {"写数据到对讲机", "Write Data to Radio"}, "Command_write", {"写入", "Write"}) {}

void Form_Comm_Write::Begin() {
    if (!Channels_Are_In_Band())
        return;
    Tone5_Table_Init(State.Edata);
    Start({
        .plan = Whole_Write_Plan(State.Edata),
        .progress = Writing_Block,
        .done = Radio_Written,
        .done_label = {"参数写入完毕 ！", "Data Writed ！"},
        .port_error = Port_Setting_Error,
        .failure = Failure_Report::Box_And_Label_Without_Bar,
    });
}

}  // namespace zarvo
