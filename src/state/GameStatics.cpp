#include "state/GameStatics.h"

#include "state/Monitor.h"

namespace GameStatics {

void ResetAll() { Monitor::ResetStatics(); }

nlohmann::ordered_json DumpAll() {
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    all["Monitor"] = Monitor::DumpStatics();
    return all;
}

}  // namespace GameStatics
