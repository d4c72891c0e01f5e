// zarvo_sim_radio PORT [--paced] [--memory FILE] [--band-type N | --limits A_MIN,A_MAX,B_MIN,B_MAX]
//
// Plays a radio on a new pseudo-terminal named PORT until it is told to stop. FILE holds the radio's
// memory byte for byte: it is loaded if it exists, and written at the start and at the end. With a band
// type the radio reports the limits of that row of the band table when it identifies itself; types 3 to 6
// make it a radio of one band, which reports its band B as 0 to 0. With limits it reports those four, in
// whole MHz, so that any radio can be played: one without band A reports it as 0,0.

#include <array>
#include <charconv>
#include <csignal>
#include <fstream>
#include <iostream>
#include <optional>

#include "tools/pty_radio.h"

namespace {

volatile std::sig_atomic_t Stopping = 0;

int Band_Type(const std::string& text) {
    int type = -1;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data(), end, type).ptr != end || type < 0 || type >= zarvo::Band_Type_Count)
        throw std::runtime_error("no band type " + text);
    return type;
}

zarvo::Band_Limits Limits(const std::string& text) {
    std::array<int, 4> limits{};
    const char* next = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t index = 0; index < limits.size(); ++index) {
        if (index > 0 && (next == end || *next++ != ','))
            throw std::runtime_error("no limits " + text);
        const auto [after, error] = std::from_chars(next, end, limits[index]);
        // The identification carries three digits for each limit.
        if (error != std::errc{} || limits[index] < 0 || limits[index] > 999)
            throw std::runtime_error("no limits " + text);
        next = after;
    }
    if (next != end)
        throw std::runtime_error("no limits " + text);
    return {limits[0], limits[1], limits[2], limits[3]};
}

void Play(const std::string& port, bool paced, const std::string& memory_file,
          const std::optional<zarvo::Band_Limits>& limits) {
    zarvo::Pty_Radio line(port, paced);
    if (limits)
        line.Radio.Limits = *limits;
    char* const memory = reinterpret_cast<char*>(&line.Radio.Memory);
    const auto save = [&] {
        if (!memory_file.empty() &&
            !std::ofstream(memory_file, std::ios::binary).write(memory, sizeof line.Radio.Memory).flush())
            throw std::runtime_error("cannot write " + memory_file);
    };

    std::ifstream(memory_file, std::ios::binary).read(memory, sizeof line.Radio.Memory);
    save();
    while (!Stopping)
        line.Serve();
    save();
}

}  // namespace

int main(int argc, char** argv) try {
    std::string port;
    std::string memory_file;
    bool paced = false;
    std::optional<zarvo::Band_Limits> limits;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--paced")
            paced = true;
        else if (argument == "--memory" && index + 1 < argc)
            memory_file = argv[++index];
        else if (argument == "--band-type" && index + 1 < argc)
            limits = zarvo::Band_Lim[Band_Type(argv[++index])];
        else if (argument == "--limits" && index + 1 < argc)
            limits = Limits(argv[++index]);
        else if (port.empty() && !argument.starts_with('-'))
            port = argument;
        else
            throw std::runtime_error("unknown argument " + argument);
    }
    if (port.empty())
        throw std::runtime_error(
            "usage: zarvo_sim_radio PORT [--paced] [--memory FILE] [--band-type N | --limits A_MIN,A_MAX,B_MIN,B_MAX]");

    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { Stopping = 1; });
    Play(port, paced, memory_file, limits);
} catch (const std::exception& error) {
    std::cerr << "zarvo_sim_radio: " << error.what() << '\n';
    return 1;
}
