#pragma once

// The numbers the game's scripts exchange through the hub's int fields. Each set is an
// unscoped enumeration inside a struct: the fields stay the plain ints other scripts read
// and write, and a code reads as its name (`Monitor::alertStatus = AlertStatus::lowAmmo`).

// `Monitor::gameStatus`: which screen or phase the game is in.
struct GameStatus {
    enum Code : int {
        ending = -1,  // the level's outcome is being played out; nothing wins or loses again
        menu = 0,     // not in a level
        running = 1,
        paused = 10,
        won = 21,
        wonShown = 22,  // the result screen is typing the win
        lost = 23,
        lostShown = 24,
    };
    // 2 and 3 are never set, but the overlay treats them as running.
    static constexpr bool IsRunning(int status) { return status >= running && status <= 3; }
    // The screens on which the overlay puts every alert away while none is pending: the
    // menus, and the level's end screens.
    static constexpr bool PutsAlertsAway(int status) {
        return status == menu || (status > 3 && status != paused);
    }
};

// `Monitor::alertStatus`: an even code asks for an overlay; the overlay's next step shows it
// and moves the code on to the odd one after it (`Shown`): shown, waiting for a button.
struct AlertStatus {
    enum Code : int {
        none = 0,
        loading = 1,  // the loading image alone; back to none at once
        plainAlert = 2,
        response = 4,  // the response alert: `responseHeading` and `responseDescription`
        confirmLeave = 6,
        lowAmmo = 8,
        quitConfirm = 10,
        notEnoughCash = 12,
        buyPrompt = 14,
        continueOrNewGame = 16,
        // Matches no overlay: every overlay stays as it is, and nothing puts them away.
        keepOverlays = 11111,
    };
    static constexpr int Shown(int request) { return request + 1; }
};

// `Monitor::isBuyRutimeBulletPressed`: a bullet purchase made during play.
struct BulletPurchase {
    enum Code : int {
        idle = 0,
        requested = 1,  // the gun attempts it on its next step
        underWay = 2,
        bought = 3,    // the level loop starts the resume countdown
        resuming = 4,  // the countdown runs; it sets idle when it ends
    };
};

// The argument of `Monitor::showAd`: which advert occasion begins.
struct AdOccasion {
    enum Code : int {
        mainMenu = 0,
        pause = 1,
        lost = 2,
        won = 3,
    };
};

// `Monitor::inappPurchaseLocation`: where a cash-pack purchase was started.
struct PurchaseLocation {
    enum Code : int {
        shopOrMenu = 0,
        duringPlay = 1,
        duringPlayNotCredited = 2,
    };
};
