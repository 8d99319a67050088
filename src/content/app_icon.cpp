/*
 * Builds the icon by pasting the insides of four SVG texts into one new root element. Each piece
 * gets its own id prefix first, because ids are shared across a document and equal ones would make
 * a ball pick up another piece's gradient.
 */
#include "content/app_icon.hpp"

#include "content/content.hpp"

namespace marblix {

namespace {

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text. The replacement contains the searched text, so
    // resuming at the same spot would find it again without end.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace

std::string SvgBody(std::string_view svg, std::string_view idPrefix) {
    const std::size_t open = svg.find("<svg");
    const std::size_t start = open == std::string_view::npos ? open : svg.find('>', open);
    const std::size_t end = svg.rfind("</svg>");
    // A missing "<svg" carries npos through to start, so this one test covers a missing opening
    // tag, its missing bracket and a missing closing tag.
    if (start == std::string_view::npos || end == std::string_view::npos || end < start) return {};
    std::string body(svg.substr(start + 1, end - start - 1));
    const std::string p(idPrefix);
    ReplaceAll(body, "id=\"", "id=\"" + p);
    ReplaceAll(body, "url(#", "url(#" + p);
    ReplaceAll(body, "href=\"#", "href=\"#" + p);
    return body;
}

std::string ComposeAppIcon(std::string_view cell, std::string_view ballA, std::string_view ballB,
                           std::string_view ballC, int size) {
    // All pieces are drawn on 76 x 76; the balls at 0.5 scale run from the lower left to the upper right.
    const std::string s = std::to_string(size);
    std::string out =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\" viewBox=\"0 0 76 76\">\n";
    out += SvgBody(cell, "cell_");
    // At half scale a ball covers 38 x 38, so this one spans x 3 to 41 and y 37 to 75, and the
    // last x 35 to 73 and y 3 to 41.
    out += "<g transform=\"translate(3 37) scale(0.5)\">" + SvgBody(ballA, "a_") + "</g>\n";
    out += "<g transform=\"translate(19 20) scale(0.5)\">" + SvgBody(ballB, "b_") + "</g>\n";
    out += "<g transform=\"translate(35 3) scale(0.5)\">" + SvgBody(ballC, "c_") + "</g>\n";
    out += "</svg>\n";
    return out;
}

std::string AppIconSvg(int size) {
    const std::string_view cell = EmbeddedArt("cell_tile"), a = EmbeddedArt("ball_red"), b = EmbeddedArt("ball_yellow"),
                           c = EmbeddedArt("ball_blue");
    if (cell.empty() || a.empty() || b.empty() || c.empty()) return {};
    return ComposeAppIcon(cell, a, b, c, size);
}

}  // namespace marblix
