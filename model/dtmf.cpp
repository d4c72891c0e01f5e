/*
 * Fills the DTMF block with the factory codes, times and control settings.
 */
#include "model/dtmf.h"

#include "model/characters.h"

namespace zarvo {
namespace {

struct Factory_Code {
    int row;
    const char* digits;
};

constexpr Factory_Code Factory_Codes[] = {
    {Dtmf::First_Group, "20202"}, {Dtmf::First_Group + Dtmf::Group_Count - 1, "30303"},
    {Dtmf::Inspection, "711"},    {Dtmf::Monitor, "722"},
    {Dtmf::Alarm, "733"},         {Dtmf::Stun, "744"},
    {Dtmf::Kill, "755"},          {Dtmf::Revive, "766"},
    {Dtmf::Master_Id, "61524"},   {Dtmf::Vice_Id, "62938"},
};

}  // namespace

void Dtmf_Default(Image& image) {
    // Must come first; the code groups between the first and the last are not in the table and
    // stay erased.
    Erase(Dtmf_Block.Of(image));
    for (const Factory_Code& code : Factory_Codes)
        Dtmf_Store(Dtmf::Row_Of(image, code.row), code.digits);
    Put(Dtmf::Row_Of(image, Dtmf::Timing), {3, 3});
    // Bytes 0 to 7 in order: 31 gives the master ID all five rights, 3 gives the vice ID
    // inspection and monitor.
    Put(Dtmf::Row_Of(image, Dtmf::Control), {1, 31, 3, 0, Cov_Chr2Dtmf('*'), Cov_Chr2Dtmf('#'), 4, 79});
}

}  // namespace zarvo
