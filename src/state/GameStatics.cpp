#include "state/GameStatics.h"

#include "monetisation/JCBridge.h"
#include "monetisation/LocalBillingManager.h"
#include "opponents/RollOn.h"
#include "play/GamePlay.h"
#include "play/LiveObject.h"
#include "play/PlayerHealth.h"
#include "presentation/MouseOrbitForcamera.h"
#include "presentation/MusicPlayingScipt.h"
#include "presentation/MusicPlayingScript.h"
#include "presentation/SmoothFollowCopy.h"
#include "presentation/SmoothFollowPlayer.h"
#include "promo/PromoStatics.h"
#include "state/Monitor.h"
#include "ui/widgets/ButtonListener.h"
#include "ui/widgets/ButtonListenerCS.h"
#include "weapons/FireBullets.h"
#include "weapons/LegacyReloadWidgets.h"
#include "weapons/MuzzleFlashAnimate.h"
#include "weapons/ObjectRotater.h"
#include "weapons/PlayerGun.h"

namespace GameStatics {

void ResetAll() {
    Monitor::ResetStatics();
    GamePlay::ResetStatics();
    PlayerHealth::ResetStatics();
    LiveObject::ResetStatics();
    RollOn::ResetStatics();
    FireBullets::ResetStatics();
    MuzzleFlashAnimate::ResetStatics();
    ObjectRotater::ResetStatics();
    PlayerGun::ResetStatics();
    REloadButton::ResetStatics();
    ButtonListener::ResetStatics();
    ButtonListenerCS::ResetStatics();
    MusicPlayingScipt::ResetStatics();
    MusicPlayingScript::ResetStatics();
    SmoothFollowCopy::ResetStatics();
    SmoothFollowPlayer::ResetStatics();
    MouseOrbitForcamera::ResetStatics();
    JCBridge::ResetStatics();
    LocalBillingManager::ResetStatics();
    PromoStatics::ResetAll();
}

nlohmann::ordered_json DumpAll() {
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    all["Monitor"] = Monitor::DumpStatics();
    all["GamePlay"] = GamePlay::DumpStatics();
    all["PlayerHealth"] = PlayerHealth::DumpStatics();
    all["level"] = GamePlay::DumpLevel();
    all["JCBridge"] = JCBridge::DumpStatics();
    all["LocalBillingManager"] = LocalBillingManager::DumpStatics();
    all["promo"] = PromoStatics::Dump();
    return all;
}

}  // namespace GameStatics
