/*
 * Makes each clip on the first request and keeps it in a function static, so later calls hand out
 * the same clip. The first caller pays for the synthesis.
 */
#include "scenes/SoundBank.h"

#include "platform/audio/MusicSynth.h"
#include "platform/audio/SoundSynth.h"
#include "scenes/CrunchSynth.h"

namespace SoundBank {

lf::ClipRef GameMusic() {
    static const lf::ClipRef clip = lf::MusicSynth::GameTheme();
    return clip;
}
lf::ClipRef MenuMusic() {
    static const lf::ClipRef clip = lf::MusicSynth::MenuTheme();
    return clip;
}
lf::ClipRef Gunshot() {
    static const lf::ClipRef clip = lf::SoundSynth::Gunshot();
    return clip;
}
lf::ClipRef Explosion() {
    static const lf::ClipRef clip = lf::SoundSynth::Explosion();
    return clip;
}
lf::ClipRef Click() {
    static const lf::ClipRef clip = lf::SoundSynth::Click();
    return clip;
}
lf::ClipRef Cash() {
    static const lf::ClipRef clip = lf::SoundSynth::Cash();
    return clip;
}
lf::ClipRef EngineHum() {
    static const lf::ClipRef clip = lf::SoundSynth::EngineHum();
    return clip;
}
// Comes from the scenes' own CrunchSynth, where the other effects use the platform's SoundSynth.
lf::ClipRef Crunch() {
    static const lf::ClipRef clip = CrunchSynth::Make();
    return clip;
}

}  // namespace SoundBank
