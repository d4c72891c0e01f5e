// An exchange as the user meets it: the engine's plan, and the words for its progress and its end.
#pragma once

#include "app/link/plan.h"
#include "platform/message_box.h"

namespace zarvo {

inline constexpr Message Busy{{"正在与对讲机进行读写操作 ！", "Read-write operating with transceiver ."}};
inline constexpr Message Do_Not_Clear{
    {"正在进行读写操作,请勿进行清除操作 ！,", "Read-write operating，don't clear operate .,"}};
inline constexpr Message Do_Not_Close{
    {"正在进行读写操作,请勿关窗口 ！,", "Read-write operating，don't close the window.,"}};
inline constexpr Message Do_Not_Close_Spaced{
    {Do_Not_Close.text.chn, "Read-write operating，don't close the window. ,"}};

inline constexpr Message Port_Open_Error{
    {"通讯端口打开错误，请正确设置通讯端口 ！", "Communication Port Open Error ！"}, Prompt_Capital};
inline constexpr Message Port_Setting_Error{
    {Port_Open_Error.text.chn, "Communication port is error, please setting right communication port . ！"}};

inline constexpr Message Vfo_Out_Of_Range{"当前工作频率超出范围 ！", Prompt.chn};

inline constexpr Text Reading_Block{"正在读取 %1 数据块", "Reading %1 Data Block"};
inline constexpr Text Writing_Block{"正在写入  %1  数据块", "Writing  %1  Data Block"};

inline constexpr Message Radio_Read{
    {"从对讲机中读取数据完毕 ！", "Complete reading data from the transceiver."}};
inline constexpr Message Radio_Written{
    {"向对讲机写入数据完毕 ！", "Complete writing the data to transceiver."}};
inline constexpr Message Region_Read{{Radio_Read.text.chn, "Complete reading the data from transceiver."},
                                     Prompt_Capital};

// How the failure of the last attempt is told.
enum class Failure_Report { Box_And_Label, Box_And_Label_Without_Bar, Box_And_Status_Bar, Status_Bar_Only };

struct Exchange {
    Plan plan;
    Text progress;
    Message done;
    Text done_label;
    // Fills the bar and sets the label before the message. Otherwise the label follows the message.
    bool ends_on_full_bar = false;
    Message port_error = Port_Open_Error;
    Failure_Report failure = Failure_Report::Box_And_Label;
};

// How most editors read and write their region.
inline Exchange Region_Reading(Memory memory, Text done_label) {
    return {Read_Plan(memory), Reading_Block, Region_Read, done_label, true};
}
inline Exchange Region_Writing(Memory memory, int first_number, Text done, Text done_label) {
    return {Write_Plan(memory, first_number), Writing_Block, {done, Prompt_Capital}, done_label};
}

}  // namespace zarvo
