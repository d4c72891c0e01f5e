// The main window: its menus and toolbar open every other window, and it runs the start-up.
#pragma once

#include <QMainWindow>

#include "app/desk.h"
#include "app/edition.h"
#include "app/identification.h"

namespace zarvo {

class MDImain final : public QMainWindow {
public:
    MDImain(Shared_State& state, Devices& devices, Edition edition);
    ~MDImain() override;

    // Loads the factory data, fills the screen, looks for the radio and opens the first editor.
    void MDIForm_Load();

    const Desk& Lent() const { return Main; }
    void Load_Editor(const char* name);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Captioned {
        QAction* item;
        Text caption;
    };

    void Build_Menus();
    void Build_Toolbar();
    QMenu* Add_Menu(const char* name, Text caption);
    QAction* Add_Item(QWidget* menu, const char* name, Text caption, const Action& command = {});
    void Switch_Language(bool chinese);

    Action Editor_Command(const char* name);
    Action Instead_Of_Channels(const char* name);
    Action Fresh(const char* name, Form_Host::Maker make);
    template <class Window_Type>
    Form_Host::Maker Make() {
        return [this] { return new Window_Type(Main); };
    }

    Edition Variant;
    Desk Main;
    Identification Ident;
    std::vector<Captioned> Captions;
    QAction* Language_chn = nullptr;
    QAction* Language_eng = nullptr;
    QAction* frm_adj = nullptr;
};

}  // namespace zarvo
