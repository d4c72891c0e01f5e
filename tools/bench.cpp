// Measures the programs against yardsticks taken in the same run. scripts/bench gives it a screen.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>

#include "app/link/plan.h"
#include "app/main_window.h"
#include "app/window_names.h"
#include "edition/editions.h"
#include "model/radio_model.h"
#include "platform/look.h"
#include "platform/system_devices.h"
#include "tools/pty_radio.h"

namespace zarvo {
namespace {

using Clock = Pty_Radio::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Odd, so that the median is a value really measured.
constexpr int Runs = 9;
// Serves twice: as the least pause the radio may see before a packet, and as the time a packet's
// pause adds to the yardstick of an exchange.
constexpr auto Pause = 15ms;

double Ms_Since(Clock::time_point start) {
    return Milliseconds(Clock::now() - start).count();
}

// Needs at least one value. Of nine sorted values it takes index 4, so a few slow runs do not
// shift the result.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// A ratio equal to the limit still passes: 300 ms against 100 ms gives 3.000 and meets a limit of
// 3. A miss is marked in the printed line and does not stop the run.
void Report(const QString& what, double measured, double yardstick, const char* unit, double most) {
    const double ratio = measured / yardstick;
    std::printf("%-44s %8.1f / %8.1f %-3s = %5.3f  (at most %.2f)%s\n", qPrintable(what), measured, yardstick,
                unit, ratio, most, ratio > most ? "  MISSED" : "");
}

void Run_Until(const std::function<bool()>& done) {
    // Sleeps until an event comes, so whatever makes the condition true must happen in this
    // thread's event handling. A flag set by another thread without an event could go unnoticed.
    while (!done())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Let_Pass(Duration time) {
    bool over = false;
    const auto timer = System_Devices().New_Timer([&] { over = true; });
    timer->Start(time);
    Run_Until([&] { return over; });
}

// Each byte that reaches the radio, and when. The radio's thread adds, ours reads.
class Heard_Log {
public:
    void Add(std::span<const Byte> bytes, Clock::time_point when) {
        const std::scoped_lock lock(Guard);
        // Bytes handed over in one call share one time, so the gaps among them count as zero.
        for (const Byte byte : bytes)
            Bytes.push_back({byte, when});
    }

    void Clear() {
        const std::scoped_lock lock(Guard);
        Bytes.clear();
    }

    // Between two neighbouring bytes of the Prog_Head that came first, if one came first.
    std::optional<double> Longest_Opening_Gap() const {
        const std::scoped_lock lock(Guard);
        // Fewer bytes than the opening has, or other bytes at the front, give no result rather
        // than a gap of 0, which would look like a perfect one.
        if (Bytes.size() < Prog_Head.size() ||
            !std::ranges::equal(std::span(Bytes).first(Prog_Head.size()), Prog_Head, {}, &Heard::byte))
            return std::nullopt;
        double longest = 0;
        // Arrivals at 0, 2 and 7 ms have gaps of 2 and 5 ms, so the result is 5.
        for (std::size_t next = 1; next < Prog_Head.size(); ++next)
            longest = std::max(longest, Milliseconds(Bytes[next].when - Bytes[next - 1].when).count());
        return longest;
    }

private:
    struct Heard {
        Byte byte;
        Clock::time_point when;
    };

    mutable std::mutex Guard;
    std::vector<Heard> Bytes;
};

// Shared by the radio's thread, which adds, and by Started, which clears it before a program
// starts and reads it afterwards. Just one program may therefore run at a time.
Heard_Log Radio_Heard;

// A program in a process of its own, from its start until the named window is drawn.
class Started {
public:
    Started(const QString& command, const QString& window) {
        Radio_Heard.Clear();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QDir bin(QApplication::applicationDirPath());
        environment.insert("QT_PLUGIN_PATH", bin.filePath("../plugins"));
        // The program's first output is taken as the sign that the window named here has been
        // drawn.
        environment.insert("QT_QPA_GENERIC_PLUGINS", "zarvo_drawn:" + window);
        Process.setProcessEnvironment(environment);

        const Clock::time_point start = Clock::now();
        // The first word is the program, looked for beside this one, and the rest are its
        // arguments: "zarvo_empty_window --full" passes "--full".
        Process.start(bin.filePath(command.section(' ', 0, 0)), command.split(' ').mid(1));
        if (!Process.waitForReadyRead())
            throw std::runtime_error(command.toStdString() + " drew nothing");
        // Taken before the sleep, so that the wait does not count as starting time.
        Ms = Ms_Since(start);
        // Until the identification is over.
        std::this_thread::sleep_for(400ms);
        Opening_Gap_Ms = Radio_Heard.Longest_Opening_Gap();
    }

    ~Started() {
        // Waited for as well, so the program has let go of the port and the processor before the
        // next one starts.
        Process.kill();
        Process.waitForFinished();
    }

    // VmHWM is the peak resident memory in kB, so 51200 becomes 50 MiB. The first field of
    // schedstat is processor time in nanoseconds; an empty label is found at position 0 and so
    // selects it.
    double Peak_MiB() const { return Number_After("status", "VmHWM:") / 1024; }
    double Processor_Ms() const { return Number_After("schedstat", "") / 1e6; }

    double Ms = 0;
    std::optional<double> Opening_Gap_Ms;

private:
    double Number_After(const char* entry, const QByteArray& label) const {
        QFile file(QString("/proc/%1/%2").arg(Process.processId()).arg(entry));
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (text.isEmpty())
            throw std::runtime_error("cannot read " + file.fileName().toStdString());
        // From "VmHWM:   51200 kB" the text behind the label is trimmed to "51200 kB", and its
        // first word is the number.
        return text.mid(text.indexOf(label) + label.size()).simplified().split(' ').first().toDouble();
    }

    QProcess Process;
};

struct Start_Cost {
    double ms;
    double mib;
    double opening_gap_ms;  // the longest of all runs
};

// Time and memory are medians, but the gap is the worst of all runs, since a median would hide a
// single late byte. With identifies false a missing opening is accepted and the gap may stay 0.
Start_Cost Cost_Of_Starting(const QString& command, const QString& window, bool identifies = false) {
    std::vector<double> times;
    std::vector<double> peaks;
    double gap = 0;
    for (int run = 0; run < Runs; ++run) {
        const Started started(command, window);
        times.push_back(started.Ms);
        peaks.push_back(started.Peak_MiB());
        if (identifies && !started.Opening_Gap_Ms)
            throw std::runtime_error(command.toStdString() + " sent no opening sequence");
        gap = std::max(gap, started.Opening_Gap_Ms.value_or(0));
    }
    return {Median(times), Median(peaks), gap};
}

void Measure_Programs(Start_Cost empty) {
    // A window's pixels count as its memory, so the size of the empty one matters.
    const Start_Cost full = Cost_Of_Starting("zarvo_empty_window --full", "empty");
    for (const auto& [program, editor] :
         {std::pair{"Zarvo_Kelto_Prog", Window::Options}, {"Zarvo_Prog", Window::Channels}}) {
        const Start_Cost cost = Cost_Of_Starting(program, editor, /*identifies=*/true);
        Report(QString(program) + ": start to first editor", cost.ms, empty.ms, "ms", 3);
        Report(QString(program) + ": longest gap in the opening", cost.opening_gap_ms,
               Milliseconds(Identify_Plan().timing.byte_gap).count(), "ms", 1.5);
        Report(QString(program) + ": memory, to a small window", cost.mib, empty.mib, "MiB", 1.5);
        Report(QString(program) + ": memory, to a full window", cost.mib, full.mib, "MiB", 1.5);

        // A fresh process, whose constructor has already waited out the identification. The two
        // readings are 5 s apart, so the limit of 0.01 allows 50 ms of processor time.
        const Started idle(program, editor);
        const double before = idle.Processor_Ms();
        std::this_thread::sleep_for(5s);
        Report(QString(program) + ": processor when idle", idle.Processor_Ms() - before, 5000, "ms", 0.01);
    }
}

void Measure_Editors(MDImain& window, Start_Cost empty) {
    Form_Host& windows = window.Lent().windows;
    std::pair<double, const char*> slowest{};
    for (const char* editor : {Window::Channels, Window::Options, Window::Dtmf, Window::Two_Tone,
                               Window::Five_Tone, Window::FM, Window::Alignment}) {
        std::vector<double> times;
        for (int run = 0; run < Runs; ++run) {
            windows.Unload(windows.Names());
            // Lets the unloading finish before the clock starts, so that it is not charged to the
            // next editor.
            Let_Pass(50ms);
            const Clock::time_point start = Clock::now();
            window.Load_Editor(editor);
            // Inside the measured time, so that the events the new window has posted, its first
            // drawing among them, count too.
            QApplication::processEvents();
            times.push_back(Ms_Since(start));
        }
        // Pairs compare by their first member, so the larger median brings its editor's name
        // along.
        slowest = std::max(slowest, {Median(times), editor});
    }
    windows.Unload(windows.Names());
    Report(QString("opening the slowest editor, ") + slowest.second, slowest.first, empty.ms, "ms", 1);
}

// The command names both the menu action and, behind "Command_", the button that starts the
// exchange. Packets and bytes are those the exchange should need, from which the ideal time on the
// line is worked out.
void Measure_Exchange(MDImain& window, const QString& command, int packets, int bytes) {
    window.findChild<QAction*>(command)->trigger();
    Let_Pass(200ms);
    const Clock::time_point start = Clock::now();
    window.findChild<QAbstractButton*>("Command_" + command)->click();
    Run_Until([] { return Open_Box_Count() > 0; });
    const double took = Ms_Since(start);

    QWidget* box = QApplication::activeModalWidget();
    // A failed exchange ends in a message box too, so the text has to tell them apart; a failure
    // must not pass for a fast run.
    if (!box->property("text").toString().contains("完毕"))
        throw std::runtime_error("the " + command.toStdString() + " failed");
    box->close();
    // For the read this is 202 pauses, or 3030 ms, plus the time of 14732 bytes. For the write it
    // is 785 pauses, or 11775 ms, plus 17306 bytes.
    Report("whole " + command + " at 9600 baud", took,
           Milliseconds(packets * Pause + bytes * Pty_Radio::Byte_Time).count(), "ms", 1.02);
}

void Measure() {
    Pty_Radio line(Port_Device(8).toStdString(), /*paced=*/true);
    // Set before the radio's thread starts, which calls it from then on. The line is also declared
    // before the thread, so the thread is joined first if an exception leaves this function.
    line.Heard = [](std::span<const Byte> bytes, Clock::time_point when) { Radio_Heard.Add(bytes, when); };
    std::jthread radio([&](const std::stop_token& stop) {
        while (!stop.stop_requested())
            line.Serve();
    });

    const Start_Cost empty = Cost_Of_Starting("zarvo_empty_window", "empty");
    Measure_Programs(empty);

    Shared_State state;
    System_Devices devices;
    // Made after the separate programs have ended, so that they do not share the line with it.
    MDImain window(state, devices, Premium_Edition());
    window.MDIForm_Load();
    Let_Pass(500ms);
    Measure_Editors(window, empty);

    // The opening and its answer, then the requests and replies, or the rows and acknowledgements.
    Measure_Exchange(window, "read", 1 + 201, 8 + 50 + 1 + 201 * (4 + 69));
    Measure_Exchange(window, "write", 1 + 784, 8 + 50 + 784 * (21 + 1));

    // Assigning an empty thread asks the old one to stop and joins it, so the radio's figures can
    // be read below without a race.
    radio = {};
    std::printf("shortest pause before a packet: %.2f ms  (at least 15)%s\n",
                Milliseconds(line.Shortest_Pause).count(), line.Shortest_Pause < Pause ? "  MISSED" : "");
}

}  // namespace
}  // namespace zarvo

// The try covers the whole body, so an exception from any measurement ends in one line on the
// error stream and exit code 1. A missed limit does not change the exit code.
int main(int argc, char** argv) try {
    if (!qEnvironmentVariableIsSet("ZARVO_PORT_DIR"))
        throw std::runtime_error("run me through scripts/bench");
    const QApplication application(argc, argv);
    zarvo::Apply_Look();
    zarvo::Measure();
} catch (const std::exception& error) {
    std::fprintf(stderr, "zarvo_bench: %s\n", error.what());
    return 1;
}
