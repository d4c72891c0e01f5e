// The two windows that read and write the whole radio.
#pragma once

#include "app/radio_form.h"

namespace zarvo {

class Whole_Radio_Form : public Radio_Form {
protected:
    Whole_Radio_Form(const Desk& desk, Text title, const char* button, Text caption);

    virtual void Begin() = 0;
    QRect Place(const Workspace& space) const override;
};

class Form_Comm_Read final : public Whole_Radio_Form {
public:
    explicit Form_Comm_Read(const Desk& desk);

protected:
    void Begin() override;
    void Show_Read() override;
};

class Form_Comm_Write final : public Whole_Radio_Form {
public:
    explicit Form_Comm_Write(const Desk& desk);

protected:
    void Begin() override;
};

}  // namespace zarvo
