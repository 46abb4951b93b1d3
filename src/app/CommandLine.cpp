/*
 * Turns the argument list into a CommandLine in one pass from left to right, and holds the help
 * text. Each turn of the loop reads one flag, and a flag that takes a value pulls the next
 * argument through a shared lambda that moves the loop's index on. The first fault ends the parse
 * with a message, so the caller gets either a full set of options or one error. Checks that
 * concern two options wait until the loop is over, so the order they are given in does not matter.
 */
#include "app/CommandLine.h"

#include <set>

#include <cstdlib>

#include "platform/http/HttpClient.h"
#include "state/NumberText.h"

namespace {
// The type of `out` picks the kind of number asked for: int for levels and sizes, int64 for
// frames, uint64 for the seed. A false answer becomes an error message in the caller, which knows
// the flag.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    return ParseNumberText(text, out);
}
}  // namespace

// The limits and defaults here are written by hand. The range 1 to 20 is also in ParseCommandLine
// and the defaults for the bot are in CommandLine, so a change to one must be made in the other
// too. The text ends with its own newline.
std::string UsageText() {
    return "Usage: lanefire [options]\n"
           "  --scene NAME        start as a player would, then load scene NAME\n"
           "  --headless          no window and no sound; every frame is exactly 1/60 s\n"
           "  --frames N          stop after N frames (a headless run without it goes on until\n"
           "                      its input script quits or it is interrupted)\n"
           "  --seed N            seed of the random source\n"
           "  --data-dir DIR      where the saved settings live\n"
           "  --player-saves      headless too, use the player's own saved settings (a headless\n"
           "                      run without --data-dir otherwise keeps them in memory only)\n"
           "  --verbose           also print the debug log on the terminal (it always goes to\n"
           "                      lanefire.log in the data folder, when there is one)\n"
           "  --set KEY=VALUE     write a saved setting before the first scene loads\n"
           "  --dump FILE         write a JSON snapshot of the run when it ends\n"
           "  --screenshot FILE   save the last frame as a PNG (offscreen when headless)\n"
           "  --input FILE        replay a JSON input script\n"
           "  --promo-url URL     the promotion server's address for this run (http or https)\n"
           "  --analytics-url URL also send the progression events to this collector (http or\n"
           "                      https), in batches; kept in the data folder until it has them\n"
           "  --autoplay          a bot plays from the main menu to the last level, printing a "
           "line\n"
           "                      per level and a summary; exit status 1 when it does not clear\n"
           "  --autoplay-levels N  the level the bot stops after (1 to 20, default 20)\n"
           "  --autoplay-accuracy F  scales the bot's aim: 1 (default) its own, 0.5 twice the "
           "error\n"
           "  --fullscreen        start in fullscreen (F11 toggles)\n"
           "  --size WxH          the window's size in pixels (default 1280x720), e.g. 2400x1080\n"
           "  --help              show this text\n"
           "  --version           show the version\n";
}

lf::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
    // The value lambda can only answer true or false, so it leaves its message in `error` for the
    // branch that called it to return.
    struct {
        CommandLine options;
        std::string error;
    } r;
    CommandLine& o = r.options;
    // Holds the flags met so far and also an entry such as "--set volume" for each overridden key.
    // "-h" is filed as "--help", so giving both counts as a repeat.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A reference into `args`, which does not change, so it still names the flag after value()
        // has moved `i` on.
        const std::string& flag = args[i];
        // A flag given twice would silently lose one of its values; --set may repeat, once
        // per key.
        if (flag != "--set" && !seen.insert(flag == "-h" ? "--help" : flag).second)
            return lf::Error{flag + " is given twice; give it once"};
        // Takes the next argument as it stands, even if it begins with a dash, so "--frames -1"
        // reaches the range check and gets the message about frames. It fails only when the flag
        // is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = flag + " needs a value";
                return false;
            }
            // Stepping `i` here makes the loop skip the value: for "--frames 10 --verbose" it goes
            // from 0 to 1, and the loop's own step then lands on 2, the next flag.
            out = args[++i];
            return true;
        };
        std::string v;
        // Help and version only set a mark and the parse goes on, so a mistake later on the line
        // is still reported instead of the help.
        if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--version") {
            o.version = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--autoplay") {
            o.autoplay = true;
        } else if (flag == "--autoplay-levels") {
            if (!value(v)) return lf::Error{r.error};
            int n = 0;
            if (!ParseWhole(v, n) || n < 1 || n > 20)
                return lf::Error{"--autoplay-levels takes a level from 1 to 20, got '" + v + "'"};
            o.autoplayLevels = n;
        } else if (flag == "--autoplay-accuracy") {
            if (!value(v)) return lf::Error{r.error};
            char* end = nullptr;
            // strtod reads as much of the text as looks like a number and leaves `end` at the
            // rest: "0.5x" stops at the 'x' and is refused. Empty text would leave `end` on the
            // terminator and look fully read, hence its own test. The range is written as a
            // negated "inside" test because strtod accepts "nan", for which each comparison is
            // false.
            const double f = std::strtod(v.c_str(), &end);
            if (v.empty() || *end != '\0' || !(f > 0 && f <= 10))
                return lf::Error{"--autoplay-accuracy takes a number above 0 and up to 10, got '" +
                                 v + "'"};
            o.autoplayAccuracy = static_cast<float>(f);
        } else if (flag == "--fullscreen") {
            o.fullscreen = true;
        } else if (flag == "--size") {
            if (!value(v)) return lf::Error{r.error};
            // Splits at the first 'x': "2400x1080" gives 2400 and 1080. The test for npos has to
            // come first, since npos + 1 wraps round to 0 and the height would be read from the
            // whole text.
            const auto x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseWhole(v.substr(0, x), w) ||
                !ParseWhole(v.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384)
                return lf::Error{"--size takes WIDTHxHEIGHT in pixels, each 64 to 16384, got '" +
                                 v + "'"};
            // Both are set together, so a caller finds either both or neither.
            o.width = w;
            o.height = h;
        } else if (flag == "--scene") {
            if (!value(v)) return lf::Error{r.error};
            o.scene = v;
        } else if (flag == "--frames") {
            if (!value(v)) return lf::Error{r.error};
            std::int64_t n = 0;
            // Zero is let through; only negative counts are refused.
            if (!ParseWhole(v, n) || n < 0) {
                r.error = "--frames takes a whole number of frames, got '" + v + "'";
                return lf::Error{r.error};
            }
            o.frames = n;
        } else if (flag == "--seed") {
            if (!value(v)) return lf::Error{r.error};
            std::uint64_t n = 0;
            if (!ParseWhole(v, n)) {
                r.error = "--seed takes a whole number, got '" + v + "'";
                return lf::Error{r.error};
            }
            o.seed = n;
        } else if (flag == "--data-dir") {
            if (!value(v)) return lf::Error{r.error};
            o.dataDir = v;
        } else if (flag == "--player-saves") {
            o.playerSaves = true;
        } else if (flag == "--verbose") {
            o.verbose = true;
        } else if (flag == "--set") {
            if (!value(v)) return lf::Error{r.error};
            auto parsed = ParseSettingOverride(v);
            if (!parsed) {
                r.error = parsed.error().message;
                return lf::Error{r.error};
            }
            // The key shares the set with the flags, so "--set a=1 --set b=2" passes and a second
            // "--set a=..." does not. This has to read the key before the next statement moves the
            // override out of `parsed`.
            if (!seen.insert("--set " + parsed->key).second)
                return lf::Error{"--set " + parsed->key + " is given twice; give it once"};
            o.settings.push_back(std::move(parsed).value());
        } else if (flag == "--dump") {
            if (!value(v)) return lf::Error{r.error};
            o.dump = v;
        } else if (flag == "--screenshot") {
            if (!value(v)) return lf::Error{r.error};
            o.screenshot = v;
        } else if (flag == "--input") {
            if (!value(v)) return lf::Error{r.error};
            o.input = v;
        } else if (flag == "--promo-url") {
            if (!value(v)) return lf::Error{r.error};
            if (!lf::IsWebAddress(v))
                return lf::Error{"--promo-url takes an http or https address, got '" + v + "'"};
            // A path ending in "/promo" becomes "/promo/", and one that already ends in a slash is
            // kept. back() needs non-empty text, so this must stay after the address check.
            o.promoUrl = v.back() == '/' ? v : v + "/";
        } else if (flag == "--analytics-url") {
            if (!value(v)) return lf::Error{r.error};
            // The address is not repeated back: its path or query may hold the collector's key.
            if (!lf::IsWebAddress(v))
                return lf::Error{
                    "--analytics-url takes an http or https address with a host and no user "
                    "name, e.g. http://127.0.0.1:8766/events"};
            // Kept exactly as given; no slash is added, unlike the promotion address.
            o.analyticsUrl = v;
        } else {
            // A bare word without dashes ends here too, since no option is taken by position.
            r.error = "unknown option '" + flag + "'";
            return lf::Error{r.error};
        }
    }
    // Presence is what counts: an empty value for --data-dir still clashes with --player-saves.
    if (o.playerSaves && o.dataDir)
        return lf::Error{"--player-saves and --data-dir name two different save folders; give one"};
    if (o.autoplay && o.input)
        return lf::Error{"--autoplay and --input both play the game; give one"};
    return o;
}
