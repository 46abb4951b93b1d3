#pragma once

#include <optional>
#include <string>

#include "platform/store/PurchaseService.h"

namespace lf {

// The store of a desktop build, where there is no phone store: it sells the catalogue's
// products for nothing, after the player confirms each one in the game's dialog. Its
// connection fails when it has no catalogue (the file could not be read), with the
// reason as the message.
class DesktopPurchaseService : public PurchaseService {
public:
    explicit DesktopPurchaseService(StoreCatalogue catalogue)
        : PurchaseService(std::move(catalogue)) {}
    // A store whose catalogue could not be read: it never connects.
    explicit DesktopPurchaseService(Error unreadable)
        : PurchaseService(StoreCatalogue{}), unreadable_(std::move(unreadable)) {}

    std::string name() const override { return "desktop store"; }

    const PendingPurchase* AwaitingPlayer() const override {
        return pending_ ? &*pending_ : nullptr;
    }
    void AnswerPlayer(bool confirmed) override;

protected:
    void BeginConnect() override;
    void BeginPurchase(int position) override;

private:
    std::optional<Error> unreadable_;
    std::optional<PendingPurchase> pending_;
};

}  // namespace lf
