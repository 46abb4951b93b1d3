/*
 * Answers store requests from preset values, so a caller can play through each outcome without a
 * real store. Both Begin hooks record the request first, then queue the chosen result through the
 * base class, which delivers it.
 */
#include "platform/store/ScriptedPurchaseService.h"

namespace lf {

// The match is exact and case-sensitive; on an unknown word `out` is left untouched.
bool ScriptedPurchaseService::ParseAnswer(std::string_view word, Answer& out) {
    constexpr std::pair<std::string_view, Answer> kWords[] = {{"succeed", Answer::succeed},
                                                              {"cancel", Answer::cancel},
                                                              {"fail", Answer::fail},
                                                              {"never", Answer::never}};
    for (const auto& [name, answer] : kWords)
        if (name == word) {
            out = answer;
            return true;
        }
    return false;
}

void ScriptedPurchaseService::BeginConnect() {
    ++connectRequests_;
    if (connectionFails_)
        PurchaseService::Answer(ConnectResult{false, "scripted store: the connection fails"});
    else
        PurchaseService::Answer(ConnectResult{true, "scripted store: connected"});
}

// The base class is named in the Answer calls because this class's own Answer enum hides those
// functions.
void ScriptedPurchaseService::BeginPurchase(int position) {
    purchaseRequests_.push_back(position);
    const std::string& asked = catalogue().At(position).id;
    // The substitute id is used by the succeed case alone; cancel and fail name the product asked
    // for.
    const std::string& id = answeredProduct_.empty() ? asked : answeredProduct_;
    switch (answer_) {
        case Answer::succeed:
            PurchaseService::Answer(PurchaseResult{true, id, "scripted store: bought"});
            break;
        case Answer::cancel:
            PurchaseService::Answer(PurchaseResult{false, asked, "scripted store: cancelled"});
            break;
        case Answer::fail:
            PurchaseService::Answer(
                PurchaseResult{false, asked, "scripted store: the purchase fails"});
            break;
        // The request stays recorded but nothing is queued, so no purchase event follows.
        case Answer::never:
            break;
    }
}

}  // namespace lf
