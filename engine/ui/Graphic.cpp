/*
 * Splits marked-up text into styled runs and describes images and texts as JSON. Runs passes the
 * string to ParseRichText, which scans it once and ends a run at each tag it recognises; PlainText
 * joins the same runs, so it drops exactly the tags that styling consumed.
 */
#include "engine/ui/Graphic.h"

#include <cstdio>

namespace engine {

nlohmann::json Image::Describe() const {
    return {{"sprite", sprite}, {"fillAmount", fillAmount}, {"color", {color.r, color.g, color.b, color.a}}};
}

namespace {
// Accepts '#' with six or eight hex digits and leaves out untouched on failure. With eight, the
// last pair is alpha: #FF000080 is red at 128/255, about half.
bool ParseHexColor(const std::string& hex, Color& out) {
    if (hex.size() != 7 && hex.size() != 9) return false;
    if (hex[0] != '#') return false;
    unsigned v = 0;
    for (size_t i = 1; i < hex.size(); ++i) {
        char c = hex[i];
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + static_cast<unsigned>(d);
    }
    if (hex.size() == 7)
        out = Color::Rgb(v);
    else
        out = {((v >> 24) & 0xFF) / 255.f, ((v >> 16) & 0xFF) / 255.f, ((v >> 8) & 0xFF) / 255.f, (v & 0xFF) / 255.f};
    return true;
}
}  // namespace

std::vector<TextRun> Text::ParseRichText(const std::string& s, bool bold, bool italic) {
    // Tags nest; an unknown or unmatched tag is kept as literal text, as the engine we imitate does.
    std::vector<TextRun> runs;
    // Depth counters starting from the caller's style. Closing tags cannot go below that start, so
    // a lone "</b>" in bold text stays literal.
    int b = bold ? 1 : 0, it = italic ? 1 : 0;
    std::vector<Color> colors;
    std::string cur;
    auto flush = [&] {
        // Neighbouring tags therefore produce no empty runs, and an empty string yields no runs at
        // all.
        if (cur.empty()) return;
        TextRun r;
        r.text = cur;
        r.bold = b > 0;
        r.italic = it > 0;
        if (!colors.empty()) {
            r.hasColor = true;
            // The innermost colour wins; closing it brings back the one around it.
            r.color = colors.back();
        }
        runs.push_back(std::move(r));
        cur.clear();
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            size_t close = s.find('>', i);
            if (close != std::string::npos) {
                std::string tag = s.substr(i + 1, close - i - 1);
                bool handled = true;
                Color c;
                // Each branch flushes before changing state, because the pending text belongs to
                // the old style: "a<b>c</b>" gives a plain "a" and a bold "c".
                if (tag == "b") { flush(); ++b; }
                else if (tag == "/b" && b > (bold ? 1 : 0)) { flush(); --b; }
                else if (tag == "i") { flush(); ++it; }
                else if (tag == "/i" && it > (italic ? 1 : 0)) { flush(); --it; }
                else if (tag.rfind("color=", 0) == 0 && ParseHexColor(tag.substr(6), c)) { flush(); colors.push_back(c); }
                else if (tag == "/color" && !colors.empty()) { flush(); colors.pop_back(); }
                else handled = false;
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unhandled '<' is copied as one character and scanning resumes right after it, so
        // "<<b>x" still finds the bold tag.
        cur += s[i++];
    }
    flush();
    return runs;
}

std::vector<TextRun> Text::Runs() const {
    // Without rich text there is exactly one run, even for empty text, and tags stay visible.
    if (!richText) return {TextRun{text, bold, italic, false, {}}};
    return ParseRichText(text, bold, italic);
}

std::string Text::PlainText() const {
    std::string out;
    for (auto& r : Runs()) out += r.text;
    return out;
}

nlohmann::json Text::Describe() const { return {{"text", text}, {"fontSize", fontSize}}; }

}  // namespace engine
