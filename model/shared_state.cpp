#include "model/shared_state.h"

#include <algorithm>

#include "model/channels.h"
#include "model/dtmf.h"
#include "model/fm.h"
#include "model/tone2.h"
#include "model/tone5.h"

namespace zarvo {

void Factory_Default(Shared_State& state, Pon_Msg message) {
    Image& image = state.Edata;
    Erase(image);
    FM_Default(image);
    // An option slot without a factory value starts at 0, not erased.
    std::ranges::fill(Opt_Slot_Block.Of(image), Row{});
    Opt_Default(image, message);
    Dtmf_Default(image);
    Tone2_Default(image);
    Tone5_Default(image);
    Adj_Default(state.Adj_Data);
    Chann_Default(image);
}

}  // namespace zarvo
