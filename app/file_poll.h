// Serves the load and save requests that a pair of file dialogs leaves in the shared state.
#pragma once

#include <QString>

#include "model/shared_state.h"
#include "platform/devices.h"

namespace zarvo {

class File_Poll {
public:
    struct Service {
        std::optional<File_Request>& request;
        std::function<void(const QString& path)> serve;
    };

    // A load waits until `may_load`, and a save waits behind it.
    File_Poll(Devices& devices, Service load, Service save, std::function<bool()> may_load);

    void Stop() { Timer4->Stop(); }

private:
    void Timer4_Timer();

    Service Load;
    Service Save;
    std::function<bool()> May_Load;
    std::unique_ptr<Timer> Timer4;
};

}  // namespace zarvo
