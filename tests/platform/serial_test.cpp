/*
 * Tries the system's serial ports against a Pty_Radio that stands at the path Port_Device names.
 * That path lies in the folder of ZARVO_PORT_DIR, which the test program's main sets before the
 * tests run. The last test puts a whole Comm_Engine on such a port and takes the line away during
 * a read.
 */
#include <QEventLoop>
#include <QTimer>

#include <ctime>

#include "app/link/comm_engine.h"
#include "platform/system_devices.h"
#include "tests/support/app_test.h"
#include "tools/pty_radio.h"

namespace zarvo {
namespace {

std::string Port_Path(int number) {
    return Port_Device(number).toStdString();
}

void Let_Pass(Duration time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(Serial_Port, Numbers_Map_To_Devices) {
    const QByteArray folder = qgetenv("ZARVO_PORT_DIR");
    EXPECT_EQ(Port_Device(8), folder + "/COM8");
    qunsetenv("ZARVO_PORT_DIR");
    EXPECT_EQ((QStringList{Port_Device(1), Port_Device(8), Port_Device(9)}),
              (QStringList{"/dev/ttyS0", "/dev/ttyUSB3", "/dev/ttyACM0"}));
    // Put back, because the other tests find their lines through it.
    qputenv("ZARVO_PORT_DIR", folder);
}

TEST(Serial_Port, Has_One_Holder_And_Delivers_What_Was_Sent_Just_Before_Closing) {
    Pty_Radio line(Port_Path(3), /*paced=*/false);
    System_Devices devices;
    const auto first = devices.New_Port([](auto) {});
    const auto second = devices.New_Port([](auto) {});
    EXPECT_FALSE(first->Open(4));
    ASSERT_TRUE(first->Open(3));
    EXPECT_FALSE(second->Open(3));

    // The radio is served after Close, so the row reaches its memory only if closing leaves the
    // bytes already sent in the line.
    first->Send(Write_Packet(0, Row{1, 2, 3}));
    first->Close();
    line.Serve();
    EXPECT_EQ(line.Radio.Memory[0], (Row{1, 2, 3}));
    EXPECT_TRUE(second->Open(3));
}

TEST(Serial_Port, A_Pulled_Cable_Ends_The_Exchange_Without_A_Busy_Loop) {
    auto line = std::make_unique<Pty_Radio>(Port_Path(1), /*paced=*/false);
    Shared_State state;
    System_Devices devices;
    QEventLoop loop;
    std::optional<Outcome> end;
    Comm_Engine engine(state, devices, {.ended = [&](Outcome outcome) {
                           end = outcome;
                           loop.quit();
                       }});
    Plan plan = Whole_Read_Plan(state.Edata);
    plan.timing.retry_delay = 1ms;
    ASSERT_TRUE(engine.Start(plan));
    Let_Pass(50ms);
    line.reset();

    // clock counts processor time, not elapsed time, so an engine that sleeps while it waits stays
    // below the 200 ms allowed here.
    const std::clock_t before = std::clock();
    loop.exec();
    EXPECT_EQ(end, Outcome::Port_Error);
    EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 5);
}

}  // namespace
}  // namespace zarvo
