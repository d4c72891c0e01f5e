#include "edition/editions.h"

#include <QApplication>

#include "app/main_window.h"
#include "editors/alignment/frm_Adj_Txp.h"
#include "editors/channels/frm_chann.h"
#include "editors/fm/frm_FM.h"
#include "editors/options/frm_option.h"
#include "editors/signalling/frm_2tone.h"
#include "editors/signalling/frm_5tone.h"
#include "editors/signalling/frm_dtmf.h"
#include "platform/look.h"
#include "platform/system.h"
#include "platform/system_devices.h"

namespace zarvo {
namespace {

Edition With_Editors(Adj_Scope alignment, Edition edition) {
    const Pon_Msg message = edition.power_on_message;
    edition.editors = {
        {Window::Channels, [](const Desk& desk) { return new frm_chann(desk); }},
        {Window::Options, [message](const Desk& desk) { return new frm_option(desk, message); }},
        {Window::Dtmf, [](const Desk& desk) { return new frm_dtmf(desk); }},
        {Window::Two_Tone, [](const Desk& desk) { return new frm_2tone(desk); }},
        {Window::Five_Tone, [](const Desk& desk) { return new frm_5tone(desk); }},
        {Window::FM, [](const Desk& desk) { return new frm_FM(desk); }},
        {Window::Alignment, [alignment](const Desk& desk) { return new frm_Adj_Txp(desk, alignment); }},
    };
    return edition;
}

}  // namespace

Edition Premium_Edition() {
    const Edition premium{
        .title = {"Zarvo 双段车载电台编程软件 ( Kelto 客户版 )",
                  "Zarvo Series Program Software.( Kelto Version ) "},
        .power_on_message = Pon_Msg::Present,
        .start_editor = Window::Options,
        .offers_alignment = true,
        .alignment_item_at_start = "其他",
    };
    return With_Editors(Adj_Scope::Range_Limits, premium);
}

Edition Standard_Edition() {
    const Edition standard{
        .title = {"Zarvo 双段车载电台编程软件", "Zarvo Series Program Software."},
        .power_on_message = Pon_Msg::Absent,
        .start_editor = Window::Channels,
        .offers_alignment = false,
        .alignment_item_at_start = "调整参数",
    };
    return With_Editors(Adj_Scope::Whole_Table, standard);
}

int Run(Edition edition, int argc, char** argv) {
    Keep_Going_Past_Size_Limit();
    const QApplication application(argc, argv);
    Apply_Look();

    Shared_State state;
    System_Devices devices;
    MDImain window(state, devices, std::move(edition));
    window.MDIForm_Load();
    return QApplication::exec();
}

}  // namespace zarvo
