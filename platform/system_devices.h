// This computer's own serial ports and clock.
#pragma once

#include <QString>

#include "platform/devices.h"

namespace zarvo {

// The device that COMn stands for.
QString Port_Device(int number);

class System_Devices final : public Devices {
public:
    std::unique_ptr<Port> New_Port(Port::Receiver receiver) override;
    std::unique_ptr<Timer> New_Timer(Action tick) override;
};

}  // namespace zarvo
