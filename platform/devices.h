// The serial port and the clock, as far as the radio link needs them. The programs get the real ones;
// a test brings its own and drives the time by hand.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <span>

#include "model/image.h"

namespace zarvo {

using Action = std::function<void()>;
using Duration = std::chrono::milliseconds;

// COM1 to COM12.
inline constexpr int Port_Count = 12;

// 9600 baud, 8 data bits, no parity, 1 stop bit. Only one Port can hold a number at a time.
class Port {
public:
    using Receiver = std::function<void(std::span<const Byte>)>;

    virtual ~Port() = default;
    virtual bool Open(int number) = 0;
    // What was sent still goes out.
    virtual void Close() = 0;
    virtual void Send(std::span<const Byte> bytes) = 0;
};

// Fires once for each start. Starting a running timer starts its count again.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void Start(Duration delay) = 0;
    virtual void Stop() = 0;
};

class Devices {
public:
    virtual ~Devices() = default;
    virtual std::unique_ptr<Port> New_Port(Port::Receiver receiver) = 0;
    virtual std::unique_ptr<Timer> New_Timer(Action tick) = 0;
};

}  // namespace zarvo
