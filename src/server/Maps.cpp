/*
 * Answers the map requests out of SQLite. serveMaps() ties each endpoint to a handler and runs GET
 * handlers through Database::read and the others through Database::write, so an upload or a vote
 * is one transaction. A list is made in two steps: one query picks ids, then list() reads those
 * maps and lets SQLite write their JSON. Replies are wrapped by envelope(), except that a
 * malformed page path gets Reply::notFound().
 */
#include "server/Maps.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <limits>
#include <random>

#include "common/GridMapData.h"
#include "common/MapProtocol.h"
#include "common/ObjectType.h"
#include "server/Database.h"
#include "server/Secrets.h"
#include "server/WebServer.h"

namespace vantor::server {
namespace {

namespace status = protocol::status;
using protocol::mapsPerPage;

/// Lists show this much of the author's digest. The id itself would let anyone claim its owner's reward.
constexpr std::size_t shownAuthorLength = 12;
/// A player's own list has no pages; this is as many as the browser holds.
constexpr int maxOwnMaps = 1000;

// Each list picks ids, skipping to its page within an index; only those maps are then read.
constexpr Sql newest = "SELECT id FROM maps ORDER BY id DESC LIMIT ? OFFSET ?";
// The id settles ties, so equal likes cannot shuffle maps between pages. SQLite ends each index
// entry with the row id, so maps_by_likes read backwards has this order already.
constexpr Sql bestRated = "SELECT id FROM maps ORDER BY likes DESC, id DESC LIMIT ? OFFSET ?";
// The day must be compared too: a map's daily counts stay as they were until its next vote, so old
// ones would otherwise still be listed.
constexpr Sql likedToday =
    "SELECT id FROM maps WHERE day = date() AND day_likes > 0 ORDER BY day_likes DESC, id DESC LIMIT ? "
    "OFFSET ?";
constexpr Sql playedToday =
    "SELECT id FROM maps WHERE day = date() AND day_plays > 0 ORDER BY day_plays DESC, id DESC LIMIT ? "
    "OFFSET ?";
constexpr Sql byTitle =
    "SELECT id FROM maps WHERE instr(lower_title, ?) AND id <= ? ORDER BY id DESC LIMIT ? OFFSET ?";
constexpr Sql byAuthor = "SELECT id FROM maps WHERE author = ? ORDER BY id DESC LIMIT ?";

using Ids = std::vector<std::int64_t>;

// Both texts go in unescaped: the message must have no quotes or backslashes, and the result must
// already be JSON. An empty result leaves the field out.
Reply envelope(int code, std::string_view message, std::string_view resultJson = {}) {
    return {fmt::format(R"({{"status":{},"msg":"{}","time":{}{}{}}})", code, message, std::time(nullptr),
                        resultJson.empty() ? "" : R"(,"result":)", resultJson)};
}

Reply success(std::string_view resultJson = {}) {
    return envelope(status::ok, "ok", resultJson);
}

Reply noMap() {
    return envelope(status::noMap, "No such map");
}

/// How many maps come before a page. Pages count from 1.
std::optional<std::int64_t> pageOffset(std::string_view text) {
    const auto page = parseInt(text);
    if (!page || *page < 1) return std::nullopt;
    // Page 1 gives 0 and page 3 gives twice mapsPerPage. The product is computed in 64 bits, so a
    // huge page number does not overflow.
    return std::int64_t{*page - 1} * mapsPerPage;
}

Ids pick(Connection& db, Sql sql, Connection::Values values) {
    Ids ids;
    db.run(sql, values, [&](const Row& row) { ids.push_back(row.integer(0)); });
    return ids;
}

Reply list(Connection& db, const Ids& ids) {
    std::string entries;
    // The ids travel as one JSON array, so one statement serves any number of them. CROSS JOIN
    // keeps SQLite from swapping the two sides, so the maps come out in the order of the ids:
    // [7,3] gives map 7, then map 3. An empty array gives an empty list, not an error.
    db.run(R"(SELECT json_object('id', maps.id, 'user_id', substr(author, 1, ?), 'title', title,
                                 'play_count', plays, 'recommend_count', likes, 'created_date', created)
              FROM json_each(?) AS picked CROSS JOIN maps ON maps.id = picked.value)",
           {std::int64_t{shownAuthorLength}, nlohmann::json(ids).dump()},
           [&](const Row& row) { entries.append(entries.empty() ? "" : ",").append(row.text(0)); });
    return success('[' + entries + ']');
}

Reply listPage(Connection& db, Sql order, std::string_view page) {
    const auto offset = pageOffset(page);
    return offset ? list(db, pick(db, order, {mapsPerPage, *offset})) : Reply::notFound();
}

Reply listRandom(Connection& db, const Request& request) {
    const auto offset = pageOffset(request.rest);
    if (!offset) return Reply::notFound();

    // No map is ever removed, so every number up to the last id names one.
    const std::int64_t last = db.integer("SELECT max(id) FROM maps").value_or(0);
    std::minstd_rand random(db.integer("SELECT random()").value_or(0));
    Ids ids;
    // The page number only decides how many maps to draw: with 3 left after the offset, at most 3.
    // The count never exceeds the last id, so there are enough different ids for the loop to end.
    // Without maps the loop does not run, and the distribution is never given the empty range from
    // 1 to 0.
    while (std::ssize(ids) < std::min<std::int64_t>(mapsPerPage, last - *offset)) {
        const std::int64_t id = std::uniform_int_distribution<std::int64_t>(1, last)(random);
        if (std::ranges::count(ids, id) == 0) ids.push_back(id);
    }
    return list(db, ids);
}

Reply listOwn(Connection& db, const Request& request) {
    // This needs the whole id, since it is matched by the same digest that upload() stores. The
    // shortened digest from a list finds nothing.
    return list(db, pick(db, byAuthor, {digest(request.rest), maxOwnMaps}));
}

Reply search(Connection& db, const Request& request) {
    const auto slash = request.rest.rfind('/');
    // The path is a title, a slash and a page, as in "sky/2". Without a slash, npos + 1 wraps to 0
    // and the substr is still valid; the next line then refuses the request.
    const auto offset = pageOffset(request.rest.substr(slash + 1));
    if (slash == std::string_view::npos || !offset) return Reply::notFound();

    const std::string wanted = toLower(request.rest.substr(0, slash));
    // The page's scan starts where the scan for any match ended, so no title is read twice.
    const auto first = db.integer(byTitle, {wanted, std::numeric_limits<std::int64_t>::max(), 1, 0});
    // If the newest match is map 40 of 900, the first scan read 900 down to 40 and this one goes
    // on from 40. No match at all answers noMap(), while a page after the last match is an empty
    // list.
    return first ? list(db, pick(db, byTitle, {wanted, *first, mapsPerPage, *offset})) : noMap();
}

Reply mapText(Connection& db, const Request& request) {
    // This stands unless a row is found. An id that cannot be parsed becomes 0, which no map has,
    // since SQLite numbers them from 1.
    Reply reply = noMap();
    db.run("SELECT json_object('data', text) FROM map_texts WHERE id = ?",
           {parseInt64(request.rest).value_or(0)}, [&](const Row& row) { reply = success(row.text(0)); });
    return reply;
}

std::ptrdiff_t countOf(GAME_PLAY_OBJECT_TYPE type, const GridMapData& map) {
    std::ptrdiff_t count = 0;
    for (const auto& column : map.typeArray) count += std::ranges::count(column, kindNumber(type));
    return count;
}

/// Why an upload cannot be taken; empty when it can.
std::string_view refusal(std::string_view title, std::string_view author, std::string_view text) {
    // The limit counts characters, not bytes: an accented letter may take two bytes in UTF-8 but
    // counts once.
    const std::u32string characters = decodeUtf8(title);
    if (title.empty() || characters.size() > protocol::maxTitleLength)
        return "The title is empty or too long";
    // all_of accepts an empty range, so the check for an empty title must stay as well.
    if (!std::ranges::all_of(characters, isLetterOrDigit)) return "A title has only letters and digits";
    if (author.empty()) return "The author is missing";
    // Checked before parsing, so that an oversized text costs no more than its size comparison.
    if (text.size() > protocol::maxMapBytes) return "The map is too large";

    const GridMapData map(protocol::mapFromWire(text));
    if (map.isParseError) return "The map cannot be read";
    using enum GAME_PLAY_OBJECT_TYPE;
    if (countOf(StartFlag, map) != 1 || countOf(EndFlag, map) != 1)
        return "A map has one start and one end flag";
    return {};
}

Reply upload(Connection& db, const Request& request) {
    const auto title = request.field("title");
    const auto author = request.field("user_id");
    const auto text = request.field("csv");
    // The refusals share one status; only the message tells them apart.
    if (const auto reason = refusal(title, author, text); !reason.empty())
        return envelope(status::titleUsed, reason);

    const std::string authorDigest = digest(author);
    // The UNIQUE title decides within the insert itself, and a conflict returns no id. The
    // comparison heeds case, so "Sky" and "sky" can both exist.
    const auto id = db.integer(
        "INSERT INTO maps (author, title, lower_title) VALUES (?, ?, ?) ON CONFLICT DO NOTHING RETURNING id",
        {authorDigest, title, toLower(title)});
    if (id) {
        // In the same transaction as the row above, so a failure leaves neither a map without text
        // nor a title that is taken for nothing.
        db.run("INSERT INTO map_texts VALUES (?, ?)", {*id, text});
        return success();
    }
    // A player whose reply was lost sends the same map again: it is theirs already.
    const auto isRepeat =
        db.integer("SELECT author = ? AND text = ? FROM maps JOIN map_texts USING (id) WHERE title = ?",
                   {authorDigest, text, title});
    return isRepeat == 1 ? success() : envelope(status::titleUsed, "The title is taken");
}

// What one request adds to each count of a map.
struct Vote {
    int plays = 0;
    int likes = 0;
    int reports = 0;
};

Reply count(Connection& db, const Request& request, Vote vote) {
    // The daily counts start again at the first vote of a new day: with 9 plays from yesterday, a
    // play stores 0 + 1 = 1 and today's date, and the likes of the day fall to 0. Each expression
    // sees the row as it was before the update, so setting the day in the same statement does not
    // disturb the tests. The date is in UTC.
    const auto id =
        db.integer(R"(UPDATE maps SET plays = plays + ?1, likes = likes + ?2, reports = reports + ?3,
                                      day_plays = iif(day = date(), day_plays, 0) + ?1,
                                      day_likes = iif(day = date(), day_likes, 0) + ?2, day = date()
                                  WHERE id = ?4 RETURNING id)",
                   {vote.plays, vote.likes, vote.reports, parseInt64(request.field("map_id")).value_or(0)});
    return id ? success() : noMap();
}

}  // namespace

void serveMaps(WebServer& web, Database& database) {
    const auto serve = [&](Method method, std::string_view endpoint, auto handler) {
        const auto access = method == Method::Get ? &Database::read : &Database::write;
        // The route keeps its own copy of the handler but only a reference to the database, which
        // must therefore outlive the web server's requests.
        web.route(method, fmt::format("{}map/{}", protocol::mapBasePath, endpoint),
                  [=, &database](const Request& request) {
                      Reply reply;
                      (database.*access)([&](Connection& db) { reply = handler(db, request); });
                      return reply;
                  });
    };
    const auto pagesOf = [](Sql order) {
        return [order](Connection& db, const Request& request) { return listPage(db, order, request.rest); };
    };
    const auto counting = [](Vote vote) {
        return [vote](Connection& db, const Request& request) { return count(db, request, vote); };
    };

    serve(Method::Get, "all/", pagesOf(newest));
    serve(Method::Get, "new/", pagesOf(newest));
    serve(Method::Get, "rate/", pagesOf(bestRated));
    serve(Method::Get, "daily/like/", pagesOf(likedToday));
    serve(Method::Get, "daily/play/", pagesOf(playedToday));
    serve(Method::Get, "random/", listRandom);
    serve(Method::Get, "user/", listOwn);
    serve(Method::Get, "title/", search);
    serve(Method::Get, "selection/", mapText);
    // From here on the arguments come from the request's fields, not from the rest of the path.
    serve(Method::Post, "user", upload);
    serve(Method::Put, "play", counting({.plays = 1}));
    serve(Method::Put, "recommend", counting({.likes = 1}));
    serve(Method::Put, "bad", counting({.reports = 1}));
}

}  // namespace vantor::server
