#pragma once

#include <algorithm>
#include <iterator>
#include <span>

// The numbers set on the game's touch buttons in the scenes, for both dispatchers. Each has
// a number space of its own (0 starts a new game on a menu button and opens the level map on
// a shop button); both are described here, each number with its name, and each dispatcher
// acts on a click through a table of ButtonAction rows, one named function per number: the
// function is the number's name with a capital, so "what does 103 do" is one search here.

// ButtonResponder: the menus, the in-level controls, the alerts and the cash shop.
struct MenuButton {
    enum Number : int {
        newGame = 0,       // straight to the gun shop, or the continue-or-new-game prompt
        continueGame = 1,  // the gun shop at the stored level
        help = 2,
        backToMenu = 3,  // the main menu, with the menu's advert occasion
        camera = 4,      // silent
        pause = 5,
        resume = 6,
        restartLevel = 7,  // restart after losing
        gunShop = 8,
        nextLevelToMenu = 9,
        closeAlertAndResume = 10,
        askBeforeLeaving = 11,
        fire = 12,  // silent; firing itself is the firing control's
        mainMenu = 101,
        hideAdvert = 102,
        onFromResult = 103,  // after the last level the main menu, inside a level the gun shop
        menuWithAdvert = 104,
        menuQuietly = 105,
        buyBulletsInPlay = 106,
        resumeAfterPurchase = 107,
        buyCashInPlay = 108,
        restartPaid = 110,
        cashShop = 150,
        cashPack1 = 151,
        cashPack2 = 152,
        cashPack3 = 153,
        cashPack4 = 154,
        unpauseSpawning = 155,  // acts on the press, not on the click
        closeAlert = 160,
        newGameFromPrompt = 161,
    };

    // The numbers that still act while an alert is up (not `menuWithAdvert` while the
    // not-enough-cash dialog is).
    static constexpr int kAnswersAlerts[] = {
        gunShop,        100,         mainMenu,         hideAdvert,          onFromResult,
        menuWithAdvert, menuQuietly, buyBulletsInPlay, resumeAfterPurchase, buyCashInPlay,
        restartPaid,    cashShop,    closeAlert,       newGameFromPrompt};
    static constexpr bool AnswersAlerts(int number) {
        return std::ranges::find(kAnswersAlerts, number) != std::end(kAnswersAlerts);
    }
    static constexpr bool Silent(int number) { return number == camera || number == fire; }
};

// NewButtonResponder: the gun shop and the level's reload button.
struct ShopButton {
    enum Number : int {
        levelMap = 0,
        firstGunTile = 1,  // 1..7 show that gun, silently
        lastGunTile = 7,
        reload = 8,  // only while the reload button is shown
        buyBullets = 9,
        buyGun = 10,  // asks first
        closePopUp = 11,
        confirmBuyGun = 12,
        closePopUp13 = 13,
        nextLevel = 14,
        mainMenu = 15,
        declineUnlockOffer = 18,
        rescue = 20,  // 30 bullets for nothing, balance 0
        confirmBuyGun22 = 22,
        closePopUp24 = 24,
        closeOnly = 98,
        cashShop = 99,
    };

    // The numbers that respond while a shop pop-up is open (100 has no action).
    static constexpr int kAnswersPopUps[] = {
        closePopUp,      confirmBuyGun, closePopUp13, declineUnlockOffer, rescue,
        confirmBuyGun22, closePopUp24,  closeOnly,    cashShop,           100};
    static constexpr bool AnswersPopUps(int number) {
        return std::ranges::find(kAnswersPopUps, number) != std::end(kAnswersPopUps);
    }
    static constexpr bool IsGunTile(int number) {
        return number >= firstGunTile && number <= lastGunTile;
    }
};

// One row of a dispatcher's table: a number and the function it runs.
template <class Click>
struct ButtonAction {
    int number;
    void (*act)(Click&);
};

// The row of `number`, or null: a number without a row only plays the button sound.
template <class Click>
const ButtonAction<Click>* FindButtonAction(std::span<const ButtonAction<Click>> table,
                                            int number) {
    auto row = std::ranges::find(table, number, &ButtonAction<Click>::number);
    return row == table.end() ? nullptr : &*row;
}
