// The frame that every editor shares: a page that scrolls when it must, the progress line and the
// row of buttons with their guards. An editor adds its page and says how it is drawn.
#pragma once

#include "app/bindings.h"
#include "app/radio_form.h"
#include "app/window_names.h"

class QPushButton;
class QTabBar;

namespace zarvo {

struct Button_Captions {
    Text read{"读 取", "Read"};
    Text write{"写  入", "Write"};
    std::optional<Text> clear;  // no such button without it
    Text factory{"默 认", "Default"};
    Text save{"保  存", "Save"};
    Text open{"打  开", "Open"};
    Text close{"关  闭", "Close"};
};

// Where the editors differ; the defaults are what most of them do.
struct Editor_Traits {
    Text title;
    Size_Share size;
    Button_Captions captions;
    Exchange read;
    Exchange write;

    bool offers_files = true;
    bool reopens_open_dialog = false;  // afresh, rather than bringing an open one to the front
    bool reopens_save_dialog = false;

    bool default_waits_for_radio = true;
    bool default_resets_progress = true;

    // During an exchange: what the Close button says, and what any other way of closing does.
    Message close_refusal = Busy;
    enum { Closes, Warns_And_Closes, Stays_Open } unloading = Closes;
    QStringList closes_too{Window::Open_Options, Window::Save_Options};
};

class Editor : public Radio_Form {
protected:
    struct Tab {
        QString caption;
        QWidget* page;
    };

    Editor(const Desk& desk, Editor_Traits traits);

    // The last step of an editor's constructor.
    void Set_Page(QLayout* page);

    // TabStrip1 over its pages. `chosen` runs once the page of a newly chosen tab is in front.
    QLayout* Tab_Pages(const std::vector<Tab>& tabs, int first, const std::function<void(int tab)>& chosen);

    // Draws the whole window from memory.
    virtual void Data2Form() = 0;

    // These two change the memory; the frame draws afterwards.
    virtual void Load_Default() = 0;
    virtual void Clear() {}

    virtual bool Is_Fit_To_Write() { return true; }
    virtual void Command_open_Click();
    virtual void Command_save_Click();

    void Form_Load() override { Data2Form(); }
    void Form_Activate() override { Data2Form(); }
    void Show_Read() override { Data2Form(); }

    Bindings Bound;
    QTabBar* TabStrip1 = nullptr;

private:
    QRect Place(const Workspace& space) const override;
    bool Form_QueryUnload() override;

    QLayout* Button_Row();
    QPushButton* Command(const char* name, Text caption, const Message* guard, const Action& command);
    void Command_write_Click();
    void Command_Clear_Click();
    void Command_def_Click();
    void Command_close_Click();

    Editor_Traits Traits;
};

}  // namespace zarvo
