// zarvo_sim_radio PORT [--paced] [--memory FILE]
//
// Plays a radio on a new pseudo-terminal named PORT until it is told to stop. FILE holds the radio's
// memory byte for byte: it is loaded if it exists, and written at the start and at the end.

#include <csignal>
#include <fstream>
#include <iostream>

#include "tools/pty_radio.h"

namespace {

volatile std::sig_atomic_t Stopping = 0;

void Play(const std::string& port, bool paced, const std::string& memory_file) {
    zarvo::Pty_Radio line(port, paced);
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
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--paced")
            paced = true;
        else if (argument == "--memory" && index + 1 < argc)
            memory_file = argv[++index];
        else if (port.empty() && !argument.starts_with('-'))
            port = argument;
        else
            throw std::runtime_error("unknown argument " + argument);
    }
    if (port.empty())
        throw std::runtime_error("usage: zarvo_sim_radio PORT [--paced] [--memory FILE]");

    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { Stopping = 1; });
    Play(port, paced, memory_file);
} catch (const std::exception& error) {
    std::cerr << "zarvo_sim_radio: " << error.what() << '\n';
    return 1;
}
