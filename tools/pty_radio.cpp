/*
 * Puts a Sim_Radio behind a pseudo-terminal, so that a program can open it like a serial port. The
 * constructor sets up both ends and names the port; after that the caller keeps calling Serve,
 * which reads what came, hands it to the radio byte by byte and sends the answers. Serve and Send
 * share Line_Free, the moment when the line has carried all bytes so far.
 */
#include "tools/pty_radio.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace zarvo {
namespace {

constexpr int Patience_Ms = 200;

int Checked(int result, const char* what) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), what);
    return result;
}

}  // namespace

Pty_Radio::Pty_Radio(std::filesystem::path link, bool paced)
    : Link(std::move(link)), Pace(paced ? Byte_Time : std::chrono::nanoseconds::zero()) {
    Radio_End = Checked(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC), "posix_openpt");
    Checked(grantpt(Radio_End), "grantpt");
    Checked(unlockpt(Radio_End), "unlockpt");
    const std::string device = ptsname(Radio_End);

    // Held open, or the line would hang up each time the program closes its port.
    Port_End = Checked(open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC), "open");
    termios settings{};
    Checked(tcgetattr(Port_End, &settings), "tcgetattr");
    // Without raw mode the terminal would echo the radio's bytes back to it and alter line ends.
    cfmakeraw(&settings);
    Checked(tcsetattr(Port_End, TCSANOW, &settings), "tcsetattr");
    std::filesystem::create_symlink(device, Link);
}

Pty_Radio::~Pty_Radio() {
    unlink(Link.c_str());
    close(Port_End);
    close(Radio_End);
}

bool Pty_Radio::Serve() {
    pollfd waiting{.fd = Radio_End, .events = POLLIN};
    std::array<Byte, 256> buffer{};
    const ssize_t count =
        poll(&waiting, 1, Patience_Ms) > 0 ? read(Radio_End, buffer.data(), buffer.size()) : 0;
    // Silence, a failed poll and a failed read all end here, so a packet broken off for 200 ms is
    // forgotten.
    if (count <= 0) {
        Radio.Drop_Half_Packet();
        return false;
    }

    const Clock::time_point arrived = Clock::now();
    if (Heard)
        Heard(std::span(buffer).first(count), arrived);
    // A lone byte is an acknowledgement, which is due at once.
    if (count > 1)
        Shortest_Pause = std::min(Shortest_Pause, arrived - Answered);
    // An idle line saves up no time, hence the maximum. When paced, 4 bytes read at time t move
    // this to t + 4.17 ms, and the first answer byte leaves at t + 5.21 ms.
    Line_Free = std::max(Line_Free, arrived);
    for (const Byte byte : std::span(buffer).first(count)) {
        Line_Free += Pace;
        Send(Radio.Receive(byte));
    }
    return true;
}

void Pty_Radio::Send(const Sim_Radio::Bytes& answer) {
    for (const Byte byte : answer) {
        Line_Free += Pace;
        std::this_thread::sleep_until(Line_Free);
        Answered = Clock::now();
        Checked(static_cast<int>(write(Radio_End, &byte, 1)), "write");
    }
}

}  // namespace zarvo
