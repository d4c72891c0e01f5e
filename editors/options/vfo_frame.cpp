/*
 * Builds one VFO's group of controls and keeps the band list, the frequency box and the range
 * display in step with the radio image. The constructor adds the rows, and the lists for steps,
 * tones, offset and switches register with Bound, so that one Show draws them all from the record.
 * Frequency and band stay outside Bound, because they depend on each other: Show settles the band
 * first and derives the range from it. Picks and typed entries go straight into the record. Those
 * that can move the frequency then ask for a redraw through Redraw, which ends in Show again.
 */
#include "editors/options/vfo_frame.h"

#include "app/exchange.h"
#include "editors/options/settings.h"
#include "model/tones.h"
#include "platform/focus.h"
#include "platform/qt_strings.h"
#include "platform/refusal.h"

namespace zarvo {
namespace {

constexpr int Freq_Length = 9;
constexpr Message Too_Long{{"频率超出范围 ！", "Over the range of  frequency ."}};

// A point needs some text before it but is not held to the length, while a digit needs fewer than
// nine characters in the box.
bool Is_Frequency_Key(char32_t key, const QString& text) {
    if (key == '.')
        return !Trim(text).isEmpty();
    return key == Backspace || (key >= '0' && key <= '9' && Length(Trim(text)) < Freq_Length);
}

// The high byte tells the kinds apart: zero means a DCS word, looked up by its entry, and anything
// else a tone in tenths of a hertz, so 0x03E8 is 1000 tenths, or 100.0 Hz.
void Show_Tone(Pick_List& list, Tone_Word word) {
    const int low = word & 0xFF;
    const int high = word >> 8;
    // This test must come first: a word with an erased low byte and a zero high byte would
    // otherwise be looked up as a DCS word.
    if (word == 0 || low == Erased || high == Erased)
        Move_List(list, 0);
    else if (high == 0)
        list.Show(Dcs_Entry(word).value_or(-1));
    else
        list.Show(Qt_Text(Tenths_Text(word)));
}

}  // namespace

// The frame number picks one name from each pair, so it must be 0 or 1.
Vfo_Frame::Vfo_Frame(Form& window, Shared_State& state, int frame, Action redraw)
    : Owner(window),
      Limits(state.Limits),
      Side(frame),
      Record(Vfo_Rec::Of(state.Edata, frame)),
      Redraw(std::move(redraw)),
      Fields(new Field_List),
      Text_Freq(new Text_Box(Twins{"Text_Freq_a", "Text_Freq_b"}[frame], Freq_Length)),
      Combo_Band(new Pick_List(Twins{"Combo_Band_A", "Combo_Band_B"}[frame], {"VHF", "UHF"})),
      Text_Range(new Text_Box(Twins{"Text_Range_A", "Text_Range_B"}[frame], 13)) {
    constexpr Text titles[] = {{"Ａ段频率模式", "A Band Frequency Mode"},
                               {"Ｂ段频率模式", "B Band Frequency Mode"}};
    setObjectName(Twins{"Frame_A", "Frame_B"}[Side]);
    setTitle(Owner.Say(titles[Side]));
    setLayout(Fields);
    // Nothing but their order ties these words to the stored values, so they may be translated but
    // not reordered.
    const auto words = [this](std::initializer_list<Text> texts) { return Owner.Say_All(texts); };

    Add_Frequency();
    Add_List({"Combo_step_a", "Combo_step_b"}, {"Label_step_a", "Label_step_b"},
             {"步进频率", "Step Frequency"}, Vfo::Step,
             {"5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"});
    Add_List({"Combo_sft_d_a", "Combo_sft_d_b"}, {"Label_sft_d_a", "Label_sft_d_b"}, {"频差方向", "SFT_D"},
             Vfo::Shift, words({Off, {"加频", "+"}, {"减频", "-"}}));
    Add_Offset();
    Add_List({"Combo_txp_a", "Combo_txp_b"}, {"Label_Txp_a", "Label_txp_b"}, {"发射功率", "TX Power"},
             Vfo::Tx_Power, words({{"高功率", "HIGH"}, {"低功率", "LOW"}}));
    Add_List({"Combo_wn_a", "Combo_wn_b"}, {"Label_wn_a", "Label_wn_b"}, {"信道带宽", "W/N"}, Vfo::Narrow,
             words({{"宽带", "WIDE"}, {"窄带", "NARROR"}}));
    Add_Tone({"Combo_r_ctdcs_a", "Combo_r_ctdcs_b"}, {"Label_r_ctdcs_a", "Label_r_ctdcs_b"},
             {"接收哑音", "RX QT/DQT"}, Vfo::Rx_Tone);
    Add_Tone({"Combo_t_ctdcs_a", "Combo_t_ctdcs_b"}, {"Label_t_ctdcs_a", "Label_t_ctdcs_b"},
             {"发射哑音", "TX QT/DQT"}, Vfo::Tx_Tone);
    Add_List({"Combo_Optsig_a", "Combo_OptSig_b"}, {"Label_Optsig_a", "Label_OptSig_b"},
             {"可选信令", "Optional Signal"}, Vfo::Opt_Signal, words({Off, "DTMF", "2TONE", "5TONE"}));
    Add_List({"Combo_S_info_a", "Combo_S_info_b"}, {"Label_S_info_a", "Label_S_info_b"},
             {"信令编码", "Signal Code"}, Vfo::Signal_Code, Numbers(1, 15));
    Add_List({"Combo_Spmute_a", "Combo_Spmute_b"}, {"Label_Spmute_a", "Label_Spmute_b"},
             {"信令关系", "Speak Mute"}, Vfo::Mute_Mode,
             words({{"哑音", "QT/DQT"},
                    {"哑音与可选信令", "QT/DQT AND OPTSIG"},
                    {"哑音或可选信令", "QT/DQT OR OPTSIG"}}));
    Add_List({"Combo_Scr_a", "Combo_Scr_b"}, {"Label_scr_a", "Label_Scr_b"}, {"扰频", "SCR"}, Vfo::Scrambler,
             words({Switched_Off, Switched_On}));
}

// Drawing can change the image: Rest_Vfo_Freq may fit the stored frequency into a band. It
// therefore runs before the frequency is read for the box, and the caption comes after the list
// has its new position.
void Vfo_Frame::Show() {
    Combo_Band->Show(Rest_Vfo_Freq(Record.tuning, Combo_Band->currentIndex(), Limits));
    Text_Freq->Show(Vfo_Freq_Text(Record.tuning));
    Text_Range->Show(Shown_Range().Caption());
    Bound.Show();
}

void Vfo_Frame::Show_Limits() {
    if (!Text_Freq->Is_Changed())
        return Show();
    // The leave checks what is being typed against the band shown, so that band must be one the radio
    // has, and the range display must show its limits.
    const Vfo_Band other = Other(static_cast<Vfo_Band>(Combo_Band->currentIndex()));
    // With neither band present the list stays where it is and the caption is empty.
    if (!Shown_Range().Is_Band() && Vfo_Range::Of(other, Limits).Is_Band())
        Combo_Band->Show(other);
    Text_Range->Show(Shown_Range().Caption());
}

// A row without a unit gets the default pair of null pointers, so no unit label is made.
void Vfo_Frame::Add(Twins label, Text caption, QWidget* control, Twins unit) {
    Fields->Add(Label(label[Side], Owner.Say(caption)), control,
                unit[Side] ? Label(unit[Side], "MHZ") : nullptr);
}

void Vfo_Frame::Add_Frequency() {
    Text_Freq->Keys = Is_Frequency_Key;
    Text_Freq->On_Left = [this] { Frequency_Left(); };
    Text_Freq->On_Change = [this] {
        // The text is copied before the box is cleared, since Show_Refused still needs it. Should
        // clearing report a change as well, the empty text fails this test.
        if (const QString typed = Text_Freq->text(); Length(typed) > Freq_Length) {
            Owner.Tell(Too_Long);
            Text_Freq->setText({});
            Show_Refused(*Text_Freq, typed);
        }
    };
    Add({"Label_Freq_a", "Label_Freq_b"}, {"当前频率", "Frequency"}, Text_Freq, {"Label3", "Label28"});

    // Fitting comes before the redraw. Otherwise Show would find the old frequency in its old band
    // and move the list back: with 145 MHz stored, a pick of UHF would jump to VHF again. If the
    // picked range is no band, nothing is fitted and the list does return.
    Combo_Band->On_Pick = [this](int) {
        Fit_Vfo_Freq(Record.tuning, Shown_Range());
        Redraw();
    };
    Add({"Label_Band_A", "Label_Band_B"}, {"频段", "Band"}, Combo_Band);

    // From here the box is made to look and act like a label.
    Text_Range->setReadOnly(true);
    Text_Range->setFrame(false);
    Text_Range->setFocusPolicy(Qt::NoFocus);
    QPalette plain = Text_Range->palette();
    plain.setColor(QPalette::Base, Qt::transparent);
    Text_Range->setPalette(plain);
    Add({"Label_Range_A", "Label_Range_B"}, {"频率范围", "Freq Range"}, Text_Range);
}

void Vfo_Frame::Add_Offset() {
    // Built once and shared by both frames; the texts run from 0 to 1999 * 50 = 99950 kHz and do
    // not depend on the language.
    static const QStringList items =
        Items(Offset_Count, [](int position) { return Offset_Text(position * Offset_Step_Khz); });
    auto* list = new Pick_List(Twins{"Combo_Offset_A", "Combo_offset_b"}[Side], items);
    // Both lambdas keep a copy of this span, which still points at the record's own bytes.
    const std::span<Byte> digits = Vfo::Offset.Of(Record.tuning);
    list->On_Pick = [digits](int position) { Digits_Store(digits, position * Offset_Step_Khz); };
    // An offset of 625 kHz falls between positions 12 (600) and 13 (650), so it is shown by its
    // text and not rounded.
    Bound.Add([this, list, digits] {
        // An offset may lie between the items, as the factory's own do.
        if (Are_Digits(digits))
            list->Show(Offset_Text(static_cast<int>(Digits_Value(digits))));
        else
            Move_List(*list, Nearest_Offset_Position(Record.tuning));
    });
    Add({"Label_Offset_A", "Label_Offset_B"}, {"频差频率", "Offset"}, list, {"Label4", "Label33"});
}

// Bound.List does not serve here, as the stored word is not the list position: Word_Of_Tone
// translates a pick, and Show_Tone goes the other way.
void Vfo_Frame::Add_Tone(Twins list, Twins label, Text caption, Word_Field tone) {
    const auto name = [this](int entry) {
        return entry == 0 ? Owner.Say(Off) : Qt_Text(Trim(Tone_Name(entry)));
    };
    auto* tones = new Pick_List(list[Side], Items(Tone_Count, name));
    tones->On_Pick = [this, tone](int entry) { tone.Set(Record.settings, Word_Of_Tone(entry)); };
    Bound.Add([this, tones, tone] { Show_Tone(*tones, tone.Get(Record.settings)); });
    Add(label, caption, tones);
}

void Vfo_Frame::Add_List(Twins list, Twins label, Text caption, Bit_Field bits, const QStringList& items) {
    Add(label, caption, Bound.List(list[Side], items, {Record.settings, bits}));
}

// Worked out anew at each call, so changed limits count at once. The cast relies on the list's
// items standing in the order of Vfo_Band.
Vfo_Range Vfo_Frame::Shown_Range() const {
    return Vfo_Range::Of(static_cast<Vfo_Band>(Combo_Band->currentIndex()), Limits);
}

void Vfo_Frame::Frequency_Left() {
    const QString typed = Text_Freq->text();
    // A box left unchanged stores nothing, so merely passing through it cannot alter the
    // frequency.
    const bool refused = Text_Freq->Is_Changed() && !Enter_Vfo_Freq(Record.tuning, typed, Shown_Range());
    if (refused) {
        Owner.Tell(Vfo_Out_Of_Range);
        Refocus(Text_Freq);
    }
    Redraw();
    // This waits until after Redraw, which sets the box to the stored frequency and would wipe out
    // the refused text.
    if (refused)
        Show_Refused(*Text_Freq, typed);
}

}  // namespace zarvo
