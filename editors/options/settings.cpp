/*
 * Puts together the table from which the options window builds its labels and lists, in three
 * groups that the window places in separate frames. Word lists needed by several settings are made
 * once at the start and shared, and the others are built in their own rows. Items are fixed in the
 * window's language here, while captions keep both languages until a label is made.
 */
#include "editors/options/settings.h"

#include "model/channels.h"
#include "platform/qt_strings.h"

namespace zarvo {

// Where a list starts decides how position and value relate. Combo_Sql_le starts at 0, so the two
// are equal, but in Combo_ANI_L the lengths 3 to 5 have positions 0 to 2. Combo_tot rises in steps
// of 15 from 15, which puts 60 seconds at position 3. In Combo_Toa an off item stands before the
// numbers from 1, so position 0 is off and position 10 is 10 seconds.
Setting_Groups List_Init(const Form& window) {
    // Uses the window only during this call. The results are finished strings, so the groups can
    // be used without it afterwards.
    const auto words = [&](std::initializer_list<Text> texts) { return window.Say_All(texts); };
    // Off comes first, giving 0 for off and 1 for on. The lists that begin with the other wording,
    // Off, also have it at position 0.
    const QStringList off_on = words({Switched_Off, Switched_On});
    // Runs from CH-000 to CH-199, so an item's position is the channel number itself. The priority
    // channel and the alarm channel both use it.
    const QStringList channels =
        Items(Chann_Count, [](int channel) { return QString::asprintf("CH-%03d", channel); });
    // Shared by the three back light settings. A colour inserted or moved here would change what
    // the stored positions mean in all three.
    const QStringList colours = words({Off, {"蓝色", "Blue"}, {"橙色", "Orange"}, {"紫色", "Purple"}});
    const QStringList channel_displays = words(
        {{"频率+信道号", "Channel+Frequency"}, {"信道号", "Channel"}, {"信道名称+信道号", "Channel+Name"}});

    // clang-format off
    return {
        .operation = {
            {"Combo_Tdr", "Label_Tdr", {"双频守侯", "TDR"}, Opt_Slot_Tdr, off_on},
            {"Combo_Sql_le", "Label_Sql", {"静噪电平", "Squelch Level"}, Opt_Slot_Sql_le, Numbers(0, 9)},
            {"Combo_tot", "Label_Tot", {"发射超时定时器（秒）", "Time Out Timer(TOT)[S]"}, Opt_Slot_tot,
             Numbers(15, 600, 15)},
            {"Combo_Toa", "Label_Toa", {"发射结束预警（秒）", "TOT Pre-Alart[S]"}, Opt_Slot_Toa,
             words({Switched_Off}) + Numbers(1, 10)},
            {"Combo_Bcl", "Label_Bcl", {"遇忙禁发", "BCL"}, Opt_Slot_Bcl, off_on},
            {"Combo_Beep", "Label_Beep", {"操作提示音", "Beep"}, Opt_Slot_Beep, off_on},
            {"Combo_Autolk", "Label_Autolk", {"自动锁", "Auto Lock"}, Opt_Slot_Autolk, off_on},
            {"Combo_Sc_Add", "Label_Sc_Add", {"扫描添加", "Scan Add"}, Opt_Slot_Sc_Add, off_on},
            {"Combo_Sc_rev", "Label_Scan_rev", {"扫描方式", "Scan_Rev"}, Opt_Slot_Sc_rev,
             words({{"时间", "TO"}, {"载波", "CO"}, {"搜索", "SE"}})},
            {"Combo_Pri_Sc", "Label_Pri_Sc", {"优先扫描", "Moni Priority Channel"}, Opt_Slot_Pri_Sc, off_on},
            {"Combo_Pri_Ch", "Label_Pri_CH", {"优先信道", "Priority Channel"}, Opt_Slot_Pri_Ch, channels},
            {"Combo_Emc_Tp", "Label_Emc_tp", {"报警模式", "Alarm Type"}, Opt_Slot_Emc_Tp,
             words({{"现场", "Alarm"}, {"远程", "Transpond"}, {"现场+远程", "Both"}})},
            {"Combo_Emc_Ch", "Label_Emc_ch", {"报警信道", "Alarm Channel"}, Opt_Slot_Emc_Ch, channels},
            {"Combo_REP_S", "Label_REP_S", {"中继激活信令", "Relay Signal "}, Opt_Slot_REP_S,
             {"1000Hz", "1450Hz", "1750Hz", "2100Hz"}},
            {"Combo_REP_M", "Label_REP_M", {"中继转发条件", "Relay Condition "}, Opt_Slot_REP_M,
             words({Off, "CARRI", "CTDCS", "TONE", "DTMF"})},
        },
        .display = {
            {"Combo_MDF_A", "Label_MDF_A", {"A 段信道显示方式", "A Channel Disp Way"}, Opt_Slot_MDF_A, channel_displays},
            {"Combo_MDF_B", "Label_MDF_B", {"B 段信道显示方式", "B Channel Disp Way"}, Opt_Slot_MDF_B, channel_displays},
            {"Combo_Abr", "Label_Abr", {"自动背光", "ABR"}, Opt_Slot_Abr, words({Off}) + Numbers(1, 50)},
            {"Combo_wt_led", "Label_WT_LED", {"守侯背光", "Wait Back Light"}, Opt_Slot_wt_led, colours},
            {"Combo_rx_led", "Label_RX_LED", {"接收背光", "RX Back Light"}, Opt_Slot_rx_led, colours},
            {"Combo_tx_led", "Label_TX_LED", {"发射背光", "TX Back Light"}, Opt_Slot_tx_led, colours},
            {"Combo_PonMsg", "Label_Ponmsg", {"开机显示", "Power-On Message"}, Opt_Slot_PonMsg,
             words({{"满屏", "Full"}, {"显示字符", "MSG"}, {"电池电压", "BATT"}})},
        },
        .identity = {
            {"Combo_ring", "Label_Ring", {"振铃时间", "Ring_Time"}, Opt_Slot_ring, words({Off}) + Numbers(1, 10)},
            {"Combo_Dtmfst", "Label_Stdtmf", {"DTMF侧音", "DTMF-ST"}, Opt_Slot_Dtmfst,
             words({{"关闭", "OFF All "}, {"按键侧音", "KB DTMF Side Tone"}, {"发身份码侧音", "Send ANI DTMF Side Tone"},
                    {"按键侧音+发身份码侧音", "KB DTMFST + Send ANI DTMFST"}})},
            {"Combo_Ptt_id", "Label_ptt_id", "PTT_ID", Opt_Slot_Ptt_id,
             words({Off, {"按下发码", "BOT"}, {"松开发码", "EOT"}, {"两者均发", "BOTH"}})},
            {"Combo_Ptt_lt", "Label_Ptt_Lt", {"发ID延迟", "PTT_Delay"}, Opt_Slot_Ptt_lt, Numbers(0, 30)},
            {"Combo_ANI_L", "Label_ANI_L", {"身份码长", "Lang"}, Opt_Slot_ANI_L, Numbers(3, 5)},
        },
    };
    // clang-format on
}

}  // namespace zarvo
