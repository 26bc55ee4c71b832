/*
 * Serves one fixed HTML page and the files of one folder. For a file, the rest of the request path
 * goes to fileBelow(), which resolves it on disk, checks where it ended up and reads it whole into
 * memory. Its refusals all look the same, so a client cannot tell a missing file from one that
 * lies elsewhere. Nothing is cached: a changed file shows at the next request.
 */
#include "server/Pages.h"

#include <fstream>
#include <sstream>

#include "common/MapProtocol.h"
#include "server/WebServer.h"

namespace vantor::server {
namespace {

namespace fs = std::filesystem;

// The text tells players what is stored and shown, such as the part of the digest in map lists, so
// a change to that behaviour needs a change here.
constexpr const char* consentPage = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Vantor and your data</title>
<style>
  body { max-width: 40em; margin: 3em auto; padding: 0 1.5em; background: #141a35; color: #dde3f5;
         font: 18px/1.6 Quicksand, sans-serif; }
  h1, h2 { color: #ffd166; }
</style>
<h1>Vantor and your data</h1>
<p>Vantor has no tracking and no advertising network. Unless you start it with a server's address, the server runs
inside the game and nothing leaves your computer. Any ads are pictures from a folder on your computer.</p>

<h2>On your computer</h2>
<p>The game's data folder holds your progress, coins, items and settings, your answer to the consent question,
downloaded pictures, a random installation id, and a random secret that signs you in. Deleting the folder erases
them all.</p>

<h2>On the server</h2>
<ul>
<li><b>Signing in</b> happens when the lobby opens. The game sends the secret and your display name, and later your
achievements and scores. The server keeps them, the secret only as a one-way digest. Other players see your name
and scores on the leaderboards.</li>
<li><b>Sharing a map</b> sends its title, its layout and your installation id, which is also sent to list your own
maps. The server keeps the map, the time and a one-way digest of the id. Everyone can see the map, the time and a
part of that digest.</li>
<li><b>Playing, recommending or reporting a map</b> adds one to a count. Who did so is not kept.</li>
<li><b>Searching for a map</b> sends the words you typed. They are not kept.</li>
<li><b>Asking for a reward</b> sends the last 12 characters of your installation id.</li>
<li><b>In a match</b> your opponent receives your display name, country, wins and losses, furthest stage, how long
your game has been running, your ball's position and your finishing time. The server passes these on and keeps
none of them.</li>
<li><b>At the start</b> the game asks for a list of other games and their pictures, and sends nothing about you.
The list may name pictures on other servers, which then see your network address too.</li>
</ul>
<p>Like every server, this one sees your network address while you are connected. It does not record it. To have
something removed from a server, ask the person who runs it.</p>
</html>
)";

// The comparison heeds case: a file ending in ".PNG" goes out as plain bytes.
std::string typeOf(const fs::path& file) {
    if (file.extension() == ".json") return "application/json";
    return file.extension() == ".png" ? "image/png" : "application/octet-stream";
}

Reply fileBelow(const fs::path& folder, std::string_view name) {
    // System calls end a path at a zero byte, so the file opened could differ from the name that
    // was checked.
    if (name.find('\0') != std::string_view::npos) return Reply::notFound();

    // With "..", absolute names and symbolic links resolved, the file must still lie in the folder.
    std::error_code error;
    // Resolved for each request, so the folder may appear while the server runs. Until then the
    // answer is not found.
    const fs::path root = fs::canonical(folder, error);
    if (error) return Reply::notFound();
    const fs::path file = fs::canonical(root / name, error);
    // The added slash matters: without it "/data/moregame2/a.png" would pass for the root
    // "/data/moregame". A failed canonical() returns an empty path, which fails this test too, so
    // its error needs no check of its own.
    if (!file.native().starts_with(root.native() + '/') || !fs::is_regular_file(file, error))
        return Reply::notFound();

    std::ifstream input(file, std::ios::binary);
    if (!input) return Reply::notFound();
    std::ostringstream content;
    // An empty file sets the fail bit on the stream but throws nothing, and the reply is then
    // simply empty.
    content << input.rdbuf();
    return {std::move(content).str(), typeOf(file)};
}

}  // namespace

void serveConsentPage(WebServer& web) {
    web.route(Method::Get, std::string(protocol::consentPagePath), [](const Request&) {
        return Reply{consentPage, "text/html; charset=utf-8"};
    });
}

void servePromotionFiles(WebServer& web, const fs::path& dataFolder) {
    web.route(Method::Get, std::string(protocol::promotionPath),
              [folder = dataFolder / "moregame"](const Request& request) {
                  return fileBelow(folder, request.rest);
              });
}

}  // namespace vantor::server
