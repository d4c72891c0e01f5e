#include "platform/system_devices.h"

#include <QDir>
#include <QSerialPort>
#include <QTimer>

#include <thread>

#ifdef Q_OS_UNIX
#include <termios.h>
#endif

namespace zarvo {
namespace {

class Serial_Port final : public Port {
public:
    explicit Serial_Port(Receiver receiver) {
        Line.setBaudRate(QSerialPort::Baud9600);
        Line.setDataBits(QSerialPort::Data8);
        Line.setParity(QSerialPort::NoParity);
        Line.setStopBits(QSerialPort::OneStop);

        QObject::connect(&Line, &QSerialPort::readyRead, &Line, [this, receive = std::move(receiver)] {
            const QByteArray bytes = Line.readAll();
            receive(std::vector<Byte>(bytes.begin(), bytes.end()));
        });
        // A pulled cable raises errors without end. Fall silent, and the reply time-out does the rest.
        QObject::connect(&Line, &QSerialPort::errorOccurred, &Line,
                         [this](QSerialPort::SerialPortError error) {
                             if (error != QSerialPort::NoError && Line.isOpen())
                                 Line.close();
                         });
    }

    bool Open(int number) override {
        Line.setPortName(Port_Device(number));
        return Line.open(QIODevice::ReadWrite) && Line.clear();
    }

    void Close() override {
        if (!Line.isOpen())
            return;
#ifdef Q_OS_UNIX
        // Closing puts the line's old settings back at once, which would garble a byte still on its way.
        ::tcdrain(Line.handle());
#else
        if (Line.bytesToWrite() > 0)
            Line.waitForBytesWritten(100);
#endif
        Line.close();
    }

    void Send(std::span<const Byte> bytes) override {
        if (!Line.isOpen())
            return;
        Line.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        Line.flush();
    }

private:
    QSerialPort Line;
};

class System_Timer final : public Timer {
public:
    explicit System_Timer(Action tick) {
        Clock.setSingleShot(true);
        Clock.setTimerType(Qt::PreciseTimer);
        Clock.callOnTimeout([this, run = std::move(tick)] {
            std::this_thread::sleep_until(Due);
            run();
        });
    }

    // The event loop waits in whole milliseconds, rounded up, which over a whole write adds up to half
    // a second. So we wake one early and sleep the rest: never too soon, and hardly ever late.
    void Start(Duration delay) override {
        Due = std::chrono::steady_clock::now() + delay;
        Clock.start(std::max(delay - Duration(1), Duration(0)));
    }
    void Stop() override { Clock.stop(); }

private:
    QTimer Clock;
    std::chrono::steady_clock::time_point Due;
};

}  // namespace

QString Port_Device(int number) {
    const QString com = QString("COM%1").arg(number);
    if (qEnvironmentVariableIsSet("ZARVO_PORT_DIR"))
        return QDir(qEnvironmentVariable("ZARVO_PORT_DIR")).absoluteFilePath(com);
#ifdef Q_OS_WIN
    return com;
#else
    // The probe counts down from COM8, so it meets a USB cable before a built-in port.
    constexpr std::array families{"/dev/ttyS", "/dev/ttyUSB", "/dev/ttyACM"};
    return families.at((number - 1) / 4) + QString::number((number - 1) % 4);
#endif
}

std::unique_ptr<Port> System_Devices::New_Port(Port::Receiver receiver) {
    return std::make_unique<Serial_Port>(std::move(receiver));
}

std::unique_ptr<Timer> System_Devices::New_Timer(Action tick) {
    return std::make_unique<System_Timer>(std::move(tick));
}

}  // namespace zarvo
