#include "content/SoundBank.h"

#include "content/CrunchSynth.h"
#include "content/MadeAhead.h"
#include "content/MusicSynth.h"
#include "content/SoundSynth.h"

namespace SoundBank {

namespace {
// Composing a theme takes the better part of a second: each is composed once, ahead of the
// first scene that plays it.
MadeAhead<lf::ClipRef>& MenuTheme() {
    static MadeAhead<lf::ClipRef> theme(MusicSynth::MenuTheme);
    return theme;
}
MadeAhead<lf::ClipRef>& GameTheme() {
    static MadeAhead<lf::ClipRef> theme(MusicSynth::GameTheme);
    return theme;
}
}  // namespace

void StartComposingMenuTheme() {
    MenuTheme().Start();
}
void StartComposingGameTheme() {
    GameTheme().Start();
}

lf::ClipRef GameMusic(bool audible) {
    if (!audible) {
        // Made only on the first inaudible call, apart from the theme itself, so both can exist if
        // callers differ.
        static const lf::ClipRef silence = MusicSynth::GameThemeSilence();
        return silence;
    }
    return GameTheme().Get();
}
lf::ClipRef MenuMusic(bool audible) {
    if (!audible) {
        static const lf::ClipRef silence = MusicSynth::MenuThemeSilence();
        return silence;
    }
    return MenuTheme().Get();
}
lf::ClipRef MenuMusicIfComposed() {
    // The pointer is null until the theme is made, and that becomes a null clip the caller has to
    // check for.
    const lf::ClipRef* theme = MenuTheme().IfMadeAlready();
    return theme ? *theme : nullptr;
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
