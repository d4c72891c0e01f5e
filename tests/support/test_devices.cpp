/*
 * Stands in for ports and timers with a single queue of events, ordered by simulated time, that
 * moves when Advance is called. Bytes sent through the port that is the Holder go to Radio at
 * once; its answers pass through Tamper, are cut into pieces and join the queue beside the timer
 * ticks. Ports and timers keep a reference to their Test_Devices, so it must outlive them.
 */
#include "tests/support/test_devices.h"

namespace zarvo {

class Test_Devices::Cable_Port final : public Port {
public:
    Cable_Port(Test_Devices& cable, Receiver receiver) : Receive(std::move(receiver)), Cable(cable) {}
    ~Cable_Port() override { Close(); }

    bool Open(int number) override {
        if (Cable.Holder || !Cable.Ports.contains(number))
            return false;
        Cable.Holder = this;
        Cable.Opened.push_back(number);
        Cable.Radio.Drop_Half_Packet();
        return true;
    }

    void Close() override {
        if (Cable.Holder == this)
            Cable.Holder = nullptr;
    }

    void Send(std::span<const Byte> bytes) override {
        // Emptying Ports while a port is open acts as a dead line: the bytes are neither logged
        // nor heard.
        if (Cable.Holder != this || Cable.Ports.empty())
            return;
        Cable.Sent.push_back({Cable.Now, {bytes.begin(), bytes.end()}});
        for (const Byte byte : bytes)
            Cable.Radio_Receives(byte);
    }

    Receiver Receive;

private:
    Test_Devices& Cable;
};

class Test_Devices::Hand_Timer final : public Timer {
public:
    Hand_Timer(Test_Devices& clock, Action tick) : Clock(clock), Tick(std::move(tick)) {}
    ~Hand_Timer() override { Stop(); }

    void Start(Duration delay) override {
        // A timer has at most one tick waiting, so starting it again replaces the earlier one.
        Stop();
        Clock.Events.insert({Clock.Now + delay, {this, Tick}});
    }
    void Stop() override { Clock.Cancel(this); }

private:
    Test_Devices& Clock;
    Action Tick;
};

std::unique_ptr<Port> Test_Devices::New_Port(Port::Receiver receiver) {
    return std::make_unique<Cable_Port>(*this, std::move(receiver));
}

std::unique_ptr<Timer> Test_Devices::New_Timer(Action tick) {
    return std::make_unique<Hand_Timer>(*this, std::move(tick));
}

void Test_Devices::Advance(Duration time) {
    const Duration end = Now + time;
    while (!Events.empty() && Events.begin()->first <= end) {
        // Taken out of the queue before it runs, so the action may start or stop timers freely.
        // What it adds up to the end still runs in this call: from 0, Advance(10) with a timer
        // that restarts itself every 4 ticks at 4 and 8 and leaves 12 waiting.
        const auto next = Events.extract(Events.begin());
        Now = next.key();
        next.mapped().action();
    }
    Now = end;
}

void Test_Devices::Deliver(Packet bytes, Duration delay) {
    const Action arrive = [this, piece = std::move(bytes)] {
        // Checked on arrival, not on sending: bytes that come after the port has closed are lost,
        // and a port opened meanwhile receives them.
        if (Holder)
            Holder->Receive(piece);
    };
    Events.insert({Now + delay, {this, arrive}});
}

Packet Test_Devices::Sent_Bytes() const {
    Packet all;
    for (const Sending& sending : Sent)
        all.insert(all.end(), sending.bytes.begin(), sending.bytes.end());
    return all;
}

void Test_Devices::Radio_Receives(Byte byte) {
    Packet answer = Radio.Receive(byte);
    if (answer.empty())
        return;
    // Counted before Tamper, so an answer that Tamper empties still uses up its number.
    const int number = Answers++;
    if (Tamper)
        Tamper(number, answer);
    Duration delay = Answer_Delay;
    // With the default sizes an answer of 2500 bytes goes out as 1000, 1000 and 500 bytes after 1,
    // 2 and 3 ms.
    for (std::span<const Byte> rest = answer; !rest.empty(); ++delay) {
        const auto piece = rest.first(std::min(rest.size(), Piece_Bytes));
        Deliver({piece.begin(), piece.end()}, delay);
        rest = rest.subspan(piece.size());
    }
}

void Test_Devices::Cancel(const void* owner) {
    std::erase_if(Events, [owner](const auto& entry) { return entry.second.owner == owner; });
}

}  // namespace zarvo
