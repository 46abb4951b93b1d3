#pragma once

// The cash-pack buttons' request: a purchase through the bridge when the store is
// connected, the "Connection Failed!" alert when it is not.
class CashPackRequest {
public:
    // From the cash shop or a menu.
    static void buyThisGemPack(int pack);
    // From inside a level: a credited pack 1 then buys the gun's bullets and play resumes.
    static void buyThisGemPackRunTime(int pack);

private:
    static void Request(int pack, bool inLevel);
};
