#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace vantor::test {

/// Talks to a server as the game does, with the paths spelled out so that a changed constant shows.
class Client {
public:
    explicit Client(const std::string& url) : http(url) {
        http.set_url_encode(false);
        http.set_read_timeout(60);
    }

    /// The whole envelope; null when there is no reply or it is not JSON.
    nlohmann::json get(const std::string& endpoint) { return parsed(http.Get(maps + endpoint)); }

    nlohmann::json upload(const std::string& title, const std::string& text = "1,2|3,3",
                          const std::string& author = "AUTHOR") {
        return parsed(
            http.Post(maps + "user", httplib::Params{{"title", title}, {"user_id", author}, {"csv", text}}));
    }

    nlohmann::json put(const std::string& endpoint, const httplib::Params& form) {
        return parsed(http.Post(maps + endpoint, {{"X-HTTP-Method-Override", "PUT"}}, form));
    }

    /// A request of the player whose secret is made of this character.
    httplib::Result asPlayer(char player, const std::string& endpoint, httplib::Params form = {}) {
        form.emplace("secret", std::string(64, player));
        return http.Post("/services/v1/" + endpoint, form);
    }

    static nlohmann::json parsed(const httplib::Result& reply) {
        return reply && reply->status == 200 && nlohmann::json::accept(reply->body)
                   ? nlohmann::json::parse(reply->body)
                   : nlohmann::json();
    }

    httplib::Client http;

private:
    const std::string maps = "/www-vantor/v1/index.php/map/";
};

}  // namespace vantor::test
