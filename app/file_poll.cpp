/*
 * On every timer tick, takes the pending requests out of their shared slots and passes the paths
 * to the load service, then the save service.
 */
#include "app/file_poll.h"

#include <utility>

namespace zarvo {
namespace {

constexpr Duration Interval{500};

void Serve(const File_Poll::Service& service) {
    // The slot is emptied before serve runs, so a request placed during the call is kept for a
    // later tick.
    if (const std::optional<File_Request> request = std::exchange(service.request, std::nullopt))
        service.serve(QString::fromStdString(request->File_Name));
}

}  // namespace

File_Poll::File_Poll(Devices& devices, Service load, Service save, std::function<bool()> may_load)
    : Load(std::move(load)),
      Save(std::move(save)),
      May_Load(std::move(may_load)),
      Timer4(devices.New_Timer([this] { Timer4_Timer(); })) {
    Timer4->Start(Interval);
}

void File_Poll::Timer4_Timer() {
    // Restarted ahead of the early return, or a load that has to wait would never be looked at
    // again.
    Timer4->Start(Interval);
    if (Load.request && !May_Load())
        return;
    Serve(Load);
    Serve(Save);
}

}  // namespace zarvo
