// The transmitter alignment editor: power, squelch, deviation and the limits of the two bands.
#pragma once

#include "app/editor.h"
#include "app/file_poll.h"
#include "editors/alignment/adj_pages.h"

namespace zarvo {

// How much of the table is shown and exchanged. Only the whole table can be kept in files.
enum class Adj_Scope { Range_Limits, Whole_Table };

class frm_Adj_Txp final : public Editor {
public:
    frm_Adj_Txp(const Desk& desk, Adj_Scope scope);

private:
    enum Page { Adj_Txp_High, Adj_Txp_Low, Adj_Sql_Leve, Adj_Dev_Leve, Adj_Other };

    void Data2Form() override;
    void Load_Default() override { Adj_Default(State.Adj_Data); }
    void Command_open_Click() override;
    void Command_save_Click() override;
    // No other window changes the table.
    void Form_Activate() override {}
    void Form_Unload() override;

    void TabStrip1_Click(Page page);
    void Table_Read(const QString& path);
    void Table_Write(const QString& path);

    Page Adj_Page;
    Power_Frame* Frame_Frame;
    Squelch_Frame* Frame_Sql;
    File_Poll Requests;
};

}  // namespace zarvo
