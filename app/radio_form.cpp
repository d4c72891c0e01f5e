#include "app/radio_form.h"

#include <QProgressBar>

#include <utility>

#include "model/channels.h"
#include "model/options.h"
#include "platform/layout.h"

namespace zarvo {
namespace {

constexpr Text Connecting{"正在与对讲机联络 ！", "Connecting with transceiver. "};
constexpr Message No_Connection{{"与对讲机联络失败 ！", "Fail connect with transceiver."}};
constexpr Text Fault{"与对讲机通讯故障 ！", "Communication fault."};
constexpr Message Out_Of_Band{
    {"信道 %1 中的接收或发射频率超出频率限制范围",
     "Channel %1that Receiving or transmitting frequency  out of frequency limitation range "}};

template <class Each>
void For_Every_Window(const Desk& desk, Each each) {
    for (const QString& name : desk.windows.Names())
        if (auto* window = dynamic_cast<Radio_Form*>(desk.windows.Find(name)))
            each(*window);
}

// An engine without a window, no longer stopped by anyone.
struct Engine_Keeper final : QObject {
    explicit Engine_Keeper(std::unique_ptr<Comm_Engine> kept) : engine(std::move(kept)) {
        setObjectName(Name);
    }
    static constexpr const char* Name = "Engine_Keeper";
    std::unique_ptr<Comm_Engine> engine;
};

}  // namespace

Radio_Form::Radio_Form(const Desk& desk, Border border)
    : Form(desk.state, border),
      Main(desk),
      ProgressBar1(Named<QProgressBar>("ProgressBar1")),
      Label_tr_count(Label("Label_tr_count")),
      Engine(New_Engine()) {
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    // The window's content does not jump when the bar comes and goes.
    QSizePolicy policy = ProgressBar1->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    ProgressBar1->setSizePolicy(policy);
}

// A radio takes whatever follows a cut packet for its rest. A window that goes while one of its packets is
// going out leaves its engine to the main window until the packet is out whole.
Radio_Form::~Radio_Form() {
    Let_Packet_Out();
}

void Radio_Form::Form_Unload() {
    Let_Packet_Out();
    Engine = New_Engine();
}

void Radio_Form::Let_Packet_Out() {
    auto keeper = std::make_unique<Engine_Keeper>(std::move(Engine));
    if (!keeper->engine->Stop_After_Packet([kept = keeper.get()] { kept->deleteLater(); }))
        keeper.release()->setParent(&Main.windows);
}

std::unique_ptr<Comm_Engine> Radio_Form::New_Engine() {
    return std::make_unique<Comm_Engine>(
        State, Main.devices,
        Comm_Events{
            .identified = [this](const Ident_Reply& radio) { Show_Identified(Main, radio); },
            .progressed =
                [this](Progress now) { Show_Progress(now.percent, Say(Running.progress).arg(now.number)); },
            .ended = [this](Outcome outcome) { Ended(outcome); },
            .opened =
                [this] {
                    if (std::exchange(Opening, false))
                        Show_Progress(0, Say(Connecting));
                },
            .may_send = [this](const Outgoing& rows) { return May_Send(rows); },
        });
}

void Radio_Form::Start(const Exchange& exchange) {
    if (exchange.plan.mode == Plan::Write)
        Show_All_Before_Sending(Main);
    Running = exchange;
    Judged_Under = State.Limits;
    Opening = true;
    Engine->Start(Running.plan);
}

bool Radio_Form::Refuses(const Message& why) {
    if (Engine->Is_Busy())
        Tell(why);
    return Engine->Is_Busy();
}

bool Radio_Form::Channels_Are_In_Band() {
    const std::optional<int> channel = Chann_Band_Check(State.Edata, State.Limits);
    if (channel)
        Tell(Out_Of_Band, {QString::number(*channel)});
    return !channel;
}

void Radio_Form::Reset_Progress() {
    ProgressBar1->hide();
    ProgressBar1->setValue(0);
    Label_tr_count->clear();
}

void Radio_Form::Show_Progress(int percent, const QString& text) {
    ProgressBar1->show();
    ProgressBar1->setValue(percent);
    Label_tr_count->setText(text);
}

// Under the limits that the write began with, the rows went through the check before it, if the window
// has one, and nothing differs. A radio of other limits may hold none of them.
bool Radio_Form::May_Send(const Outgoing& rows) {
    if (State.Limits == Judged_Under)
        return true;
    Why_Refused = Band_Check(rows, State.Limits);
    if (!Why_Refused)
        Judged_Under = State.Limits;
    return !Why_Refused;
}

// The first frequency among the rows that a radio of these limits cannot tune to, as the check before a
// write names it: a channel's, then a VFO frame's. An erased frequency is none.
auto Radio_Form::Band_Check(const Outgoing& rows, const Band_Limits& limits) -> std::optional<Refusal> {
    for (int channel = 0; channel < Chann_Count; ++channel) {
        const Row* record = rows.Row_At(Chann_Block.Address() + channel * Row_Bytes);
        if (record && !Chann_Is_In_Band(*record, limits))
            return Refusal{Out_Of_Band, {QString::number(channel)}};
    }
    for (int frame = 0; frame < Vfo_Count; ++frame) {
        const Row* tuning = rows.Row_At(Vfo_Tuning_Row(frame) * Row_Bytes);
        if (tuning && !Is_Erased(Vfo::Frequency.Of(*tuning)) && !Vfo_Is_In_Band(*tuning, limits))
            return Refusal{Vfo_Out_Of_Range};
    }
    return std::nullopt;
}

void Radio_Form::Ended(Outcome outcome) {
    switch (outcome) {
        case Outcome::Complete:
            return Report_Success();
        case Outcome::No_Answer:
            return Report_Failure();
        case Outcome::Port_Error:
            return Tell(Running.port_error);
        case Outcome::Refused:
            // No row went out, so nothing may say that the radio is being written.
            Reset_Progress();
            return Tell(Why_Refused->message, Why_Refused->details);
    }
}

void Radio_Form::Report_Success() {
    const auto pending = [] { return Open_Box_Count() + Waiting_Count(); };
    const int pending_before = pending();
    if (Running.plan.mode == Plan::Read)
        Show_Read();
    if (Running.ends_on_full_bar)
        Show_Progress(100, Say(Running.done_label));
    const Action end = [this] {
        Tell(Running.done);
        After_Boxes(this, [this] { Label_tr_count->setText(Say(Running.done_label)); });
    };
    // A box that the user had open does not hold the end back, since the exchange went on beneath it.
    // What drawing the new data had to say comes first, though, and it waits for every open box to
    // close: when there is some, the end waits as long.
    if (pending() > pending_before)
        After_Boxes(this, end);
    else
        end();
}

void Radio_Form::Report_Failure() {
    using enum Failure_Report;
    if (Running.failure == Box_And_Label_Without_Bar)
        Reset_Progress();
    if (Running.failure != Status_Bar_Only)
        Tell(No_Connection);
    After_Boxes(this, [this] {
        if (Running.failure == Box_And_Status_Bar || Running.failure == Status_Bar_Only) {
            Main.status_bar.Show_Exchange_Fault(State.Lang_Chn);
        } else {
            ProgressBar1->setValue(0);
            Label_tr_count->setText(Say(Fault));
        }
    });
}

void Show_Identified(const Desk& desk, const Ident_Reply& radio) {
    desk.status_bar.Show_Radio(radio);
    For_Every_Window(desk, [](Radio_Form& window) { window.Show_Limits(); });
}

bool After_Last_Packets(const Desk& desk, const Action& then) {
    const QObject* keeper = desk.windows.findChild<QObject*>(Engine_Keeper::Name, Qt::FindDirectChildrenOnly);
    if (keeper)
        QObject::connect(keeper, &QObject::destroyed, &desk.windows, then);
    return !keeper;
}

void Show_All_Before_Sending(const Desk& desk) {
    For_Every_Window(desk, [](Radio_Form& window) { window.Show_Before_Sending(); });
}

}  // namespace zarvo
