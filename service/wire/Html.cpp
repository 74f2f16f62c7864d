/*
 * Puts pages together from markup with gaps and the values that go into them. fill() does the
 * inserting and encoded() makes plain text fit for it; page() wraps finished markup in the common
 * frame and returns it as a response. Larger pieces grow by nesting one Html in another or by +=.
 */
#include "service/wire/Html.h"

namespace service {
namespace {

// The class names here are written out again in the markup: pupil, photo, quiet and finished in
// the report, notice in noticePage(). Renaming one means changing both places.
constexpr char Style[] = R"(
body { margin: 0; padding: 20px 24px; background: #fff9ec; color: #25304f; font: 17px/1.45 Andika, sans-serif }
main { max-width: 56em; margin: auto; overflow-wrap: anywhere }
h1, h2, h3, p { margin: 0 }
h1 { font-size: 1.6em }
h2 { font-size: 1.25em }
h3 { margin: 14px 0 4px; font-size: 1em }
section { margin-top: 16px; padding: 16px 20px; border-radius: 18px; background: #fff; box-shadow: 0 3px #e6dec8 }
table { width: 100%; margin-top: 10px; border-collapse: collapse }
th, td { padding: 6px 0 6px 14px; text-align: right }
th:first-child { padding-left: 0; text-align: left }
thead th + th { width: 9em }
tbody tr { border-top: 1px solid #e6dec8 }
tbody th { font-weight: normal }
.pupil { display: flex; align-items: center; gap: 10px }
.photo { flex: none; width: 36px; height: 36px; border-radius: 50%; background: #d3e7ff; object-fit: cover }
footer { margin-top: 16px }
.quiet, footer { color: #5a6480 }
ul { display: flex; flex-wrap: wrap; gap: 6px; margin: 2px 0 10px; padding: 0; list-style: none }
li { padding: 2px 10px; border-radius: 12px; background: #ffe9b8; font-size: .9em }
li.finished { background: #d2f2cd }
.notice { max-width: 24em; margin: 12vh auto 0; padding: 28px; text-align: center }
.notice p, label { display: block; margin-top: 12px }
input, button { box-sizing: border-box; width: 100%; min-height: 48px; padding: 0 16px; font: inherit }
input { margin-top: 4px; border: 2px solid #8892ab; border-radius: 12px }
button { margin-top: 18px; border: 0; border-radius: 24px; background: #2461c9; color: #fff; font-weight: bold }
)";

// The gaps take the title, the style and the body, in the order in which page() passes them.
constexpr char Page[] = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{} – Phonics</title>
<style>{}</style>
</head>
<body><main>{}</main></body>
</html>
)";

} // namespace

Html& Html::operator+=(const Html& other)
{
    m_markup += other.m_markup;
    return *this;
}

Response Html::page(std::string_view title, Status status) const
{
    // The style is wrapped in Html so that it goes in as markup, like the body, and not as text.
    return {.status = status,
            .type = "text/html; charset=utf-8",
            .body = Html(Page, title, Html(Style), *this).m_markup};
}

// Replaces the five special characters by their numbers: "R&B" becomes "R&#38;B". The quotes are
// among them because values also land inside attributes, such as the src of a pupil's photo. The
// bytes of non-ASCII letters pass unchanged.
std::string Html::encoded(std::string_view text)
{
    constexpr std::string_view Special = "&<>\"'";
    std::string result;
    for (const char c : text) {
        if (Special.find(c) == Special.npos)
            result += c;
        else
            result.append("&#").append(std::to_string(c)).append(";");
    }
    return result;
}

// Fills the gaps from left to right and appends the result. Values go in exactly as given, so
// plain text must have been through encoded() first.
void Html::fill(std::string_view markup, std::initializer_list<std::string> values)
{
    constexpr std::string_view Gap = "{}";
    for (const std::string& value : values) {
        const size_t gap = markup.find(Gap);
        if (gap == markup.npos)
            throw std::logic_error("markup with fewer gaps than values");
        m_markup.append(markup.substr(0, gap)).append(value);
        // Only the markup after the gap is searched next, never the inserted value, so a pupil
        // whose name contains "{}" does not swallow the value that follows.
        markup.remove_prefix(gap + Gap.size());
    }
    // The rest goes in as it is: a gap for which no value was given stays visible on the page,
    // while a value too many throws above.
    m_markup += markup;
}

Response noticePage(std::string_view title, std::string_view text, Status status)
{
    return Html(R"(<section class="notice"><h1>{}</h1><p>{}</p></section>)", title, text).page(title, status);
}

} // namespace service
