/*
 * Runs the alignment editor on the table in the shared state, either whole or as its range row
 * alone. The scope picks the traits at construction, and with them the block of memory that is
 * read and written. Turning to a page and loading a file both end in Data2Form(), which fills the
 * boxes from the table. The file commands only open a dialog; the chosen path comes back through
 * Requests, whose condition is that no exchange is running.
 */
#include "editors/alignment/frm_Adj_Txp.h"

#include <QTabBar>

#include "app/files/number_file.h"
#include "editors/alignment/adj_files.h"

namespace zarvo {
namespace {

// By page, in Chinese only.
constexpr std::array Page_Titles{"发射功率调整（高功率）", "发射功率调整（低功率）", "静噪等级调整",
                                 "调制度、输出音量调整", "频率范围"};

constexpr Message File_Loaded{
    {"调整参数从文件调入成功 ！", "Succeed fold the optional parameters from file."}, Prompt_Capital};
constexpr Message File_Saved{{"调整参数保存完毕 ！", "Complete storing optional parameters."},
                             Prompt_Capital};

// Alignment goes out a byte at a time, and a failure shows in the status bar alone.
Exchange Slow(Exchange exchange) {
    exchange.plan.timing = {.retry_delay = 2000ms, .byte_gap = 10ms};
    exchange.failure = Failure_Report::Status_Bar_Only;
    return exchange;
}

Exchange Reading(Memory memory) {
    Exchange exchange = Region_Reading(memory, {"调整参数读出正常 ！", "Read optional parameters in gear. "});
    exchange.done.text.chn = "从对讲机中读取调整数据完毕 ！";
    return Slow(exchange);
}

Exchange Writing(Memory memory) {
    return Slow(Region_Writing(
        memory, 0, {"调整参数写入完毕 ！", "Complete writing optional parameters to the transceiver."},
        {"调整参数写入完毕 ！", "Complete writing optional parameters "}));
}

Editor_Traits Range_Limits_Traits(Adj_Table& table) {
    // The address and the span must name the same row: the address moves on by Row_Bytes for each
    // row skipped in the table.
    const Memory memory{Adj_Address + Adj::Range * Row_Bytes, std::span(table).subspan(Adj::Range, 1)};
    return {
        .title = {"其他", "Other "},
        .size = {2.1, 2},
        .captions = {.close = {"关闭", "Close"}},
        .read = Reading(memory),
        .write = Writing(memory),
        .offers_files = false,
        .close_refusal = Do_Not_Close,
    };
}

Editor_Traits Whole_Table_Traits(Adj_Table& table) {
    const Memory memory{Adj_Address, table};
    return {
        .title = Page_Titles[0],
        .size = {1.48, 1.2},
        .captions = {.read = "读  取",
                     .write = "写  入",
                     .factory = "默认值",
                     .save = "保  存",
                     .open = "打  开",
                     .close = "关  闭"},
        .read = Reading(memory),
        .write = Writing(memory),
        .close_refusal = Do_Not_Close,
    };
}

}  // namespace

frm_Adj_Txp::frm_Adj_Txp(const Desk& desk, Adj_Scope scope)
    : Editor(desk, (scope == Adj_Scope::Whole_Table ? Whole_Table_Traits
                                                    : Range_Limits_Traits)(desk.state.Adj_Data)),
      Adj_Page(scope == Adj_Scope::Whole_Table ? Adj_Txp_High : Adj_Other),
      Frame_Frame(new Power_Frame(*this, State.Adj_Data)),
      Frame_Sql(new Squelch_Frame(*this, State.Adj_Data)),
      Requests(desk.devices, {State.Open_File_Req, [this](const QString& path) { Table_Read(path); }},
               {State.Save_File_Req, [this](const QString& path) { Table_Write(path); }},
               [this] { return !Is_Exchanging(); }) {
    // With the tab strip hidden, the page chosen at construction is the only one that the user can
    // reach.
    const bool limits_only = scope == Adj_Scope::Range_Limits;
    Frame_Frame->setTitle(Page_Titles[Adj_Txp_High]);
    // The order must match Page and Page_Titles, since a tab's index is cast to a page. Both power
    // tabs hold the same frame, which TabStrip1_Click() switches between its rows.
    const std::vector<Tab> tabs{
        {"发射功率（高）", Frame_Frame},
        {"发射功率（低）", Frame_Frame},
        {"静噪等级", Frame_Sql},
        {"调制、音量", Deviation_Frame(Bound, State.Adj_Data[Adj::Deviation])},
        {"频率范围", Range_Frame(*this, Bound, State.Adj_Data[Adj::Range], /*translated=*/limits_only)},
    };
    Set_Page(Tab_Pages(tabs, Adj_Page, [this](int tab) { TabStrip1_Click(static_cast<Page>(tab)); }));
    if (limits_only)
        TabStrip1->hide();
}

// Showing a frame of values also checks them, so only those of the chosen page are shown.
void frm_Adj_Txp::Data2Form() {
    if (Adj_Page <= Adj_Txp_Low)
        Frame_Frame->Show();
    else
        Frame_Sql->Show();
    Bound.Show();
}

void frm_Adj_Txp::TabStrip1_Click(Page page) {
    Adj_Page = page;
    setWindowTitle(Page_Titles[page]);
    // The level must be chosen before Data2Form(), which reads the cells through the shift.
    // Otherwise the low power page would show, and check, the high power rows.
    if (page <= Adj_Txp_Low) {
        Frame_Frame->setTitle(Page_Titles[page]);
        Frame_Frame->Choose_Level(/*low=*/page == Adj_Txp_Low);
    }
    Data2Form();
}

// Nothing is loaded here. Table_Read() does that once the dialog's request is served.
void frm_Adj_Txp::Command_open_Click() {
    Main.windows.Show(Window::Open_Alignment, Form_open_adj(State));
}

void frm_Adj_Txp::Command_save_Click() {
    Main.windows.Show(Window::Save_Alignment, Form_save_adj(State));
}

void frm_Adj_Txp::Form_Unload() {
    // Stopped first, so that no file request is served while the editor is being unloaded.
    Requests.Stop();
    Editor::Form_Unload();
}

void frm_Adj_Txp::Table_Read(const QString& path) {
    if (const std::optional<File_Fault> fault = File_Read(path, File_Form::Adj_File, State.Adj_Data)) {
        Tell_Fault(*this, *fault);
        return;
    }
    // Values out of range in the file are replaced here and their messages queued, so the report
    // of success, queued afterwards, comes behind them.
    Data2Form();
    Reset_Progress();
    After_Boxes(this, [this] { Tell(File_Loaded); });
}

// The file is written at once, while the closure is being made, and only the report waits. Edits
// made in the meantime therefore do not reach the file.
void frm_Adj_Txp::Table_Write(const QString& path) {
    // Behind the messages of a load served just before, so that the user meets them in that order.
    After_Boxes(this, [this, fault = File_Write(path, File_Form::Adj_File, State.Adj_Data)] {
        Tell_Result(*this, fault, File_Saved);
    });
}

}  // namespace zarvo
