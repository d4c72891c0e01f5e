// A simulated radio at the far end of a pseudo-terminal.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <span>

#include "tools/sim_radio.h"

namespace zarvo {

class Pty_Radio {
public:
    using Clock = std::chrono::steady_clock;

    // One start bit, eight data bits and one stop bit at 9600 baud.
    static constexpr std::chrono::nanoseconds Byte_Time{1'000'000'000LL * 10 / 9600};

    // `link` becomes the name of the port. A paced radio takes as long over each byte as the cable does.
    // Throws std::system_error.
    Pty_Radio(std::filesystem::path link, bool paced);
    Pty_Radio(const Pty_Radio&) = delete;
    Pty_Radio& operator=(const Pty_Radio&) = delete;
    ~Pty_Radio();

    // Waits a short while for bytes and answers them. False if none came.
    bool Serve();

    Sim_Radio Radio;

    // From the end of an answer to the start of the next request or packet.
    Clock::duration Shortest_Pause = Clock::duration::max();

    // Told of the bytes of each read from the line and when they came, on the thread that serves.
    std::function<void(std::span<const Byte>, Clock::time_point)> Heard;

private:
    void Send(const Sim_Radio::Bytes& answer);

    std::filesystem::path Link;
    std::chrono::nanoseconds Pace;
    int Radio_End = -1;
    int Port_End = -1;
    Clock::time_point Line_Free;
    Clock::time_point Answered;
};

}  // namespace zarvo
