#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Module.h"
#include "platform/core/Result.h"
#include "platform/store/StoreCatalogue.h"

namespace lf {

struct ConnectResult {
    bool success = false;
    std::string message;
};

struct PurchaseResult {
    bool success = false;
    std::string productId;  // the product the answer is about
    std::string message;    // why it failed, or a note on success
};

// A purchase waiting for the player to say yes or no in the game's own dialog.
struct PendingPurchase {
    int position = 0;  // 1-based in the catalogue
    StoreProduct product;
};

// The store that sells the game's products. The game asks it to connect and to buy a
// product by its 1-based catalogue position; every answer arrives on the main thread in a
// later frame than the request, raised on OnConnectFinished or OnPurchaseFinished from the
// module's frame-begin hook, never inside the call that asked.
//
// A store that wants the player to confirm first (the desktop one) shows its request in
// AwaitingPlayer until the game's dialog answers it with AnswerPlayer.
//
// A module: answers go out at frame begin (order kOrder), after input is read.
class PurchaseService : public Module {
public:
    static constexpr int kOrder = 150;
    // The quiet default: a scripted store that answers every purchase "cancelled".
    static std::unique_ptr<PurchaseService> CreateDefault();
    int order() const override { return kOrder; }
    void OnFrameBegin() override { DeliverDue(); }

    // What kind of store this is, for the log ("desktop store").
    virtual std::string name() const = 0;
    const StoreCatalogue& catalogue() const { return catalogue_; }
    bool IsConnected() const { return connected_; }

    // Asks to connect; OnConnectFinished answers in a later frame.
    void Connect();
    // Asks to buy the product at `position`. A position the catalogue does not hold, or a
    // store that is not connected, is refused here and nothing answers.
    Status Purchase(int position);

    // The request the player is asked to confirm, or null.
    virtual const PendingPurchase* AwaitingPlayer() const { return nullptr; }
    // The player's answer to AwaitingPlayer; ignored when nothing waits.
    virtual void AnswerPlayer(bool /*confirmed*/) {}

    Event<ConnectResult> OnConnectFinished;
    Event<PurchaseResult> OnPurchaseFinished;

protected:
    explicit PurchaseService(StoreCatalogue catalogue) : catalogue_(std::move(catalogue)) {}

    void Attached() override { attached_ = true; }
    virtual void BeginConnect() = 0;
    virtual void BeginPurchase(int position) = 0;
    // Queue an answer; it goes out at the beginning of the next frame.
    void Answer(ConnectResult result);
    void Answer(PurchaseResult result);

private:
    struct Queued {
        std::int64_t frame;
        bool isPurchase;
        ConnectResult connect;
        PurchaseResult purchase;
    };
    void DeliverDue();
    std::int64_t Frame() const;

    StoreCatalogue catalogue_;
    bool attached_ = false;
    bool connected_ = false;
    std::vector<Queued> queue_;
};

}  // namespace lf
