/*
 * Turns a string into positioned runs of text, grouped in lines. Lay scans the text once and hands
 * spaces, words, tabs and line breaks to a LineBuilder, which grows one open run, asks the
 * caller's Measure for widths and appends finished lines to Lay's vector. A run closes at a tab or
 * at the end of its line. Width then takes the widest of the finished lines.
 */
#include "platform/gui/detail/TextLayout.h"

#include <algorithm>

namespace lf {

namespace {

// Reads the byte length of a UTF-8 character from its lead byte: 0xC3 gives 2, 0xE2 gives 3. A
// stray continuation byte (0x80 to 0xBF) counts as 1, and a character cut short by the end of `s`
// gives just the bytes left. `at` must be inside `s`.
std::size_t CodepointLength(std::string_view s, std::size_t at) {
    auto lead = static_cast<unsigned char>(s[at]);
    std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(n, s.size() - at);
}

// Fills lines word by word. Spaces between words wait in `pending_` until the next word
// lands on the same line, so a wrapped line neither ends nor starts with them.
class LineBuilder {
public:
    LineBuilder(int wrapWidth, int tabWidth, const TextLayout::Measure& measure,
                std::vector<TextLine>& out)
        : wrap_(wrapWidth), tab_(std::max(1, tabWidth)), measure_(measure), out_(out) {}

    void Spaces(std::string_view spaces) { pending_ += spaces; }

    void Word(std::string_view word) {
        std::string_view rest = word;
        while (!rest.empty()) {
            std::string candidate = run_ + pending_ + std::string(rest);
            if (Fits(candidate)) {
                Commit(std::move(candidate));
                return;
            }
            // Break clears hasContent_, so the next pass either fits the word on the empty line or
            // goes on to split it.
            if (hasContent_) {
                Break();
                continue;
            }
            // Too wide for a line of its own: as much as fits, at least one character.
            std::size_t fit = CodepointLength(rest, 0);
            // With a wrap width of 50 and characters 20 wide, "abcde" becomes "ab", "cd" and "e".
            for (std::size_t at = fit; at < rest.size();) {
                std::size_t next = at + CodepointLength(rest, at);
                if (!Fits(run_ + pending_ + std::string(rest.substr(0, next)))) break;
                fit = at = next;
            }
            Commit(run_ + pending_ + std::string(rest.substr(0, fit)));
            rest.remove_prefix(fit);
            if (!rest.empty()) Break();
        }
    }

    void Tab() {
        int x = End(run_ + pending_);
        // The first stop strictly after x: with tab_ 40, an x of 85 and an x of 80 both give 120.
        int stop = (x / tab_ + 1) * tab_;
        // A stop past the wrap width ends the line and the tab is used up by that; on an empty
        // line it is applied anyway.
        if (wrap_ > 0 && stop > wrap_ && hasContent_) {
            Break();
            return;
        }
        FlushRun();
        // The waiting spaces are already counted in x, so they must not be added again after the
        // stop.
        pending_.clear();
        runX_ = stop;
        hasContent_ = true;
    }

    // Ends the current line, whether a "\n" or a wrap asked for it.
    void Break() {
        FlushRun();
        out_.push_back(std::move(line_));
        // The move leaves `width` as it was, so the line is reset as a whole.
        line_ = {};
        pending_.clear();
        runX_ = 0;
        hasContent_ = false;
    }

private:
    int End(const std::string& text) const { return runX_ + (text.empty() ? 0 : measure_(text)); }
    bool Fits(const std::string& text) const { return wrap_ <= 0 || End(text) <= wrap_; }

    void Commit(std::string run) {
        run_ = std::move(run);
        pending_.clear();
        hasContent_ = true;
    }

    void FlushRun() {
        if (run_.empty()) return;
        // Has to come before run_ is moved away. Spaces still in pending_ are not part of run_,
        // which keeps them out of the width.
        line_.width = std::max(line_.width, End(run_));
        line_.runs.push_back({std::move(run_), runX_});
        run_.clear();
    }

    int wrap_;
    int tab_;
    const TextLayout::Measure& measure_;
    std::vector<TextLine>& out_;
    TextLine line_;
    std::string run_;
    std::string pending_;
    int runX_ = 0;
    bool hasContent_ = false;
};

bool IsWordChar(char c) {
    return c != ' ' && c != '\t' && c != '\n' && c != '\r';
}

}  // namespace

std::vector<TextLine> TextLayout::Lay(std::string_view text, int wrapWidth, int tabWidth,
                                      const Measure& measure) {
    std::vector<TextLine> lines;
    LineBuilder builder(wrapWidth, tabWidth, measure, lines);
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            builder.Break();
            ++i;
        } else if (c == '\t') {
            builder.Tab();
            ++i;
        } else if (c == '\r') {
            // Dropped, so "\r\n" ends one line, not two.
            ++i;
        } else if (c == ' ') {
            std::size_t end = text.find_first_not_of(' ', i);
            if (end == std::string_view::npos) end = text.size();
            builder.Spaces(text.substr(i, end - i));
            i = end;
        } else {
            std::size_t end = i;
            while (end < text.size() && IsWordChar(text[end])) ++end;
            builder.Word(text.substr(i, end - i));
            i = end;
        }
    }
    // Closes the last line even when it is empty: "" gives one line and "a\n" gives two.
    builder.Break();
    return lines;
}

int TextLayout::Width(const std::vector<TextLine>& lines) {
    int width = 0;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    return width;
}

}  // namespace lf
