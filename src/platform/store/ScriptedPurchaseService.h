#pragma once

#include <string>
#include <vector>

#include "platform/store/PurchaseService.h"

namespace lf {

// A store for tests and headless runs that answers as it is told: every purchase succeeds,
// is cancelled, fails, or is never answered; the connection succeeds or fails. Answers come
// in the frame after the request, as a real store's would.
class ScriptedPurchaseService : public PurchaseService {
public:
    enum class Answer { succeed, cancel, fail, never };

    explicit ScriptedPurchaseService(StoreCatalogue catalogue, Answer answer = Answer::cancel)
        : PurchaseService(std::move(catalogue)), answer_(answer) {}

    std::string name() const override { return "scripted store"; }

    void SetAnswer(Answer answer) { answer_ = answer; }
    Answer answer() const { return answer_; }
    void SetConnectionFails(bool fails) { connectionFails_ = fails; }
    // Every success names this product instead of the one asked for ("" for the one asked).
    void SetAnsweredProduct(std::string id) { answeredProduct_ = std::move(id); }

    // What reached the store: connection requests and the positions asked for.
    int connectRequests() const { return connectRequests_; }
    const std::vector<int>& purchaseRequests() const { return purchaseRequests_; }

    // The word for an answer in a script or an environment setting ("succeed", ...).
    static bool ParseAnswer(std::string_view word, Answer& out);

protected:
    void BeginConnect() override;
    void BeginPurchase(int position) override;

private:
    Answer answer_;
    bool connectionFails_ = false;
    std::string answeredProduct_;
    int connectRequests_ = 0;
    std::vector<int> purchaseRequests_;
};

}  // namespace lf
