/*
 * Builds the step lists by which channel memory is read from the radio and written back, and wraps
 * each in an Exchange with its messages. Reading advances by blocks, writing by rows, and both use
 * one offset for the channel data and for the names that belong to it. The first step of either
 * plan loses its progress once the list is complete.
 */
#include "editors/channels/channel_exchange.h"

#include "app/link/wire.h"
#include "model/channels.h"

namespace zarvo {
namespace {

constexpr Duration Retry_Delay = 1500ms;

Plan Read_Pairs(Image& image) {
    constexpr int blocks = Chann_Count * Row_Bytes / Block_Bytes;
    // The whole is blocks + 2, so the very last step, progress(blocks + 2), comes to exactly 100
    // percent. The names of one block share their number with the channels of the next: block 0
    // ends with progress(2) and block 1 begins with it.
    const auto progress = [](int number) { return Progress{number, 100 * number / (blocks + 2)}; };

    Plan plan{.mode = Plan::Read, .memory = {0, image}, .timing = {.retry_delay = Retry_Delay}};
    // One pair more than there are channels for is asked, and dropped.
    for (int block = 0; block <= blocks; ++block) {
        const int offset = block * Block_Bytes;
        plan.steps.push_back({Chann_Block.Address() + offset, progress(block + 1), block < blocks});
        plan.steps.push_back({Chann_Name_Block.Address() + offset, progress(block + 2), block < blocks});
    }
    plan.steps.front().progress.reset();
    return plan;
}

Plan Write_Pairs(Image& image) {
    Plan plan{
        .mode = Plan::Write, .memory = {0, image}, .timing = {.attempts = 2, .retry_delay = Retry_Delay}};
    for (int channel = 0; channel < Chann_Count; ++channel) {
        const int offset = channel * Row_Bytes;
        // The number shown is that of the channel just completed.
        plan.steps.push_back(
            {Chann_Block.Address() + offset, Progress{channel - 1, 100 * channel / Chann_Count}});
        plan.steps.push_back({Chann_Name_Block.Address() + offset});
    }
    // For channel 0 the number would be -1, and this removes it. With 200 channels the last number
    // shown is 198, at 100 * 199 / 200 = 99 percent.
    plan.steps.front().progress.reset();
    return plan;
}

}  // namespace

Exchange Channel_Reading(Image& image) {
    return {
        .plan = Read_Pairs(image),
        .progress = Reading_Block,
        .done = Radio_Read,
        .done_label = {"信道数据读出正常 ！", "Read Channel Data is Ok ！"},
        .port_error = Port_Setting_Error,
        .failure = Failure_Report::Box_And_Status_Bar,
    };
}

Exchange Channel_Writing(Image& image) {
    return {
        .plan = Write_Pairs(image),
        .progress = {"正在写入  %1  信道", "Writeing  %1  Channel"},
        .done = Radio_Written,
        .done_label = {"信道数据写入完毕 ！", "Channel Data Writed ！"},
        .port_error = Port_Setting_Error,
        .failure = Failure_Report::Box_And_Status_Bar,
    };
}

}  // namespace zarvo
