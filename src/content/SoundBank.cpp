#include "content/SoundBank.h"

#include "content/CrunchSynth.h"
#include "content/MusicSynth.h"
#include "content/SoundSynth.h"

namespace SoundBank {

lf::ClipRef GameMusic(bool audible) {
    if (!audible) {
        static const lf::ClipRef silence = MusicSynth::GameThemeSilence();
        return silence;
    }
    static const lf::ClipRef clip = MusicSynth::GameTheme();
    return clip;
}
lf::ClipRef MenuMusic(bool audible) {
    if (!audible) {
        static const lf::ClipRef silence = MusicSynth::MenuThemeSilence();
        return silence;
    }
    static const lf::ClipRef clip = MusicSynth::MenuTheme();
    return clip;
}
lf::ClipRef Gunshot() {
    static const lf::ClipRef clip = SoundSynth::Gunshot();
    return clip;
}
lf::ClipRef Explosion() {
    static const lf::ClipRef clip = SoundSynth::Explosion();
    return clip;
}
lf::ClipRef Click() {
    static const lf::ClipRef clip = SoundSynth::Click();
    return clip;
}
lf::ClipRef Cash() {
    static const lf::ClipRef clip = SoundSynth::Cash();
    return clip;
}
lf::ClipRef EngineHum() {
    static const lf::ClipRef clip = SoundSynth::EngineHum();
    return clip;
}
lf::ClipRef Rotor() {
    static const lf::ClipRef clip = SoundSynth::Rotor();
    return clip;
}

lf::ClipRef Crunch() {
    static const lf::ClipRef clip = CrunchSynth::Make();
    return clip;
}

}  // namespace SoundBank
