// SPDX-License-Identifier: GPL-3.0-or-later
#include "phones/phonespage.h"

#include <QCoreApplication>
#include <QString>

namespace {

// The page with @NAME@ where a text of the program goes.
const char Page[] = R"(<!DOCTYPE html>
<html lang="@LANG@">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="referrer" content="no-referrer">
<title>@TITLE@</title>
<style>
:root { color-scheme: dark; }
body { margin: 0; padding: 12px; background: #161B22; color: #F2F4F7;
       font: 16px/1.35 system-ui, sans-serif; }
h1 { font-size: 1.4em; margin: 0; }
.quiet { color: #A8B3C2; }
#state { margin: 2px 0 12px; }
#offline { background: #7A1F1F; color: #FFFFFF; padding: 8px 12px; border-radius: 6px;
           margin: 0 0 12px; font-weight: bold; }
ol { list-style: none; margin: 0; padding: 0; display: grid; gap: 10px; }
@media (min-width: 700px) { ol { grid-template-columns: repeat(auto-fill, minmax(330px, 1fr)); } }
li { background: #1F2630; border-radius: 8px; padding: 10px 12px; }
.head { display: flex; align-items: center; gap: 10px; }
.rank { flex: none; width: 2.2em; height: 2.2em; border-radius: 6px; display: flex;
        align-items: center; justify-content: center; font-weight: bold; font-size: 1.25em;
        box-shadow: inset 0 0 0 1px #A8B3C2; }
.name { font-weight: bold; font-size: 1.2em; overflow-wrap: anywhere; }
.figures { display: grid; grid-template-columns: repeat(5, 1fr); gap: 4px; margin: 8px 0 6px;
           text-align: center; }
.figures b { display: block; font-size: 1.3em; }
.figures span { display: block; font-size: 0.75em; color: #A8B3C2; }
.trades, footer p { overflow-wrap: anywhere; }
footer p { margin: 10px 0 0; }
</style>
</head>
<body data-none="@NONE@" data-setup="@SETUP@" data-play="@PLAY@" data-trades="@TRADES@"
      data-influence="@INFLUENCE@" data-resources="@RESOURCES@" data-credits="@CREDITS@"
      data-planets="@PLANETS@" data-docks="@DOCKS@">
<h1>@TITLE@</h1>
<p id="state" class="quiet"></p>
<p id="offline" role="status" hidden>@RECONNECTING@</p>
<ol id="rows"></ol>
<footer class="quiet"><p id="inforce"></p><p id="last"></p></footer>
<script>
"use strict";
const words = document.body.dataset;
const offline = document.getElementById("offline");
function part(tag, kind, text) {
  const element = document.createElement(tag);
  if (kind) element.className = kind;
  if (text !== undefined) element.textContent = text;
  return element;
}
function card(player) {
  const rank = part("span", "rank", String(player.rank));
  rank.style.background = player.colour;
  rank.style.color = player.ink;
  const who = part("div");
  who.append(part("div", "name", player.name), part("div", "quiet", player.race || words.none));
  const head = part("div", "head");
  head.append(rank, who);
  const figures = part("div", "figures");
  for (const key of ["influence", "resources", "credits", "planets", "docks"]) {
    const figure = part("div");
    figure.append(part("b", "", String(player[key])), part("span", "", words[key]));
    figures.append(figure);
  }
  const item = part("li");
  item.append(head, figures,
              part("div", "trades quiet", words.trades + ": " + (player.trades || words.none)));
  return item;
}
function show(snapshot) {
  document.getElementById("state").textContent =
      snapshot.state === "play" ? words.play : words.setup;
  document.getElementById("rows").replaceChildren(...(snapshot.players || []).map(card));
  document.getElementById("inforce").textContent = snapshot.inForce || "";
  document.getElementById("last").textContent = snapshot.last || "";
}
const stream = new EventSource("events");
stream.onopen = () => { offline.hidden = true; };
stream.onerror = () => { offline.hidden = false; };
stream.onmessage = (event) => { offline.hidden = true; show(JSON.parse(event.data)); };
</script>
</body>
</html>
)";

// The page's words, in the program's language.
struct Said
{
    // Gives Said a static tr() with the translation context PhonesPage, so the words can be looked
    // up without a QObject.
    Q_DECLARE_TR_FUNCTIONS(PhonesPage)
};

} // namespace

// Fills the program's words into the template and returns the whole page as UTF-8. The words are
// looked up at each call, and start() calls this each time, so a page keeps the language it was
// started in. No standings are in it: its script opens the relative address "events", which for a
// page at "/abc/" means "/abc/events", and redraws the list from each JSON message that arrives
// there.
QByteArray phonesPage()
{
    // A marker must be spelled here exactly as in Page, or it stays on the page as it is. Most
    // words land in data- attributes of the body, where the script reads them: @PLAY@ fills
    // data-play, read as words.play. The five names of the figures, such as "influence", serve
    // card() both as the key of a player's number and as the key of its label, so attribute,
    // script and snapshot must change together.
    const std::pair<const char *, QString> words[] = {
        {"@LANG@", Said::tr("en", "the language of this translation as a code: de, fr, pt-BR")},
        {"@TITLE@", Said::tr("Standings")},
        {"@NONE@", Said::tr("none")},
        {"@SETUP@", Said::tr("Setting up")},
        {"@PLAY@", Said::tr("In play")},
        {"@TRADES@", Said::tr("Trades with")},
        {"@INFLUENCE@", Said::tr("Influence")},
        {"@RESOURCES@", Said::tr("Resources")},
        {"@CREDITS@", Said::tr("Credits")},
        {"@PLANETS@", Said::tr("Planets")},
        {"@DOCKS@", Said::tr("Docks")},
        {"@RECONNECTING@", Said::tr("reconnecting...")},
    };
    // Worked on as Unicode text, so that translated words go in whole; the bytes made at the end
    // match the charset the page declares.
    QString page = QString::fromUtf8(Page);
    // Each occurrence is replaced, so @TITLE@ fills both the title and the heading. Escaping
    // matters most in the attributes, where a double quote in a translation would end the value
    // early. The browser undoes it while parsing, so the script gets the plain word and can set it
    // as text content.
    for (const auto &[name, word] : words)
        page.replace(QLatin1String(name), word.toHtmlEscaped());
    return page.toUtf8();
}
