// The main window's three small dialogs.
#pragma once

#include "app/desk.h"
#include "app/identification.h"

class QButtonGroup;

namespace zarvo {

// Chooses the serial port for the rest of the run.
class Form_setup final : public Form {
public:
    Form_setup(const Desk& desk, Identification& identification);

protected:
    QRect Place(const Workspace& space) const override;
    // The keys then start from the port in use: a Space on the first button would choose COM1.
    void Form_Load() override;

private:
    QButtonGroup* Ports;
};

// Chooses the VHF limits by band type. No command opens it.
class Form_type final : public Form {
public:
    explicit Form_type(const Desk& desk);
};

// Its menu item is hidden.
class frmAbout final : public Form {
public:
    explicit frmAbout(const Desk& desk);

protected:
    QRect Place(const Workspace& space) const override;

private:
    void StartSysInfo();
};

}  // namespace zarvo
