// zarvo_sim_radio PORT [--paced] [--memory FILE] [--band-type N]
//
// Plays a radio on a new pseudo-terminal named PORT until it is told to stop. FILE holds the radio's
// memory byte for byte: it is loaded if it exists, and written at the start and at the end. With a band
// type the radio reports the limits of that row of the band table when it identifies itself; types 3 to 6
// make it a radio of one band, which reports its band B as 0 to 0.

#include <charconv>
#include <csignal>
#include <fstream>
#include <iostream>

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

void Play(const std::string& port, bool paced, const std::string& memory_file, int band_type) {
    zarvo::Pty_Radio line(port, paced);
    if (band_type >= 0)
        line.Radio.Limits = zarvo::Band_Lim[band_type];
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
    int band_type = -1;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--paced")
            paced = true;
        else if (argument == "--memory" && index + 1 < argc)
            memory_file = argv[++index];
        else if (argument == "--band-type" && index + 1 < argc)
            band_type = Band_Type(argv[++index]);
        else if (port.empty() && !argument.starts_with('-'))
            port = argument;
        else
            throw std::runtime_error("unknown argument " + argument);
    }
    if (port.empty())
        throw std::runtime_error("usage: zarvo_sim_radio PORT [--paced] [--memory FILE] [--band-type N]");

    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { Stopping = 1; });
    Play(port, paced, memory_file, band_type);
} catch (const std::exception& error) {
    std::cerr << "zarvo_sim_radio: " << error.what() << '\n';
    return 1;
}
